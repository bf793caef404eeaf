// The exact helper's input for a request.
#pragma once

#include <QByteArray>

#include <string_view>

#include "view_texts/view_request.h"

// The order and the entered matrix, one row a line, as helper_protocol.h
// says: the integers that the doubles hold exactly.
QByteArray HelperInput(const ViewRequest &request);

// A mode word's line (helper_protocol.h), which comes before the matrices in
// the modes other than the exact view's.
QByteArray ModeLine(std::string_view mode);
