/*
 * Runs the global replace over real files, pipes and links in temporary folders, then checks the
 * counts and failures in the result, the bytes left on disk and the messages a scripted platform
 * collected. Limits such as dropped privileges or a capped file size hold only around the run
 * itself, because the setup before it and the checks after it need normal access. The closing
 * message is tested apart from the runs: report() and cancelledReport() fill a GlobalReplaceResult
 * by hand and compare the text made from it. Qt Test calls each slot that has a _data partner once
 * per row of that partner's table.
 */
#include "search/globalreplace.h"
#include "search/searchstate.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"
#include "support/foldertest.h"
#include "support/ordinaryuser.h"
#include "support/scriptedplatform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

// A folder of pages: ones to change, one without matches, one too large,
// one that cannot be read; pipes and devices; files that cannot be written;
// and the one message that ends a run.
class tst_GlobalReplace : public FolderTest {
    Q_OBJECT

private slots:
    void replacesInChosenFilesOnly();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void unwritableFileIsListedAndKept();
    void fullDiskIsListedWithItsReason();
    void cancelLeavesTheFilesNotReachedAlone();
    void report_data();
    void report();
    void cancelledReport_data();
    void cancelledReport();
    void dialogFieldsAreDocumentText();
    void paths();
};

void tst_GlobalReplace::replacesInChosenFilesOnly()
{
    // These 64005 bytes must be refused, while the 64000 bytes of limit.htm (4 + 63996) must still
    // be replaced, so the two files hold the size limit from both sides.
    const QByteArray large = "old " + QByteArray(64001, 'x');
    MakeFile(QStringLiteral("change.htm"), "<P>Old and old</P>");
    MakeFile(QStringLiteral("ends.htm"), "<P>old</P>\r\n");
    MakeFile(QStringLiteral("nomatch.htm"), "<P>nothing here</P>");
    MakeFile(QStringLiteral("limit.htm"), "old " + QByteArray(63996, 'x'));
    MakeFile(QStringLiteral("large.htm"), large);
    // The link's target does not exist. The run has to list the link as a failure, and must not
    // create gone.htm by writing through it.
    QVERIFY(QFile::link(Path(QStringLiteral("gone.htm")), Path(QStringLiteral("broken.htm"))));
    // Taken before the run. A rewrite with the same bytes would not show in the content of
    // nomatch.htm, only in its time.
    const QDateTime untouched = QFileInfo(Path(QStringLiteral("nomatch.htm"))).lastModified();

    const QStringList names = {"broken.htm", "change.htm", "ends.htm",
                               "large.htm",  "limit.htm",  "nomatch.htm"};
    SearchState search;
    ScriptedPlatform platform;
    // No progress callback and no backup place are passed, so this run neither asks whether to go
    // on nor needs a state folder.
    const GlobalReplaceResult result =
        RunGlobalReplace(search, platform, GlobalReplacePaths(m_dir.path(), names),
                         QStringLiteral("old"), QStringLiteral("new"), false);
    QCOMPARE(result.Chosen, 6);
    // The three are change.htm, ends.htm and limit.htm. With the two failures that makes five of
    // six: nomatch.htm counts as neither changed nor failed.
    QCOMPARE(result.Changed, 3);
    QCOMPARE(result.Failures.size(), 2);
    // Failures are expected in the order in which the files were given, so the indexes here depend
    // on the order of names.
    QCOMPARE(result.Failures[0].Path, Path(QStringLiteral("broken.htm")));
    QCOMPARE(result.Failures[0].Reason, QStringLiteral("cannot be opened"));
    QCOMPARE(result.Failures[1].Path, Path(QStringLiteral("large.htm")));
    QCOMPARE(result.Failures[1].Reason, QStringLiteral("larger than 64K"));
    QVERIFY(platform.Messages.isEmpty()); // the failures wait for the one final message
    // Both "Old" and "old" are replaced, so case is ignored here. The page had no final line end
    // and gains CR LF, while ends.htm, which already had one, must not get a second.
    QCOMPARE(Bytes(QStringLiteral("change.htm")), QByteArray("<P>new and new</P>\r\n"));
    QCOMPARE(Bytes(QStringLiteral("ends.htm")), QByteArray("<P>new</P>\r\n"));
    QCOMPARE(Bytes(QStringLiteral("limit.htm")).left(4), QByteArray("new "));
    QCOMPARE(Bytes(QStringLiteral("large.htm")), large);
    QCOMPARE(Bytes(QStringLiteral("nomatch.htm")), QByteArray("<P>nothing here</P>"));
    QCOMPARE(QFileInfo(Path(QStringLiteral("nomatch.htm"))).lastModified(), untouched);
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("gone.htm"))));
    QVERIFY(!platform.Busy);
}

