// The exact view's last line: what the program said of the matrix, against
// the exact truth.
#pragma once

#include <QString>

#include "view_texts/view_request.h"

// The line for how the inversion ended and whether the determinant is 0:
// - inverted, determinant not 0: how many of the `elements` report texts
//   (`differing`) differ from those of the exact elements;
// - inverted, determinant 0: the matrix is singular and the report's
//   inverse comes of rounding errors;
// - found singular, determinant not 0: the program was wrong;
// - found singular or not run, determinant 0: the matrix is singular.
// Empty when the inversion did not run and the determinant is not 0: there
// is nothing to compare.
QString VerdictLine(ViewRequest::Inversion inversion, bool singular, int differing, int elements);
