/*
 * Builds an ExactText from the request and DecimalSeparator(), then shows it in a modal AnswerView
 * titled ExactViewTitle(), returning once closed.
 */
#include "views/exact_view.h"

#include "text/decimal_separator.h"
#include "view_texts/exact_text.h"
#include "views/answer_view.h"

QString ExactViewTitle()
{
    return QStringLiteral("Macierz odwrotna w ułamkach zwykłych");
}

void ShowExactView(QWidget *owner, const ViewRequest &request, const ExactHelperSearch &helper)
{
    ExactText text(request, DecimalSeparator());
    AnswerView view(owner, ExactViewTitle(), text, helper);
    view.exec();
}