void tst_GlobalReplace::refusesWhatIsNotARegularFile_data()
{
    // The kind does double duty: it selects what the test sets up and, with ".htm" added, names
    // the link, as in "zero.htm".
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a link to a pipe") << "link to fifo";
}

// Opening a pipe would wait for a writer and reading /dev/zero would never
// end: neither is opened at all.
void tst_GlobalReplace::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    const QString fifo = Path(QStringLiteral("pipe.htm"));
    // A pipe left in the folder by an earlier row is used again, since mkfifo fails with EEXIST
    // when the name is taken.
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString path = Path(kind + QStringLiteral(".htm"));
    if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("link to fifo"))
        QVERIFY(QFile::link(fifo, path));
    // In the "fifo" row no link is made and the pipe itself is chosen; the other rows choose the
    // link, so the check has to look at what a link leads to.
    const QString chosen = kind == QLatin1String("fifo") ? fifo : path;

    SearchState search;
    ScriptedPlatform platform;
    const GlobalReplaceResult result = RunGlobalReplace(
        search, platform, {chosen}, QStringLiteral("a"), QStringLiteral("b"), false);
    QCOMPARE(result.Changed, 0);
    QCOMPARE(result.Failures.size(), 1);
    QCOMPARE(result.Failures[0].Reason, QStringLiteral("not a regular file"));
    QVERIFY(platform.Messages.isEmpty());
}

void tst_GlobalReplace::unwritableFileIsListedAndKept()
{
    // A folder of its own, because its permissions are narrowed below and that must not touch the
    // folder the other tests use.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString page = folder + QStringLiteral("/page.htm");
    QVERIFY(QDir().mkpath(folder));
    {
        // The inner scope closes the file, which writes out its buffered bytes before the
        // permissions change and the run reads the page.
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // QTemporaryDir makes its folder for the owner alone. Others need read and execute here, or
    // the ordinary user could not reach the page at all and the run would fail for another reason
    // than the one tested.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::ReadOther));
    // The folder loses its write permission as well as the page, so a new file can neither be
    // created beside the page nor renamed over it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));
    GiveToOrdinaryUser(page);
    GiveToOrdinaryUser(folder);

    SearchState search;
    ScriptedPlatform platform;
    GlobalReplaceResult result;
    {
        // Root passes permission checks whatever the mode bits say, so the run must happen as an
        // ordinary user. When that cannot be had, the test is skipped, as its result would mean
        // nothing.
        AsOrdinaryUser ordinary;
        if (!ordinary.Holds())
            QSKIP(
                "Running as root, and root could not give up its privileges: permissions are moot");
        result = RunGlobalReplace(search, platform, {page}, QStringLiteral("old"),
                                  QStringLiteral("new"), false);
    }
    // Removing the page needs write permission on its folder, so this is given back before
    // QTemporaryDir cleans up, and before the checks, which leave the function when one fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result.Changed, 0);
    QCOMPARE(result.Failures.size(), 1);
    QCOMPARE(result.Failures[0].Path, page);
    QCOMPARE(result.Failures[0].Reason, QStringLiteral("read only"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QVERIFY(platform.Messages.isEmpty());
}

// A file whose new text does not fit on the disk is listed with the
// system's reason and keeps its old text; nothing is left beside it.
void tst_GlobalReplace::fullDiskIsListedWithItsReason()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QByteArray old;
    // Each line is 12 bytes, so the loop stops at 917 lines, or 11004 bytes. "new" is as long as
    // "old", so the new text is just as large and cannot fit in the 8192 bytes allowed below.
    while (old.size() < 11000)
        old += "<P>old</P>\r\n";
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    SearchState search;
    ScriptedPlatform platform;
    GlobalReplaceResult result;
    {
        // Set only after the page is written, since the old text is over the limit too. It stands
        // in for a full disk, which is why the expected reason is EFBIG and not the error for a
        // disk without space.
        FileSizeLimit full(8192);
        result = RunGlobalReplace(search, platform, {page}, QStringLiteral("old"),
                                  QStringLiteral("new"), false);
    }
    QCOMPARE(result.Changed, 0);
    QCOMPARE(result.Failures.size(), 1);
    QCOMPARE(result.Failures[0].Path, page);
    QCOMPARE(result.Failures[0].Reason, qt_error_string(EFBIG));
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // The listing can be exact because this folder belongs to the test alone; a temporary file
    // left by the failed write would show up here.
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("page.htm")});
}

