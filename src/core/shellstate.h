#pragma once

#include <QString>

// Values of the application shell and of the document windows.
struct ShellState {
    // 0 until start-up has finished; the main window ignores resizes before.
    int StartupComplete = 0;
    // "yes" when the start screen asked for the web wizard.
    QString WebWizardRequested;
    // 1 while the toolbox is to be shown in the active document window.
    int ToolboxShown = 0;
    // The slot that the most recent new document was given.
    int NewDocumentSlot = 0;
};
