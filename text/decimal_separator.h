// The decimal separator of the user's regional settings.
#pragma once

#include <QChar>

// Reads the separator from the system locale; a point when it defines none.
// Called at start, and again whenever the platform says the settings changed.
void ReadDecimalSeparator();

// The separator last read (a point before the first read).
QChar DecimalSeparator();
