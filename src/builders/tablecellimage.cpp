#include "builders/tablecellimage.h"

#include "dialogs/dialoghelpers.h"
#include "program/programstate.h"

QString BrowseForCellImage(ProgramState &state, Platform &platform)
{
    FileDialogSettings &dialog = state.Files.CommonDialog;
    dialog.Filter = TableImageFilter;
    dialog.FilterIndex = 2;
    dialog.InitDir = state.Settings.ImageDirectory;
    // The browse results keep the last choice on a cancel; an empty name
    // tells this browse's cancel apart.
    state.Dialogs.BrowsedFileName.clear();
    BrowseForFile(state.Files, state.Dialogs, platform);
    if (state.Dialogs.BrowsedFileName.isEmpty())
        return {};
    state.Settings.ImageDirectory = state.Dialogs.BrowsedFolder;
    return QStringLiteral("<IMG SRC=\"") + state.Dialogs.BrowsedFileName + QStringLiteral("\">");
}
