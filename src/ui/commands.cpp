// The commands of the menu items and buttons, by objectName. Both menu
// trees (the main window's and each document window's) share this table.
#include "ui/mainwindow.h"

#include "colour/colorizetags.h"
#include "core/editcommands.h"
#include "core/editor.h"
#include "core/fixedtags.h"
#include "program/programstate.h"
#include "core/taginsertion.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/documentwindow.h"
#include "ui/filecommands.h"
#include "ui/newdocumentcommands.h"
#include "ui/search/searchcommands.h"

// A command takes no arguments, so whatever it needs must be captured in it.
void MainWindow::AddCommand(const QString &name, std::function<void()> command)
{
    m_commands.insert(name, std::move(command));
}

// m_newDocuments, m_files and m_search are dereferenced while the table is being filled, so they
// must be set before this runs. The commands keep references to those objects, which therefore
// have to live as long as the table is used.
void MainWindow::BuildCommands()
{
    BuildTagCommands();
    BuildEditCommands();
    BuildWindowCommands();
    BuildFileCommands();
    BuildSearchCommands();
    NewDocumentCommands &newDocuments = *m_newDocuments;
    AddCommand(QStringLiteral("mnuNewFile"),
               [&newDocuments] { newDocuments.NewPage(Skeleton::NewFromDocumentWindow); });
    // The same name gets a second command here: this one passes NewFromMainWindow, the one in the
    // shared table NewFromDocumentWindow. If the menu item is renamed, both entries have to
    // follow.
    m_ownMenuCommands.insert(QStringLiteral("mnuNewFile"),
                             [&newDocuments] { newDocuments.NewPage(Skeleton::NewFromMainWindow); });
    AddCommand(QStringLiteral("mnuColorize"), [this] { RefreshTagColors(); });
    AddCommand(QStringLiteral("mnuPageProps"),
               [this] { ShowPageProperties(m_context, ActiveEditor(), this); });
    // One lambda serves both names. close() sends a close event, which a window can refuse, so
    // choosing Exit does not force the window shut.
    auto exit = [this] { close(); };
    AddCommand(QStringLiteral("mnuFileExit"), exit);
    AddCommand(QStringLiteral("FileExit"), exit);
    AddCommand(QStringLiteral("About"), [this] { ShowAbout(); });
}

void MainWindow::BuildTagCommands()
{
    // Refers to the state inside the context, not to a copy, so the tags a command sets remain
    // there after it has run.
    TagState &tags = m_context.State.Tags;
    for (const FixedTagPair &pair : FixedTagPairs()) {
        // An empty menu name marks a pair that gets no command here. The first character is read
        // directly, so the name must not be null.
        if (!*pair.MenuItem)
            continue;
        // The pair is captured by value because the loop variable is gone by the time the command
        // runs.
        AddCommand(QLatin1String(pair.MenuItem), [this, &tags, pair] {
            // WrapSelection is handed the state and not the tags themselves, so both must be
            // stored before the call; otherwise it would be given those of an earlier command.
            tags.OpenTag = QLatin1String(pair.OpenTag);
            tags.CloseTag = QLatin1String(pair.CloseTag);
            WrapSelection(tags, ActiveEditor());
        });
    }
    for (const FixedSingleTag &tag : FixedSingleTags()) {
        if (!*tag.MenuItem)
            continue;
        AddCommand(QLatin1String(tag.MenuItem), [this, &tags, tag] {
            // Plain text goes straight into the editor and leaves the stored tags as they were.
            if (tag.Operation == SingleTagOperation::InsertText) {
                InsertText(ActiveEditor(), QLatin1String(tag.Text));
                return;
            }
            // Only OpenTag is replaced; CloseTag keeps whatever was stored before.
            tags.OpenTag = QLatin1String(tag.Text);
            InsertOpenTag(tags, ActiveEditor());
        });
    }
}

