#pragma once

#include <QString>

#include <array>

class QWidget;

// Shows the filled recent-file entries 1 to 4 (and their separator) in the
// File menu built under owner; an entry is only ever shown, never hidden.
void ShowRecentFileEntries(QWidget *owner, const std::array<QString, 5> &entries);

// True for the recent-file items and their separator, which belong to the
// program's one list rather than to a window's own menu state.
bool IsRecentFileItem(const QString &name);

// Hides the recent-file items of a freshly built menu tree.
void HideRecentFileItems(QWidget *owner);
