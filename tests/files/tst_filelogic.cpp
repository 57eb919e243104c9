/*
 * Checks the functions beneath the document commands, mostly by calling them directly on strings
 * or on real files in a temporary folder. The text tests compare line ends before and after
 * conversion; the file tests compare bytes, permissions and folder contents around a read or
 * write. Writes into a folder that takes no new file go through TakeNoNewFile() and then
 * WriteAsUser(), in that order, because the first sets the permissions and ownership on which the
 * second relies. The remaining tests cover captions, recent files, command-line names, browsing
 * and the state folder.
 */
#include "files/browsefile.h"
#include "files/commandline.h"
#include "files/documentnames.h"
#include "files/filemessages.h"
#include "files/filestate.h"
#include "files/lineends.h"
#include "files/recentfiles.h"
#include "files/statefolder.h"
#include "files/wholefile.h"
#include "settings/settingsstore.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"
#include "support/foldertest.h"
#include "support/ordinaryuser.h"
#include "support/scriptedplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include <sys/stat.h>

class tst_FileLogic : public FolderTest {
    Q_OBJECT

private:
    // These two helpers belong together: this one closes the folder to new files and hands it
    // over, and WriteAsUser opens it again after the write. A test that calls only this one leaves
    // a folder that cannot be emptied without root.
    static void TakeNoNewFile(const QTemporaryDir &dir, const QString &folder, const QString &path);
    static std::optional<FileWriteResult>
    WriteAsUser(bool inPlace, const QString &folder, const std::function<FileWriteResult()> &write);

private slots:
    void savedText_data();
    void savedText();
    void unixText_data();
    void unixText();
    void readWholeFile_data();
    void readWholeFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeReplacesFile();
    void writeGivesTheFileTheNewBytesOnly_data();
    void writeGivesTheFileTheNewBytesOnly();
    void writeThatFailsPartWayKeepsOldFile_data();
    void writeThatFailsPartWayKeepsOldFile();
    void captions_data();
    void captions();
    void recentList();
    void commandLineFiles_data();
    void commandLineFiles();
    void browseForFile();
    void stateFolder_data();
    void stateFolder();
    void privateFolder();
};

void tst_FileLogic::savedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");
    // A CR LF is added only when the text has no line end of its own at the end. Line ends inside
    // the text are not converted, as the rows with lone LF and lone CR show.
    QTest::newRow("no final line end gains CR LF") << "a\r\nb"
                                                   << "a\r\nb\r\n";
    QTest::newRow("final CR LF kept as it is") << "a\r\nb\r\n"
                                               << "a\r\nb\r\n";
    QTest::newRow("final LF kept as it is") << "a\nb\n"
                                            << "a\nb\n";
    QTest::newRow("final lone CR kept as it is") << "a\rb\r"
                                                 << "a\rb\r";
    // An empty text has no final line end either, so it is saved as the two bytes CR LF and not as
    // an empty file.
    QTest::newRow("empty document") << ""
                                    << "\r\n";
}

void tst_FileLogic::savedText()
{
    QFETCH(QString, text);
    QFETCH(QString, saved);
    QCOMPARE(SavedFileText(text), saved);
    QCOMPARE(SavedFileText(SavedFileText(text)), saved); // saving again adds nothing
}

void tst_FileLogic::unixText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("exported");
    // Import puts a CR before the LF, and export takes it out again and adds a final LF. The round
    // trip from "a\nb" therefore ends one byte longer, as "a\nb\n".
    QTest::newRow("two lines") << "a\nb"
                               << "a\r\nb"
                               << "a\nb\n";
    QTest::newRow("final LF") << "a\nb\n"
                              << "a\r\nb\r\n"
                              << "a\nb\n";
    // Import adds a CR before each LF without looking at what precedes it, so a file that already
    // has CR LF ends up with two CRs. Export drops both, and the result is the same as for the
    // plain file.
    QTest::newRow("CR LF gains a CR") << "a\r\nb"
                                      << "a\r\r\nb"
                                      << "a\nb\n";
    QTest::newRow("empty") << ""
                           << ""
                           << "\n";
    QTest::newRow("blank lines first") << "\n\na"
                                       << "\r\n\r\na"
                                       << "\n\na\n";
}

