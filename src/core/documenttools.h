#pragma once

#include <QStringList>

// The main window's palette buttons that need a document: disabled when the
// last document window closes and enabled when the first one opens. Buttons
// that do not exist are skipped.
QStringList DocumentToolButtonNames();

// Enabled with the others when a document opens, but never disabled: the
// new-document and open buttons.
QStringList AlwaysEnabledToolButtonNames();
