#include "matrix/workspace.h"

// Static storage: zero at program start, never on the heap.
int MatrixOrder = 0;
TMatrix EnteredMatrix{};
TMatrix WorkMatrix{};
bool DataValid = false;
int ResultFileNo = 0;