void tst_FileLogic::unixText()
{
    QFETCH(QString, file);
    QFETCH(QString, document);
    QFETCH(QString, exported);
    QCOMPARE(UnixImportText(file), document);
    // Import exists for strings and for byte arrays. Both forms must give the same result, so each
    // row runs through both.
    QCOMPARE(UnixImportText(file.toLatin1()), document.toLatin1());
    QCOMPARE(UnixExportText(document), exported);
}

void tst_FileLogic::readWholeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("limit");
    // Opened and read are separate results: a file over the limit is opened and then refused,
    // while an absent file or a folder is not opened at all. A caller can choose its message from
    // the two.
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("read");
    QTest::newRow("missing file") << "missing.htm" << qint64(-1) << false << false;
    QTest::newRow("a folder") << "folder" << qint64(-1) << false << false;
    QTest::newRow("binary with NUL bytes") << "binary.bin" << qint64(32000) << true << true;
    // The limit is inclusive: limit.htm has exactly 32000 bytes and is read with a limit of 32000.
    // The next row lowers the limit to 31999 to put the same file one byte over.
    QTest::newRow("at the limit") << "limit.htm" << qint64(32000) << true << true;
    QTest::newRow("one byte over the limit") << "limit.htm" << qint64(31999) << true << false;
}

void tst_FileLogic::readWholeFile()
{
    QFETCH(QString, name);
    QFETCH(qint64, limit);
    QFETCH(bool, opened);
    QFETCH(bool, read);
    QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
    QByteArray binary;
    // The file holds all 256 byte values twice, 512 bytes in all, so a read that stopped at a NUL
    // or changed a line end would show.
    for (int byte = 0; byte < 256; ++byte)
        binary.append(char(byte));
    MakeFile(QStringLiteral("binary.bin"), binary + binary);
    MakeFile(QStringLiteral("limit.htm"), QByteArray(32000, 'x'));

    const FileReadResult result = ReadWholeFile(Path(name), limit);
    QCOMPARE(result.Opened, opened);
    // Bytes left empty are the sign of a failed read. This works as a check because both files
    // that can be read have contents.
    QCOMPARE(!result.Bytes.isEmpty(), read);
    if (read)
        QCOMPARE(result.Bytes, Bytes(name));
}

void tst_FileLogic::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opened");
    QTest::newRow("inside a missing folder") << "nowhere/page.htm" << false;
    QTest::newRow("a folder as target") << "folder" << false;
}

void tst_FileLogic::failedWriteKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(bool, opened);
    QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
    // The folder used as a target has a file in it, so replacing or emptying the folder would be
    // noticed. The row with the absent parent checks the same file at no cost.
    MakeFile(QStringLiteral("folder/inside.htm"), "old");
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);
    const FileWriteResult result = WriteWholeFile(Path(target), "new");
    // Neither target can be opened, so opened is false in both rows. Running out of room is the
    // other kind of failure, with opened true, and has its own test below.
    QCOMPARE(result.Opened, opened);
    QVERIFY(!result.Written);
    QVERIFY(!result.Error.isEmpty());
    QCOMPARE(Bytes(QStringLiteral("folder/inside.htm")), QByteArray("old"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), filesBefore); // no stray temporary file
    QCOMPARE(QDir(Path(QStringLiteral("folder"))).entryList(QDir::Files),
             QStringList{QStringLiteral("inside.htm")});
}

void tst_FileLogic::writeReplacesFile()
{
    MakeFile(QStringLiteral("page.htm"), "old text");
    // The old text has 8 bytes and the new one 3, so an overwrite without shortening would leave
    // "new text".
    const FileWriteResult result = WriteWholeFile(Path(QStringLiteral("page.htm")), "new");
    QVERIFY(result.Written);
    QCOMPARE(Bytes(QStringLiteral("page.htm")), QByteArray("new"));
}

// The folder takes no new file, but the ordinary user may write the file
// in it: a write there goes in place.
void tst_FileLogic::TakeNoNewFile(const QTemporaryDir &dir, const QString &folder,
                                  const QString &path)
{
    // The ordinary user must be able to pass through the outer folder, which starts out closed to
    // others, so others get the right to enter it. A failed check here returns from this helper
    // only; the test is marked as failed but its caller goes on.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ExeOther));
    // No one has write permission on the folder, its owner included. Handing it to the ordinary
    // user therefore does not let that user create a temporary file in it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));
    GiveToOrdinaryUser(path);
    GiveToOrdinaryUser(folder);
}

