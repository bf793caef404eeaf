// The exact view: the integer matrix that the last Compute command read,
// with its determinant, inverse and adjugate in common fractions and how the
// program's own answer compares, in an AnswerView (answer_view.h).
#pragma once

#include <QString>

#include "view_texts/view_request.h"
#include "views/helper_path.h"

class QWidget;

// The exact view's title: "Macierz odwrotna w ułamkach zwykłych".
QString ExactViewTitle();

// Shows the exact view for `request` over `owner`, modal, and returns when
// the user has closed it. `helper` is the helper program: by default the one
// beside the program or where it is installed.
void ShowExactView(QWidget *owner, const ViewRequest &request, const ExactHelperSearch &helper = ExactHelperPath());
