/*
 * Checks the rules behind the file browser as plain functions, without its window: how a folder
 * and a name are joined, what a file's extension allows, what a drop writes into an editor, and
 * which volumes are offered. The extension table runs one file name through double-click, open and
 * drop side by side, because the three do not agree on case or on the dot. Drops act on a memory
 * editor, so both the text and the caret can be compared.
 */
#include "core/filedrop.h"
#include "core/memoryeditor.h"
#include "shell/filebrowser.h"
#include "shell/volumes.h"

#include <QTemporaryDir>
#include <QTest>

// Lets the enum be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(FileBrowserAction)
Q_DECLARE_METATYPE(DriveFailure)

class tst_FileBrowser : public QObject {
    Q_OBJECT

private slots:
    void pathJoinsFolderAndName_data();
    void pathJoinsFolderAndName();
    void extensionRules_data();
    void extensionRules();
    void dropOnEmptySelectionPutsCaretInsideAnchor_data();
    void dropOnEmptySelectionPutsCaretInsideAnchor();
    void unreadableDriveNamesItsFailure();
    void onlyReadyRealVolumesAreListed_data();
    void onlyReadyRealVolumesAreListed();
};

// The root already ends in a slash, so joining must not give "//index.htm"; another folder needs
// the slash added.
void tst_FileBrowser::pathJoinsFolderAndName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "/"
                          << "/index.htm";
    QTest::newRow("folder") << "/home/web/site"
                            << "/home/web/site/index.htm";
}

void tst_FileBrowser::pathJoinsFolderAndName()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(FileBrowserPath(folder, QStringLiteral("index.htm")), path);
}

// What a double-click, "&Open Web Page" and a drop onto the selected word
// "here" each do with a file of the list.
void tst_FileBrowser::extensionRules_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<FileBrowserAction>("doubleClick");
    QTest::addColumn<bool>("opensAsWebPage");
    QTest::addColumn<QString>("dropped");
    const auto open = FileBrowserAction::OpenPage;
    const auto image = FileBrowserAction::InsertImage;
    const auto none = FileBrowserAction::None;
    QTest::newRow(".htm") << "page.htm" << open << true << "<A HREF=\"page.htm\">here</A>";
    QTest::newRow("html") << "index.html" << open << true << "<A HREF=\"index.html\">here</A>";
    // Double-click and open ignore case, but a drop does not: the capital extension leaves the
    // word "here" untouched. The .GIF and PHOTO.JPG rows show the same for images.
    QTest::newRow(".HTML") << "INDEX.HTML" << open << true << "here";
    // An image replaces the selected word, whereas a page link keeps it as the anchor's text.
    QTest::newRow(".gif") << "logo.gif" << image << false << "<IMG SRC=\"logo.gif\">";
    QTest::newRow(".GIF") << "LOGO.GIF" << image << false << "here";
    QTest::newRow(".jpg") << "photo.jpg" << image << false << "<IMG SRC=\"photo.jpg\">";
    QTest::newRow("PHOTO.JPG") << "PHOTO.JPG" << image << false << "here";
    // Opening as a web page looks only for the ending "htm", while double-click and drop also want
    // the dot before it.
    QTest::newRow("htm without dot") << "notes.xhtm" << none << true << "here";
    QTest::newRow("other file") << "notes.txt" << none << false << "here";
    // A quote in the name would end the HREF value early, so it is written as %22.
    QTest::newRow("quote in page name")
        << "say \"hi\".htm" << open << true << "<A HREF=\"say %22hi%22.htm\">here</A>";
    QTest::newRow("quote in image name")
        << "a\"b.gif" << image << false << "<IMG SRC=\"a%22b.gif\">";
}

void tst_FileBrowser::extensionRules()
{
    QFETCH(QString, fileName);
    QFETCH(FileBrowserAction, doubleClick);
    QFETCH(bool, opensAsWebPage);
    QFETCH(QString, dropped);
    QCOMPARE(DoubleClickAction(fileName), doubleClick);
    QCOMPARE(OpensAsWebPage(fileName), opensAsWebPage);

    MemoryEditor editor;
    editor.SetText(QStringLiteral("click here now"));
    // "click " is 6 characters long, so start 6 and length 4 select exactly "here".
    editor.SetSelStart(6);
    editor.SetSelLength(4);
    DropFileOnEditor(&editor, fileName);
    QCOMPARE(editor.Text(), QStringLiteral("click ") + dropped + QStringLiteral(" now"));
    // Inserted text leaves the caret after it; otherwise the word stays selected.
    QCOMPARE(editor.SelStart() + editor.SelLength(), int(6 + dropped.size()));
}

void tst_FileBrowser::dropOnEmptySelectionPutsCaretInsideAnchor_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The opening tag is 9 + 10 + 2 = 21 characters, so the caret stands between it and </A>,
    // ready for the link text.
    QTest::newRow("page") << "index.html"
                          << "<A HREF=\"index.html\"></A>" << 21;
    // An image has no inside, so the caret goes to the end of the 20 characters.
    QTest::newRow("image") << "logo.gif"
                           << "<IMG SRC=\"logo.gif\">" << 20;
}

void tst_FileBrowser::dropOnEmptySelectionPutsCaretInsideAnchor()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(int, caret);
    MemoryEditor editor;
    DropFileOnEditor(&editor, fileName);
    QCOMPARE(editor.Text(), text);
    QCOMPARE(editor.SelStart(), caret);
}

void tst_FileBrowser::unreadableDriveNamesItsFailure()
{
    QTemporaryDir dir;
    // The path is never created inside the new folder, so a folder that does not exist is reported
    // as a drive that is not ready. The other two failures are checked by their message only.
    QCOMPARE(DriveFailureOf(dir.filePath(QStringLiteral("no medium"))), DriveFailure::NotReady);
    QCOMPARE(DriveFailureMessage(DriveFailure::NotReady), QStringLiteral("Drive not ready."));
    QCOMPARE(DriveFailureMessage(DriveFailure::PermissionDenied),
             QStringLiteral("Permission denied."));
    QCOMPARE(DriveFailureMessage(DriveFailure::InputOutput), QStringLiteral("Drive I/O error."));
}

// Being ready is needed but not enough: proc, sysfs, cgroup2 and tmpfs are ready and still left
// out, while overlay is listed because it can be the root in a container.
void tst_FileBrowser::onlyReadyRealVolumesAreListed_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("listed");
    QTest::newRow("disk") << QByteArray("ext4") << true << true;
    QTest::newRow("container root") << QByteArray("overlay") << true << true;
    QTest::newRow("stick without medium") << QByteArray("vfat") << false << false;
    QTest::newRow("processes") << QByteArray("proc") << true << false;
    QTest::newRow("kernel objects") << QByteArray("sysfs") << true << false;
    QTest::newRow("control groups") << QByteArray("cgroup2") << true << false;
    QTest::newRow("memory scratch") << QByteArray("tmpfs") << true << false;
}

void tst_FileBrowser::onlyReadyRealVolumesAreListed()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, ready);
    QFETCH(bool, listed);
    // The rule depends on the type name and the ready flag alone, so the test needs no mounted
    // volume.
    QCOMPARE(IsBrowsableVolume(type, ready), listed);
}

QTEST_GUILESS_MAIN(tst_FileBrowser)
#include "tst_filebrowser.moc"
