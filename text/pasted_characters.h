// The characters that a pasted matrix or order text brings from documents,
// mapped to the ones that the program reads.
#pragma once

#include <QString>

// The text with the minus sign (U+2212) and the full-width hyphen-minus
// (U+FF0D) as "-", the full-width digits (U+FF10 to U+FF19) as "0" to "9" and
// the full-width comma (U+FF0C) as ",", as an 8-bit code page's best-fit
// mapping gives them; every other character stays as it is.
QString MapPastedCharacters(QString text);
