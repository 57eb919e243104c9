#pragma once

#include <QString>

// The results of the preferences dialog's choosers.
struct PreferencesState {
    // The folder the folder chooser returned; empty after a cancel.
    QString ChosenFolder;
    // The program a program "Browse..." button chose; empty after a cancel.
    QString BrowsedProgram;
};
