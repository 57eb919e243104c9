/*
 * Starts a whole program in a temporary folder of small files and works its file browser pane: the
 * folder, file and drive lists, the button that opens a page, and files dropped on the editor.
 * init() writes the files before the program starts, so the first listing already has them. Pages
 * open in a window of their own, while images and dropped files put a tag into the open document.
 * Other tests cover folders and drives that can't be read, where the lists must stay as they were,
 * and where the keyboard focus goes afterward.
 */
#include "core/documenttable.h"
#include "files/documentfiles.h"
#include "gui/twips.h"
#include "program/contextfiles.h"
#include "shell/filebrowser.h"
#include "support/ordinaryuser.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/files/drivelist.h"
#include "ui/files/filebrowserpane.h"
#include "ui/files/filelist.h"
#include "ui/files/folderlist.h"
#include "ui/host/documentwindow.h"
#include "ui/host/filedroptarget.h"
#include "ui/host/statusband.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The file browser pane of a whole program started in a folder of pages
// and images.
class tst_FileBrowserPane : public QObject {
    Q_OBJECT

private:
    // Must outlive the program, whose store and working folder are inside it; cleanup() keeps the
    // same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    QString Path(const QString &name) const { return m_dir->filePath(name); }
    FileBrowserPane *Pane() const { return m_program->Window.FileBrowser(); }
    DocumentWindow *Active() const { return m_program->Window.ActiveDocumentWindow(); }
    // Looks up document 1 by its number, so it still means the starting document when another
    // window has become the active one.
    ScintillaEditor *FirstEditor() const { return m_program->Window.Windows().At(1)->RichTextBox1; }
    void DoubleClick(const QString &fileName);
    void SelectWordOfFirstDocument();

private slots:
    void init();
    void cleanup();
    void listsWorkingFolderThroughPattern();
    void goneWorkingFolderStartsAtHome();
    void unreadableFolderIsReported_data();
    void unreadableFolderIsReported();
    void doubleClickOpensPage_data();
    void doubleClickOpensPage();
    void doubleClickOnImageReplacesSelection();
    void openWebPageOpensOnlyPages_data();
    void openWebPageOpensOnlyPages();
    void accessKeyInPanePressesOpenWebPage();
    void keyboardBackInEditorAfterward_data();
    void keyboardBackInEditorAfterward();
    void droppedPageWrapsSelectedWord();
    void otherDataIsNotTakenForAFile();
    void driveWithoutMediumKeepsFolder();
    void driveListFillsOnFirstUseKeepingShownDrive();
    void sizesFollowPane();
    void fileListShowsHint();
};