// Each lambda calls ActiveEditor() when it runs, since the active document can change after the
// table is built.
void MainWindow::BuildEditCommands()
{
    Platform &os = m_context.Os;
    AddCommand(QStringLiteral("mnuUndo"), [this] { UndoEdit(m_context.State.Tags, ActiveEditor()); });
    AddCommand(QStringLiteral("cut"), [this, &os] { CutSelection(ActiveEditor(), os); });
    AddCommand(QStringLiteral("copy"), [this, &os] { CopySelection(ActiveEditor(), os); });
    AddCommand(QStringLiteral("paste"), [this, &os] { PasteClipboard(ActiveEditor(), os); });
    AddCommand(QStringLiteral("mnuDelete"), [this] { DeleteSelection(ActiveEditor()); });
    AddCommand(QStringLiteral("mnuSelectAll"), [this] { SelectAllText(ActiveEditor()); });
    AddCommand(QStringLiteral("mnuDate"), [this, &os] { InsertDateAndTime(ActiveEditor(), os); });
    AddCommand(QStringLiteral("mnuTabID"), [this] { InsertTabId(ActiveEditor()); });
    AddCommand(QStringLiteral("mnuIndentTo"), [this] { InsertTabTo(ActiveEditor()); });
    // Makes one command for each number from 1 to last: with "heading" and 6, the names run from
    // heading(1) to heading(6), and heading(3) calls InsertHeading with 3. The function pointer
    // and the number are copied into each command, so neither depends on this helper or its loop.
    auto addNumbered = [this](const char *name, int last, void (*insert)(Editor *, int)) {
        for (int n = 1; n <= last; ++n)
            AddCommand(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n),
                       [this, insert, n] { insert(ActiveEditor(), n); });
    };
    addNumbered("heading", 6, InsertHeading);
    addNumbered("mnuIndentnum", 10, InsertTabIndent);
    addNumbered("mnuNoteClass", 3, InsertNote);
    addNumbered("mnuBfont", 7, InsertBaseFont);
}

void MainWindow::BuildFileCommands()
{
    // Capturing this local reference by reference binds the commands to the FileCommands object
    // itself, so they remain valid after this method returns.
    FileCommands &files = *m_files;
    AddCommand(QStringLiteral("FileOpen"), [&files] { files.ShowOpenDialog(); });
    AddCommand(QStringLiteral("FileInsert"), [&files] { files.InsertFile(); });
    AddCommand(QStringLiteral("FileSave"), [&files] { files.Save(); });
    AddCommand(QStringLiteral("FileSaveAs"), [&files] { files.SaveAs(); });
    AddCommand(QStringLiteral("FileClose"), [&files] { files.Close(); });
    AddCommand(QStringLiteral("mnuOpenUNIX"), [&files] { files.ShowUnixOpenDialog(); });
    AddCommand(QStringLiteral("mnuUNIXsave"), [&files] { files.SaveAsUnix(); });
    // The number in the name is also the argument: mnuRecentFile(2) opens recent file 2. Counting
    // starts at 1, and entry is copied so that each command keeps its own number.
    for (int entry = 1; entry <= 4; ++entry)
        AddCommand(QStringLiteral("mnuRecentFile(%1)").arg(entry),
                   [&files, entry] { files.OpenRecentFile(entry); });
}

// Works on the editor that is active at the time of the call, with the current settings from the
// context.
void MainWindow::RefreshTagColors()
{
    ColorizeTagsHidden(ActiveEditor(), m_context.State.Settings, m_context.Os, m_context.Panels);
}

void MainWindow::BuildSearchCommands()
{
    SearchCommands &search = *m_search;
    AddCommand(QStringLiteral("mnuSFind"), [&search] { search.ShowFind(); });
    AddCommand(QStringLiteral("mnuSFindNext"), [&search] { search.FindAgain(); });
    AddCommand(QStringLiteral("mnuReplace"), [&search] { search.ShowReplace(); });
    AddCommand(QStringLiteral("mnuGlobalReplace"), [&search] { search.ShowGlobalReplace(); });
}

// The four layout commands differ only in the value they pass to ArrangeDocuments.
void MainWindow::BuildWindowCommands()
{
    AddCommand(QStringLiteral("cascademnu"), [this] { ArrangeDocuments(Arrangement::Cascade); });
    AddCommand(QStringLiteral("TileHoriz"), [this] { ArrangeDocuments(Arrangement::TileHorizontally); });
    AddCommand(QStringLiteral("TileVert"), [this] { ArrangeDocuments(Arrangement::TileVertically); });
    AddCommand(QStringLiteral("ArrangeIcon"), [this] { ArrangeDocuments(Arrangement::Icons); });
    AddCommand(QStringLiteral("mnuCloseAll"), [this] { CloseAllDocuments(); });
}
