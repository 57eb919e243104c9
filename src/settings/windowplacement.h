#pragma once

#include <QRect>

class SettingsStore;

// Writes the main window's left, top, width and height (twips) to the
// Window section, each as a number with a leading blank when not negative.
void SaveWindowPlacement(SettingsStore &store, const QRect &twips);

// True once a placement has been written: before the first shutdown the
// Window section holds no size yet.
bool WindowPlacementStored(const SettingsStore &store);
