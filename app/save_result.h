// Writes the result file.
#pragma once

#include <QString>

// Checks the result path, creates the file, inverts WorkMatrix and writes
// the inverse or the singular-matrix line. DataValid holds afterwards only
// when the inversion succeeded. With CheckBox1 ticked the file is the path
// numbered with ResultFileNo, the first such name that nothing holds yet;
// every number tried is used up. Otherwise the path itself is emptied and
// written.
void SaveResult();

// The file that the last SaveResult wrote whole and closed, the inverse or
// the singular-matrix line in it; empty when it ended with an error box.
const QString &SavedResultFile();
