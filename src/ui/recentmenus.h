#pragma once

#include <QString>

#include <array>

class QWidget;

// Shows the filled recent-file entries 1 to 4 (and their separator) in the
// File menu built under owner; an entry is only ever shown, never hidden.
void ShowRecentFileEntries(QWidget *owner, const std::array<QString, 5> &entries);

// Hides the recent-file items of a freshly built menu tree.
void HideRecentFileItems(QWidget *owner);
