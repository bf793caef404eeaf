/*
 * Shows a steps text in a modal AnswerView titled StepsViewTitle(), returning when the user closes
 * it.
 */
#include "views/steps_view.h"

#include "views/answer_view.h"

QString StepsViewTitle()
{
    return QStringLiteral("Kroki eliminacji Gaussa-Jordana");
}

void ShowStepsView(QWidget *owner, AnswerText &text, const ExactHelperSearch &helper)
{
    AnswerView view(owner, StepsViewTitle(), text, helper);
    view.exec();
}