// Runs the write; in a folder that takes no new file as an ordinary user,
// since root writes there anyway. Nothing when root cannot give up its
// privileges. The folder takes new files again afterwards.
std::optional<FileWriteResult>
tst_FileLogic::WriteAsUser(bool inPlace, const QString &folder,
                           const std::function<FileWriteResult()> &write)
{
    std::optional<FileWriteResult> result;
    {
        std::optional<AsOrdinaryUser> ordinary;
        // The order of the test matters: for a folder that takes new files, emplace() is not
        // reached and the write runs as the current user. Otherwise the change of user is made
        // first, and if it does not hold, the write is skipped and the result stays empty.
        if (!inPlace || ordinary.emplace().Holds())
            result = write();
    }
    // The inner block has ended, so the original user is back before the permissions change. It
    // happens here and not in the tests, whose checks may return early and leave the temporary
    // folder unable to delete its files.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return result;
}

namespace {
const char RootKeepsPrivileges[] =
    "Running as root, and root could not give up its privileges: the folder takes new files";

// `size` bytes of a recognisable text, so a byte out of place shows.
QByteArray PageBytes(const char *line, int size)
{
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += line;
    bytes.truncate(size);
    return bytes;
}
} // namespace

void tst_FileLogic::writeGivesTheFileTheNewBytesOnly_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("inPlace"); // the folder takes no new file
    QTest::addColumn<bool>("link");    // the path is a link to the file
    QTest::newRow("longer") << QByteArray("old") << QByteArray("new, longer") << false << false;
    QTest::newRow("shorter") << QByteArray("old, longer") << QByteArray("new") << false << false;
    QTest::newRow("in place, longer")
        << QByteArray("old") << QByteArray("new, longer") << true << false;
    // This row catches a write in place that does not shorten the file: "new" laid over "old,
    // longer" would leave "new, longer", which looks like a proper text.
    QTest::newRow("in place, shorter")
        << QByteArray("old, longer") << QByteArray("new") << true << false;
    QTest::newRow("through a link") << QByteArray("old") << QByteArray("new") << false << true;
}

// A write changes the file's bytes and nothing else: its permissions stay,
// a link to it stays a link, and no other file is left beside it.
void tst_FileLogic::writeGivesTheFileTheNewBytesOnly()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, text);
    QFETCH(bool, inPlace);
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pages"));
    const QString file = folder + QStringLiteral("/page.htm");
    const QString path = link ? folder + QStringLiteral("/link.htm") : file;
    QVERIFY(QDir().mkpath(folder));
    {
        QFile page(file);
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write(old) == old.size());
    }
    if (link)
        QVERIFY(QFile::link(QStringLiteral("page.htm"), path));
    // Mode 0640 is set explicitly so that a file replaced by a new one with default permissions
    // would show. The owner keeps write permission, which the rows in place need.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(file, permissions));
    if (inPlace)
        TakeNoNewFile(dir, folder, file);
    // The list is taken after the link is made, so the link counts as one of the files that must
    // still be there.
    const QStringList filesBefore = FilesIn(folder);
    const std::optional<FileWriteResult> written =
        WriteAsUser(inPlace, folder, [&] { return WriteWholeFile(path, text); });
    if (!written)
        QSKIP(RootKeepsPrivileges);
    const FileWriteResult &result = *written;
    QVERIFY(result.Written);
    QCOMPARE(result.Error, QString());
    QFile page(file);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), text);
    // Qt also reports what the current user may do, and that depends on who asks. Those three bits
    // are masked out, which leaves the owner, group and other bits that were set above.
    const QFile::Permissions ofThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFile::permissions(file) & ~ofThisUser, permissions);
    // Replacing the path itself would turn the link into a plain file and leave page.htm with the
    // old text. The bytes were read from page.htm, so both halves of that mistake are covered.
    QCOMPARE(QFileInfo(path).isSymLink(), link);
    QCOMPARE(FilesIn(folder), filesBefore);
}

