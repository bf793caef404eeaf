// The fonts the window's layout is drawn for, or the installed families
// that stand in for them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// `family` at `pointSize` where it is installed, else the first installed of
// `standIns`: the font that QFont::insertSubstitutions(family, standIns)
// would give. The installed family is named directly, so the font database
// never asks fontconfig for the missing one (the dearest step of matching a
// font). Where none of them is installed, `family`, and Qt's own choice.
QFont StandInFont(const QString &family, const QStringList &standIns, int pointSize);

// The editor's font, in which the views' matrices are laid out too:
// Courier New 8 pt, or its stand-in (Liberation Mono, DejaVu Sans Mono),
// drawn without text shaping.
QFont EditorFont();
