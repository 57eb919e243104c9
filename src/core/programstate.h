#pragma once

#include "core/documenttable.h"
#include "core/platform.h"
#include "search/searchstate.h"
#include "settings/settingsvalues.h"

#include <QString>

// The tag pair and the one undo snapshot shared by every insertion command.
struct TagState {
    QString OpenTag;
    QString CloseTag;
    QString UndoText;
    // Wider than a 16-bit caret, so a snapshot beyond 32,767 never fails.
    int UndoCaret = 0;
    // The editor the snapshot was taken from (0: none yet).
    quint64 UndoDocumentId = 0;
};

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

// The file commands' shared dialog and folders.
struct FileState {
    // The one common file dialog; each command changes some settings and
    // leaves the rest as the previous dialog had them.
    FileDialogSettings CommonDialog;
    // Where Save As starts; it follows the last file saved with Save As.
    QString LastSaveFolder;
};

// The page properties shared by the page dialog and the new-page commands.
struct PageState {
    // 1 while a new-page command shows the page properties dialog.
    int NewPageMode = 0;
    QString PageTitle;
    // The BODY attributes, each with its leading blank, no closing ">".
    QString BodyAttributes;
    // Complete META lines, each ending with CR LF, or empty.
    QString MetaDescriptionLine;
    QString MetaKeywordsLine;
    QString MetaRefreshLine;
};

// The results of the shared dialog helpers (browse for a file, choose a
// colour, turn colour digits into components).
struct DialogState {
    QString BrowsedFileName;
    QString BrowsedFilePath;
    QString BrowsedFolder;
    QString ChosenColorHex;
    // The chosen colour as a colour number (red in the low byte), or -1 for none.
    long ChosenColorValue = -1;
    bool ColorDialogCancelled = false;
    QString HexRed;
    QString HexGreen;
    QString HexBlue;
};

// Every program-wide value, owned by the main window and handed by
// reference to the routines that need it. Tests build a fresh one.
struct ProgramState {
    SettingsValues Settings;
    DocumentTable Documents;
    TagState Tags;
    ShellState Shell;
    FileState Files;
    SearchState Search;
    PageState Page;
    DialogState Dialogs;
};