void tst_FileLogic::writeThatFailsPartWayKeepsOldFile_data()
{
    QTest::addColumn<int>("oldSize"); // -1: no file there before
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("limit");    // the most bytes a file may grow to
    QTest::addColumn<bool>("inPlace"); // the folder takes no new file
    // A page this small used to sit whole in a write buffer until the end.
    const int page = 11730;
    const int large = 5 * 1024 * 1024;
    const int megabyte = 1024 * 1024;
    QTest::newRow("small page over a larger file") << 12000 << page << 8192 << false;
    QTest::newRow("small page over a smaller file") << 100 << page << 8192 << false;
    // With no file before, a failed write must leave none behind, not even a partial one.
    QTest::newRow("small page, no file before") << -1 << page << 8192 << false;
    QTest::newRow("large page over a smaller file") << 100 << large << megabyte << false;
    // In place there is no second file to fall back on, and the old 12000 bytes already exceed the
    // 8192 allowed. Once cut, they could not be written back, so the failure has to come before
    // the old contents are lost.
    QTest::newRow("in place: small page over a larger file") << 12000 << page << 8192 << true;
    QTest::newRow("in place: small page over a smaller file") << 100 << page << 8192 << true;
    QTest::newRow("in place: large page over a smaller file") << 100 << large << megabyte << true;
}

// A write that runs out of room keeps the old file byte for byte and
// leaves nothing else in the folder.
void tst_FileLogic::writeThatFailsPartWayKeepsOldFile()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QFETCH(int, limit);
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pages"));
    const QString path = folder + QStringLiteral("/page.htm");
    QVERIFY(QDir().mkpath(folder));
    // The marker stands for an absent file here and in the comparison at the end, so one check
    // covers both "unchanged" and "still not there".
    const QByteArray old =
        oldSize < 0 ? QByteArray("<missing>") : PageBytes("old page\r\n", oldSize);
    if (oldSize >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == oldSize);
    }
    if (inPlace)
        TakeNoNewFile(dir, folder, path);
    const QStringList filesBefore = FilesIn(folder);
    const std::optional<FileWriteResult> written = WriteAsUser(inPlace, folder, [&] {
        // The limit is set inside the function that WriteAsUser runs, so it starts after the
        // change of user and ends before the folder's permissions are restored. The old file was
        // written earlier, without a limit.
        FileSizeLimit full(limit);
        return WriteWholeFile(path, PageBytes("new text\r\n", newSize));
    });
    if (!written)
        QSKIP(RootKeepsPrivileges);
    const FileWriteResult &result = *written;
    QVERIFY(!result.Written);
    // The failure comes while writing and not while opening, so opened is true although nothing
    // was kept of the new text.
    QVERIFY(result.Opened);
    QVERIFY(!result.Error.isEmpty());
    QFile file(path);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>"), old);
    QCOMPARE(FilesIn(folder), filesBefore);
}

void tst_FileLogic::captions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::newRow("page") << "/w/page.htm"
                          << "/w/page.htm";
    QTest::newRow("template") << "/w/page.tsl"
                              << "Untitled:3";
    // The ending is compared without regard to case.
    QTest::newRow("template in capitals") << "/w/PAGE.TSL"
                                          << "Untitled:3";
    // The dot is not part of the comparison: a name whose last three letters are tsl counts as a
    // template even without an extension.
    QTest::newRow("name merely ending in tsl") << "/w/pagetsl"
                                               << "Untitled:3";
}

void tst_FileLogic::captions()
{
    QFETCH(QString, path);
    QFETCH(QString, caption);
    // The 3 is the slot, and it appears in the caption only when the file is a template. A page
    // keeps its path and ignores the number.
    QCOMPARE(OpenedFileCaption(path, 3), caption);
    QCOMPARE(IsUntitledCaption(caption), caption.startsWith(QLatin1String("Untitled")));
    // The folder keeps its final slash, so a name can be appended to it directly. The inputs are
    // fixed, so each row repeats the same check.
    QCOMPARE(FolderOfChosenFile(QStringLiteral("/w/page.htm"), QStringLiteral("page.htm")),
             QStringLiteral("/w/"));
}