void tst_FileBrowserPane::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Two pages, two images and one file of neither kind, with mixed upper and lower case in names
    // and extensions. The tests count on exactly four of them being listed.
    for (const char *name : {"index.htm", "page.HTML", "LOGO.GIF", "photo.jpg", "notes.txt"}) {
        QFile file(Path(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<P>");
    }
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    m_program = std::make_unique<TestProgram>(Path(QStringLiteral("store.ini")));
    // The folder is handed over with a trailing slash, while the folder list is expected to show
    // its path without one.
    m_program->StartUpIn(m_dir->path() + QLatin1Char('/'));
}

void tst_FileBrowserPane::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

void tst_FileBrowserPane::DoubleClick(const QString &fileName)
{
    FileList *files = Pane()->Files;
    const QList<QListWidgetItem *> items = files->findItems(fileName, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    files->setCurrentItem(items.first());
    // Emits the signal directly in place of real mouse clicks, which would depend on where the
    // item is drawn. The item is made current first, as a real double click would leave it.
    emit files->itemDoubleClicked(items.first());
}

void tst_FileBrowserPane::SelectWordOfFirstDocument()
{
    ScintillaEditor *editor = FirstEditor();
    editor->SetText(QStringLiteral("see here now"));
    // Selects "here": 4 characters from position 4.
    editor->SetSelStart(4);
    editor->SetSelLength(4);
}

void tst_FileBrowserPane::listsWorkingFolderThroughPattern()
{
    QCOMPARE(Pane()->Folders->Path(), QDir::cleanPath(m_dir->path()));
    QStringList listed;
    for (int row = 0; row < Pane()->Files->count(); ++row)
        listed.append(Pane()->Files->item(row)->text());
    // The pattern ignores case, since "LOGO.GIF" and "page.HTML" are listed, and drops
    // "notes.txt". The order ignores case too; otherwise "LOGO.GIF" would come first.
    QCOMPARE(listed, QStringList({"index.htm", "LOGO.GIF", "page.HTML", "photo.jpg"}));
}

// A stored working folder that is gone: the pane, the open and save
// dialogs all start in the home folder, and nothing is said.
void tst_FileBrowserPane::goneWorkingFolderStartsAtHome()
{
    // A second program beside the one from init(), with a store of its own, because the working
    // folder has to be bad from the start.
    TestProgram program(Path(QStringLiteral("gone.ini")));
    program.StartUpIn(QStringLiteral("/nonexistent/typed/"));
    FileBrowserPane *pane = program.Window.FileBrowser();
    QCOMPARE(pane->Folders->Path(), QDir::cleanPath(QDir::homePath()));
    QCOMPARE(pane->Files->Path(), pane->Folders->Path());
    DocumentFiles files(FileServicesOf(program.Window.Context()), program.Window);
    files.ShowOpenDialog();
    files.SaveAs();
    // Checked before the loop, which would pass without comparing anything if no dialog had been
    // shown.
    QCOMPARE(program.Os.FileDialogs.size(), 2);
    for (const ScriptedPlatform::FileDialog &shown : program.Os.FileDialogs)
        QCOMPARE(shown.Settings.InitDir, QDir::homePath() + QLatin1Char('/'));
    QCOMPARE(program.Os.MessageTexts(), QStringList());
}

void tst_FileBrowserPane::unreadableFolderIsReported_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("mode 000, Enter") << false << true;
    QTest::newRow("mode 000, double-click") << false << false;
    QTest::newRow("removed since listed, Enter") << true << true;
}

// A folder of the list that cannot be read is named in a message; the
// lists stay on the folder they show, its entry highlighted.
void tst_FileBrowserPane::unreadableFolderIsReported()
{
    QFETCH(bool, removed);
    QFETCH(bool, byEnter);
    const QString locked = Path(QStringLiteral("locked"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    // The folder was made after the program had started, so the list has to be filled again before
    // it has an entry for it.
    Pane()->ShowFolder(m_dir->path());
    FolderList *folders = Pane()->Folders;
    // Taken before the entry is selected below, to tell afterward that the highlight went back.
    const int listedRow = folders->currentRow();
    QListWidgetItem *entry = nullptr;
    for (int row = 0; row < folders->count(); ++row) {
        // Entries are matched by the full path they carry as data, not by the text they show.
        if (folders->item(row)->data(Qt::UserRole).toString() == locked)
            entry = folders->item(row);
    }
    QVERIFY(entry);
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (removed) {
        QVERIFY(QDir().rmdir(locked));
    } else {
        // A QTemporaryDir is open to its owner alone. Others get read and search rights here, so
        // that the ordinary user gets as far as the locked folder and fails there, not at its
        // parent.
        QVERIFY(QFile::setPermissions(m_dir->path(), open | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(locked, {}));
        GiveToOrdinaryUser(locked);
    }
    {
        // Root can read a folder whatever its mode, so the attempt is made as an ordinary user.
        // The inner block ends this object's life before the permissions are put back.
        AsOrdinaryUser ordinary;
        if (!ordinary.Holds())
            QSKIP("Running as root, and root could not give up its privileges: "
                  "permissions are moot");
        folders->setCurrentItem(entry);
        if (byEnter)
            QTest::keyClick(folders, Qt::Key_Return);
        else
            emit folders->itemDoubleClicked(entry);
    }
    // Done ahead of the comparisons, because a failing one leaves the test at once and the folder
    // would stay locked when the temporary folder is deleted. A removed folder has no permissions
    // to restore.
    if (!removed)
        QVERIFY(QFile::setPermissions(locked, open));
    QCOMPARE(m_program->Os.MessageTexts(),
             QStringList{QStringLiteral("The folder %1 cannot be read.").arg(locked)});
    QCOMPARE(folders->Path(), QDir::cleanPath(m_dir->path()));
    // The attempt made the locked entry current, so the pane itself has to move the highlight
    // back.
    QCOMPARE(folders->currentRow(), listedRow);
    QCOMPARE(Pane()->Files->Path(), folders->Path());
    QCOMPARE(Pane()->Files->count(), 4);
}

void tst_FileBrowserPane::doubleClickOpensPage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow(".htm") << "index.htm";
    QTest::newRow(".HTML") << "page.HTML";
}

void tst_FileBrowserPane::doubleClickOpensPage()
{
    QFETCH(QString, fileName);
    DoubleClick(fileName);
    const QString path = Path(fileName);
    QCOMPARE(Active()->Caption(), path);
    QCOMPARE(Active()->RichTextBox1->Text(), QStringLiteral("<P>"));
    // Opening a page also puts its full path at the top of the stored list of recent files.
    QCOMPARE(m_program->Store.Get(QStringLiteral("Startup"), QStringLiteral("RecentFile1"), {}),
             path);
}

void tst_FileBrowserPane::doubleClickOnImageReplacesSelection()
{
    SelectWordOfFirstDocument();
    DoubleClick(QStringLiteral("LOGO.GIF"));
    // The image is named without its folder, and its tag takes the place of the selected word.
    QCOMPARE(FirstEditor()->Text(), QStringLiteral("see <IMG SRC=\"LOGO.GIF\"> now"));
    QCOMPARE(m_program->Window.Windows().Open().size(), size_t(1));
}

void tst_FileBrowserPane::openWebPageOpensOnlyPages_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("opens");
    QTest::newRow("page") << "index.htm" << true;
    QTest::newRow("image") << "photo.jpg" << false;
    // No item has an empty text, so the search finds nothing and the selection stays cleared.
    QTest::newRow("nothing selected") << "" << false;
}

void tst_FileBrowserPane::openWebPageOpensOnlyPages()
{
    QFETCH(QString, fileName);
    QFETCH(bool, opens);
    FileList *files = Pane()->Files;
    files->clearSelection();
    for (QListWidgetItem *item : files->findItems(fileName, Qt::MatchExactly))
        item->setSelected(true);
    Pane()->OpenWebPageButton->click();
    // The starting document stays open beside an opened page, hence two windows or one.
    QCOMPARE(m_program->Window.Windows().Open().size(), size_t(opens ? 2 : 1));
    QCOMPARE(Active()->Caption(), opens ? Path(fileName) : QStringLiteral("Untitled:1"));
    // A click with an image or nothing selected is passed over silently, without a message.
    QCOMPARE(m_program->Os.Messages.size(), 0);
}

// The button shares its access key with the Options menu; inside the pane
// the key is the button's.
void tst_FileBrowserPane::accessKeyInPanePressesOpenWebPage()
{
    FileList *files = Pane()->Files;
    files->setCurrentItem(files->findItems(QStringLiteral("index.htm"), Qt::MatchExactly).first());
    m_program->Window.activateWindow();
    files->setFocus();
    // Alt+O is sent while the file list has the focus, since only inside the pane does the key
    // belong to the button.
    QTest::keyClick(files, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(Active()->Caption(), Path(QStringLiteral("index.htm")));
}

void tst_FileBrowserPane::keyboardBackInEditorAfterward_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter on a page") << "index.htm" << int(Qt::Key_Return);
    QTest::newRow("Enter on an image") << "photo.jpg" << int(Qt::Key_Return);
    // The button opens no image, yet the focus must still leave the pane.
    QTest::newRow("Open Web Page on an image") << "photo.jpg" << int(Qt::Key_O);
}

// Whatever the pane did, the next key goes into the active document.
void tst_FileBrowserPane::keyboardBackInEditorAfterward()
{
    QFETCH(QString, fileName);
    QFETCH(int, key);
    m_program->Window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
    FileList *files = Pane()->Files;
    files->setCurrentItem(files->findItems(fileName, Qt::MatchExactly).first());
    files->setFocus();
    // Only the button's key needs Alt; Enter is sent plain.
    QTest::keyClick(files, Qt::Key(key), key == Qt::Key_O ? Qt::AltModifier : Qt::NoModifier);
    // Active() is asked again on each try, so for a page this is the editor of the newly opened
    // document.
    QTRY_COMPARE(QApplication::focusWidget(), Active()->RichTextBox1);
}

void tst_FileBrowserPane::droppedPageWrapsSelectedWord()
{
    SelectWordOfFirstDocument();
    // Setting up the text may already have marked the document as modified. Clearing the mark
    // makes the last check prove that the drop sets it.
    m_program->State.Documents.Record(1).Modified = false;
    QWidget *target = FirstEditor()->viewport();
    // The events keep only a bare pointer to the data, so it has to live until both are handled.
    // The name alone is used: the folder has "page.HTML" but no "page.htm".
    const std::unique_ptr<QMimeData> data(BrowserFileMimeData(QStringLiteral("page.htm")));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // The link goes around the selected word, although the drop point is a fixed spot near the
    // corner of the editor.
    QCOMPARE(FirstEditor()->Text(), QStringLiteral("see <A HREF=\"page.htm\">here</A> now"));
    // The caret stands behind the closing tag: 4 + 19 for the opening tag + 4 for the word + 4
    // makes 31.
    QCOMPARE(FirstEditor()->SelStart(), 31);
    QVERIFY(m_program->State.Documents.Record(1).Modified);
}

// Text dragged from elsewhere is the edit control's own business, not a
// file of the pane.
void tst_FileBrowserPane::otherDataIsNotTakenForAFile()
{
    SelectWordOfFirstDocument();
    QMimeData data;
    // The bytes are a plausible page name, so only the format tells this data from a file of the
    // pane.
    data.setData(QStringLiteral("application/x-other"), "page.htm");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(FirstEditor()->viewport(), &drop);
    QCOMPARE(FirstEditor()->Text(), QStringLiteral("see here now"));
}

void tst_FileBrowserPane::driveWithoutMediumKeepsFolder()
{
    const QString before = Pane()->Folders->Path();
    // The path doesn't exist, which has to count as a drive that isn't ready: one beep, one
    // message, and both lists left as they were.
    Pane()->ChangeDrive(Path(QStringLiteral("no medium")));
    QCOMPARE(m_program->Os.Beeps, 1);
    QCOMPARE(m_program->Os.MessageTexts(), QStringList{QStringLiteral("Drive not ready.")});
    QCOMPARE(Pane()->Folders->Path(), before);
    QCOMPARE(Pane()->Files->count(), 4);
}

// The volumes are read when the list is first used; the drive shown stays
// shown and reports nothing.
void tst_FileBrowserPane::driveListFillsOnFirstUseKeepingShownDrive()
{
    DriveList *drives = Pane()->Drives;
    // Worked out rather than written as "/", since the temporary folder may lie on a volume of its
    // own.
    const QString shown = QStorageInfo(m_dir->path()).rootPath();
    QCOMPARE(drives->Drive(), shown);
    QSignalSpy changed(drives, &DriveList::driveChanged);
    drives->showPopup();
    drives->hidePopup();
    QCOMPARE(drives->Drive(), shown);
    QVERIFY(drives->findText(QStringLiteral("/")) >= 0);
    // Filling the list may put the shown drive at another index; the current index must follow it
    // without a change being signalled.
    QCOMPARE(drives->findText(shown), drives->currentIndex());
    QCOMPARE(changed.count(), 0);
}

void tst_FileBrowserPane::sizesFollowPane()
{
    // Two heights show that the file list takes up the whole difference while the button keeps its
    // distance from the bottom edge.
    for (int twips : {4000, 9000}) {
        const int height = TwipsToPixelsY(twips);
        Pane()->resize(Pane()->width(), height);
        // Each twips figure is turned into pixels before subtracting; converting the difference
        // instead could round to a different pixel. The sizes are read right after the resize, so
        // the pane has to lay itself out while handling it.
        QCOMPARE(Pane()->Files->height(), height - TwipsToPixelsY(2475));
        QCOMPARE(Pane()->OpenWebPageButton->y(), height - TwipsToPixelsY(450));
    }
}

void tst_FileBrowserPane::fileListShowsHint()
{
    QEvent enter(QEvent::Enter);
    // Sent to the viewport because that is the widget the mouse enters; it covers the inside of
    // the list.
    QCoreApplication::sendEvent(Pane()->Files->viewport(), &enter);
    QCOMPARE(m_program->Window.Status()->PanelText(StatusPanel::Panel3D2), FileListHint);
}

QTEST_MAIN(tst_FileBrowserPane)
#include "tst_filebrowserpane.moc"
