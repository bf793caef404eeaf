// Writes the result file.
#pragma once

// Checks the result path, creates the file, inverts WorkMatrix and writes
// the inverse or the singular-matrix line. DataValid holds afterwards only
// when the inversion succeeded.
void SaveResult();