void tst_FileLogic::recentList()
{
    SettingsStore store(Path(QStringLiteral("recent.ini")));
    QCOMPARE(RecentFileEntries(store), (std::array<QString, 5>{}));
    for (const char *file : {"/a", "/b", "/c", "/d", "/e"})
        QVERIFY(AddRecentFile(store, QLatin1String(file)));
    // The newest file comes first, at index 1, while index 0 stays empty. Five names were added to
    // four places, so the oldest, "/a", has dropped out.
    const std::array<QString, 5> fiveAdded = {QString(), "/e", "/d", "/c", "/b"};
    QCOMPARE(RecentFileEntries(store), fiveAdded);

    // The return value tells whether the list changed. A name already in it is refused and is not
    // moved to the front.
    QVERIFY(!AddRecentFile(store, QStringLiteral("/c"))); // already listed: order kept
    QCOMPARE(RecentFileEntries(store), fiveAdded);

    QVERIFY(AddRecentFile(store, QStringLiteral("/C"))); // differs in case: a new entry
    // The new entry pushes the others down by one and "/b" falls off the end, while "/c" stays
    // beside "/C".
    const std::array<QString, 5> withCase = {QString(), "/C", "/e", "/d", "/c"};
    QCOMPARE(RecentFileEntries(store), withCase);
    QCOMPARE(SaveChangesPromptText(QStringLiteral("Untitled:1")),
             QStringLiteral(
                 "The text in [Untitled:1] has changed.\r\nDo you want to save the changes?"));
}

// The program starts in "here", which holds "my page.htm", "a.htm" and
// "b.htm"; the files are named relative to the test's folder.
void tst_FileLogic::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("nothing") << QStringList() << QStringList();
    QTest::newRow("an empty argument") << QStringList{""} << QStringList();
    // No page.htm exists in the start folder, and the name is still returned: turning a name into
    // a path does not depend on the file being there.
    QTest::newRow("relative name: from the start folder")
        << QStringList{"page.htm"} << QStringList{"here/page.htm"};
    QTest::newRow("one name with blanks")
        << QStringList{"my page.htm"} << QStringList{"here/my page.htm"};
    // The joined name "my page.htm" exists in the start folder, so the two arguments are one file.
    // In the next row "b.htm a.htm" does not exist, so each argument stands for itself.
    QTest::newRow("arguments joined by single blanks name one file")
        << QStringList{"my", "page.htm"} << QStringList{"here/my page.htm"};
    QTest::newRow("each argument a file, in order")
        << QStringList{"b.htm", "a.htm"} << QStringList{"here/b.htm", "here/a.htm"};
    QTest::newRow("a missing file is still named")
        << QStringList{"a.htm", "gone.htm"} << QStringList{"here/a.htm", "here/gone.htm"};
    QTest::newRow("absolute path kept")
        << QStringList{"/pages/a.htm"} << QStringList{"/pages/a.htm"};
    // The dots are worked out of the path: "here" and ".." cancel, which leaves up/a.htm although
    // there is no folder named up. Comparing plain strings would fail otherwise.
    QTest::newRow("parent folder") << QStringList{"../up/a.htm"} << QStringList{"up/a.htm"};
    QTest::newRow("dot folder") << QStringList{"./sub/a.htm"} << QStringList{"here/sub/a.htm"};
}

void tst_FileLogic::commandLineFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("here")));
    // These files decide between the two readings of several arguments, so the rows above depend
    // on exactly these names.
    for (const char *name : {"here/my page.htm", "here/a.htm", "here/b.htm"})
        MakeFile(QLatin1String(name), "<P>");
    QStringList expected;
    for (const QString &file : files)
        expected.append(Path(file));
    QCOMPARE(CommandLineFiles(arguments, Path(QStringLiteral("here"))), expected);
}

void tst_FileLogic::browseForFile()
{
    ScriptedPlatform platform;
    // Two results are queued, one for each call below: a chosen file and then a null name, which
    // stands for a cancelled dialog.
    platform.ChosenFiles << QStringLiteral("/home/ann/art/Sky.GIF") << QString();
    FileState files;
    // A name left from an earlier dialog must be cleared before this one is shown, while the
    // filter belongs to the caller and must arrive unchanged. Both are set here so that the checks
    // can tell the difference.
    files.CommonDialog.FileName = QStringLiteral("old.htm");
    files.CommonDialog.Filter = QStringLiteral("GIF Files (*.gif)|*.gif");
    BrowseForFile(files, platform);
    QCOMPARE(platform.FileDialogs.size(), 1);
    const auto &shown = platform.FileDialogs.first();
    QCOMPARE(shown.Mode, FileDialogMode::Open);
    QCOMPARE(shown.Settings.DialogTitle, QStringLiteral("Browse..."));
    QCOMPARE(shown.Settings.FileName, QString());
    QCOMPARE(shown.Settings.Filter, QStringLiteral("GIF Files (*.gif)|*.gif"));
    const QStringList chosen{QStringLiteral("Sky.GIF"), QStringLiteral("/home/ann/art/Sky.GIF"),
                             QStringLiteral("/home/ann/art/")};
    // The lambda refers to the state and reads it at each call, so the same comparison serves
    // before and after the cancelled dialog.
    const auto results = [&] {
        return QStringList{files.LastBrowse.Name, files.LastBrowse.Path, files.LastBrowse.Folder};
    };
    QCOMPARE(results(), chosen);

    // Cancelling keeps the previous choice in all three fields and does not empty them.
    BrowseForFile(files, platform); // cancelled
    QCOMPARE(results(), chosen);
}

