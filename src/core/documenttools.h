#pragma once

#include <QStringList>

// The main window's palette buttons that need a document: disabled when the
// last document window closes and enabled when the first one opens. Buttons
// that do not exist are skipped. The others, such as New and Open, work
// whether a document is open or not.
QStringList DocumentToolButtonNames();
