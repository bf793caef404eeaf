// The steps view: Gauss-Jordan elimination on [A | I] in common fractions,
// one column at a time, in the dialog that the exact view has too.
#pragma once

#include <QString>

#include "view_texts/answer_text.h"
#include "views/helper_path.h"

class QWidget;

// The steps view's title: "Kroki eliminacji Gaussa-Jordana".
QString StepsViewTitle();

// Shows `text`, the steps of a matrix, in an AnswerView titled
// StepsViewTitle() over `owner`, modal, and returns when the user has closed
// it; its progress bar counts the columns done. `helper` is the helper
// program: by default the one beside the program or where it is installed.
// A text that needs no helper (an order above 10) shows at once.
void ShowStepsView(QWidget *owner, AnswerText &text, const ExactHelperSearch &helper = ExactHelperPath());