void tst_FileLogic::stateFolder_data()
{
    // The optional separates a variable that is not set from one that is set to nothing. Both lead
    // to the fallback under the home folder, as does a relative path.
    QTest::addColumn<std::optional<QByteArray>>("stateHome"); // nothing: unset
    QTest::addColumn<QString>("folder");
    const QString fallback = QStringLiteral("/home/ann/.local/state/Tessaly");
    QTest::newRow("set") << std::optional<QByteArray>("/srv/state")
                         << QStringLiteral("/srv/state/Tessaly");
    QTest::newRow("unset") << std::optional<QByteArray>() << fallback;
    QTest::newRow("empty") << std::optional<QByteArray>("") << fallback;
    QTest::newRow("relative: ignored") << std::optional<QByteArray>("state") << fallback;
}

void tst_FileLogic::stateFolder()
{
    QFETCH(std::optional<QByteArray>, stateHome);
    QFETCH(QString, folder);
    const QByteArray realHome = qgetenv("HOME");
    const std::optional<QByteArray> realStateHome = qEnvironmentVariableIsSet("XDG_STATE_HOME")
                                                        ? std::optional(qgetenv("XDG_STATE_HOME"))
                                                        : std::nullopt;
    // A failed comparison returns from the test at once, so the guard puts the environment back on
    // every way out. Without it, later tests would run with the invented home folder.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", realHome);
        if (realStateHome)
            qputenv("XDG_STATE_HOME", *realStateHome);
        else
            qunsetenv("XDG_STATE_HOME");
    });
    // The home folder is fixed so that the fallback path is known in advance. It does not have to
    // exist, since only the path is compared.
    qputenv("HOME", "/home/ann");
    if (stateHome)
        qputenv("XDG_STATE_HOME", *stateHome);
    else
        qunsetenv("XDG_STATE_HOME");
    QCOMPARE(StateFolder(), folder);
}

// The folders made are the user's alone; the folder they are made in stays
// as it was.
void tst_FileLogic::privateFolder()
{
    // The mask drops the file type and keeps the permission bits together with set-user, set-group
    // and sticky. The structure starts at zero, so a path that cannot be examined gives 0 and
    // matches none of the expected modes.
    const auto modeOf = [](const QString &path) {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & 07777;
    };
    // Mode 0705 is neither the 0700 of the new folders nor a common default, so any change to the
    // parent would show in the comparison below.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    // Neither level exists yet, so both are made in one call, and 0 reports success. The outer of
    // the two must be private as well, which is checked separately.
    QCOMPARE(MakePrivateFolder(Path(QStringLiteral("state/Tessaly"))), 0);
    QCOMPARE(modeOf(m_dir.path()), mode_t(0705));
    QCOMPARE(modeOf(Path(QStringLiteral("state"))), mode_t(0700));
    QCOMPARE(modeOf(Path(QStringLiteral("state/Tessaly"))), mode_t(0700));
    QVERIFY(FreeBytesIn(Path(QStringLiteral("state/Tessaly/not yet")))); // asks the disk above
    // The folder is loosened to 0704 to show that a second call also works on an existing folder
    // and takes the extra permission away, instead of stopping because the folder is there.
    QFile::setPermissions(Path(QStringLiteral("state/Tessaly")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadOther);
    QCOMPARE(MakePrivateFolder(Path(QStringLiteral("state/Tessaly"))), 0);
    QCOMPARE(modeOf(Path(QStringLiteral("state/Tessaly"))), mode_t(0700));
}

QTEST_GUILESS_MAIN(tst_FileLogic)
#include "tst_filelogic.moc"
