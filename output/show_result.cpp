#include "output/show_result.h"

void ShowResult()
{
    // The report is not shown yet.
}
