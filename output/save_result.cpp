#include "output/save_result.h"

void SaveResult()
{
    // The result file is not written yet.
}
