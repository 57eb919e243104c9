#pragma once

#include <QRect>

class SettingsStore;

// Writes the main window's left, top, width and height (twips) to the
// Window section, each as a number with a leading blank when not negative.
void SaveWindowPlacement(SettingsStore &store, const QRect &twips);
