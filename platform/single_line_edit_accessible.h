// What assistive technology reads of a SingleLineEdit.
#pragma once

// Installs, once, the accessible interface that every SingleLineEdit gets
// from then on: what Qt gives a QLineEdit, but for its text attributes,
// whose one run spans the whole text. Over Qt's empty runs Orca 43 ends its
// reading of the field one character short, on every focus: "50" as "5",
// "3" as nothing, a path without its last character.
void InstallSingleLineEditAccessible();