// Asked between files whether to go on, a "no" after the first file stops
// the run there: the first file is completely replaced, the others are as
// they were.
void tst_GlobalReplace::cancelLeavesTheFilesNotReachedAlone()
{
    const QStringList names = {"one.htm", "two.htm", "three.htm"};
    for (const QString &name : names)
        MakeFile(name, "old old");
    QList<QPair<int, int>> asked;
    // Returning false stops the run; each call is recorded so that the number of questions can be
    // checked as well as their values.
    const auto cancelAtOnce = [&](int done, int total) {
        asked.append({done, total});
        return false;
    };
    SearchState search;
    ScriptedPlatform platform;
    const GlobalReplaceResult result =
        RunGlobalReplace(search, platform, GlobalReplacePaths(m_dir.path(), names),
                         QStringLiteral("old"), QStringLiteral("new"), false, cancelAtOnce);
    // One question, after file 1 of 3, and none after the "no". Without a backup place the total
    // is the number of files; a run that also writes a backup counts those steps too.
    QCOMPARE(asked, (QList<QPair<int, int>>{{1, 3}}));
    QVERIFY(result.Cancelled);
    QCOMPARE(result.Done, 1);
    QCOMPARE(result.Changed, 1);
    QCOMPARE(Bytes(QStringLiteral("one.htm")), QByteArray("new new\r\n"));
    QCOMPARE(Bytes(QStringLiteral("two.htm")), QByteArray("old old"));
    QCOMPARE(Bytes(QStringLiteral("three.htm")), QByteArray("old old"));
    QVERIFY(platform.Messages.isEmpty());
    QVERIFY(!platform.Busy);
    QCOMPARE(GlobalReplaceReport(result),
             QStringLiteral("Files changed: 1 of 3.\r\nThe run was cancelled after 1 of 3 files; "
                            "the files after them were left as they were."));
}

void tst_GlobalReplace::report_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("message");
    // The numbers are files chosen, files changed and failures; report() makes up the failures as
    // /w/f1.htm, /w/f2.htm and so on.
    QTest::newRow("no file chosen")
        << 0 << 0 << 0 << "No file was chosen, so no text was replaced.";
    // Without a failure the message gives no counts, even though only one of the three files
    // changed.
    QTest::newRow("every file handled, some without a match")
        << 3 << 1 << 0 << "Text has been replaced in all files.";
    QTest::newRow("one file failed")
        << 3 << 1 << 1
        << "Files changed: 1 of 3.\r\nThese files could not be read or written and were left as "
           "they were:\r\n/w/f1.htm (read only)";
    QTest::newRow("every file failed")
        << 2 << 0 << 2
        << "Files changed: 0 of 2.\r\nThese files could not be read or written and were left as "
           "they were:\r\n/w/f1.htm (read only)\r\n/w/f2.htm (read only)";
    QString many = QStringLiteral("Files changed: 5 of 27.\r\nThese files could not be read or "
                                  "written and were left as they were:");
    // Twenty failures are named in full. The row below has 22, so the last line has to account for
    // 22 - 20 = 2 more.
    for (int n = 1; n <= 20; ++n)
        many += QStringLiteral("\r\n/w/f%1.htm (read only)").arg(n);
    QTest::newRow("more failures than are named") << 27 << 5 << 22 << many + "\r\nand 2 more.";
}

// A cancelled run tells how far it got, then which files failed before.
void tst_GlobalReplace::cancelledReport_data()
{
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("message");
    // Both rows start with this text, so a failure list must follow the cancel sentence and never
    // replace it.
    const QString stopped = QStringLiteral(
        "Files changed: 2 of 9.\r\nThe run was cancelled after 4 of 9 files; the files after "
        "them were left as they were.");
    QTest::newRow("no failure") << 0 << stopped;
    QTest::newRow("one failure") << 1
                                 << stopped + "\r\nThese files could not be read or written and "
                                              "were left as they were:\r\n/w/f1.htm (read only)";
}

void tst_GlobalReplace::cancelledReport()
{
    QFETCH(int, failed);
    QFETCH(QString, message);
    GlobalReplaceResult result;
    result.Chosen = 9;
    result.Changed = 2;
    // Done differs from both Changed and Chosen, so a report that mixed up the three numbers would
    // not match the expected text.
    result.Done = 4;
    result.Cancelled = true;
    for (int n = 1; n <= failed; ++n)
        result.Failures.append({QStringLiteral("/w/f%1.htm").arg(n), QStringLiteral("read only")});
    QCOMPARE(GlobalReplaceReport(result), message);
}

// Which closing message a run gets is decided from its result alone.
void tst_GlobalReplace::report()
{
    QFETCH(int, chosen);
    QFETCH(int, changed);
    QFETCH(int, failed);
    QFETCH(QString, message);
    // Done and Cancelled keep their defaults, and the expected texts hold no sentence about a
    // cancelled run.
    GlobalReplaceResult result;
    result.Chosen = chosen;
    result.Changed = changed;
    for (int n = 1; n <= failed; ++n)
        result.Failures.append({QStringLiteral("/w/f%1.htm").arg(n), QStringLiteral("read only")});
    QCOMPARE(GlobalReplaceReport(result), message);
}

// The dialog's boxes give LF line ends; the files hold CR LF.
void tst_GlobalReplace::dialogFieldsAreDocumentText()
{
    MakeFile(QStringLiteral("lines.htm"), "<P>a\r\nb</P>");
    GlobalReplaceFields fields;
    fields.FindText = QStringLiteral("a\nb");
    fields.Replacement = QStringLiteral("c\nd");
    SearchState search;
    ScriptedPlatform platform;
    const QStringList names = {QStringLiteral("lines.htm"), QStringLiteral("none.htm")};
    // This overload takes the folder, the names and the dialog's fields, and builds the paths
    // itself, as the full path of the failed none.htm shows.
    const GlobalReplaceResult result =
        RunGlobalReplace(search, platform, m_dir.path(), names, fields);
    QCOMPARE(result.Chosen, 2);
    QCOMPARE(result.Changed, 1);
    QCOMPARE(result.Failures.size(), 1);
    QCOMPARE(result.Failures[0].Path, Path(QStringLiteral("none.htm")));
    QCOMPARE(result.Failures[0].Reason, QStringLiteral("cannot be opened"));
    // Both fields had to be converted: "a\nb" would not have matched the file's CR LF, and an
    // unconverted replacement would have left a bare LF between c and d.
    QCOMPARE(Bytes(QStringLiteral("lines.htm")), QByteArray("<P>c\r\nd</P>\r\n"));
    QVERIFY(platform.Messages.isEmpty());
}

void tst_GlobalReplace::paths()
{
    // The root already ends in a slash, so joining must not add another and give "//a.htm".
    QCOMPARE(GlobalReplacePaths(QStringLiteral("/"), {QStringLiteral("a.htm")}),
             QStringList{"/a.htm"});
    QCOMPARE(GlobalReplacePaths(QStringLiteral("/w"),
                                {QStringLiteral("a.htm"), QStringLiteral("b.htm")}),
             (QStringList{"/w/a.htm", "/w/b.htm"}));
    QStringList many;
    for (int n = 0; n < 600; ++n)
        many.append(QStringLiteral("p%1.htm").arg(n));
    QCOMPARE(GlobalReplacePaths(QStringLiteral("/w"), many).size(), 600); // no cap at 501
}

QTEST_GUILESS_MAIN(tst_GlobalReplace)
#include "tst_globalreplace.moc"
