#include "search/globalreplace.h"
#include "search/replacebackup.h"
#include "search/replacemanifest.h"
#include "search/searchstate.h"
#include "search/undoreplace.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"
#include "support/foldertest.h"
#include "support/scriptedplatform.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

namespace {
// Pages of the fixture folder: their bytes before any run, each holding
// "old" in its own way.
const QList<QPair<QString, QByteArray>> Pages = {
    {QStringLiteral("crlf.htm"), "<P>old</P>\r\n<P>Old</P>\r\n"},
    {QStringLiteral("bare.htm"), "<P>old"}, // no final line end: the run adds one
    {QStringLiteral("utf8.htm"), "<P>\xc3\xa9t\xc3\xa9 old</P>\r\n"},
    {QStringLiteral("latin1.htm"), "<P>\xe9t\xe9 old</P>\r\n"},
};

mode_t ModeOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}
} // namespace

// A folder of pages, a state folder of the test's own, and the runs and
// undos between them: what Undo Last Replace restores, what it leaves
// alone and says so, and the backup that a full disk or a failed write
// keeps from the run.
class tst_UndoReplace : public FolderTest {
    Q_OBJECT

private:
    QString StateFolder() const { return m_state.filePath(QStringLiteral("Tessaly")); }
    void MakePages() const
    {
        for (const auto &[name, bytes] : Pages)
            MakeFile(name, bytes);
    }
    QStringList PageNames() const
    {
        QStringList names;
        for (const auto &page : Pages)
            names.append(page.first);
        return names;
    }
    GlobalReplaceResult Replace(const QStringList &names, ScriptedPlatform &platform,
                                const GlobalReplaceProgress &progress = {}) const
    {
        SearchState search;
        return RunGlobalReplace(search, platform, GlobalReplacePaths(m_dir.path(), names),
                                QStringLiteral("old"), QStringLiteral("new"), false, progress,
                                &m_place);
    }
    GlobalReplaceResult Replace(const QStringList &names) const
    {
        ScriptedPlatform platform;
        return Replace(names, platform);
    }
    UndoReplaceResult Undo() const
    {
        ScriptedPlatform platform;
        return UndoLastReplace(platform, StateFolder());
    }
    // The names in the state folder besides the manifest: the originals.
    QStringList OriginalsFiles() const
    {
        QStringList files = FilesIn(StateFolder());
        files.removeAll(QStringLiteral("last-replace.json"));
        return files;
    }

    QTemporaryDir m_state;
    ReplaceBackupPlace m_place{StateFolder()};

private slots:
    void init() { EmptyFolder(); }
    void cleanup() { RemoveReplaceBackup(StateFolder()); }
    void undoRestoresEveryFileByteForByte();
    void filesChangedOrDeletedSinceAreListedAndKept();
    void filesFoundAsBefore_data();
    void filesFoundAsBefore();
    void failedBackupWriteChangesNothing();
    void noRoomForTheBackupAsksFirst_data();
    void noRoomForTheBackupAsksFirst();
    void cancelWhileBackingUpChangesNothing();
    void fileChangedDuringTheRunIsLeftAlone();
    void laterRunReplacesTheBackup();
    void nothingToUndo();
};

// Every way a page is written (line ends added, encodings, a link, its own
// permissions) is taken back exactly; the backup is private and gone after.
void tst_UndoReplace::undoRestoresEveryFileByteForByte()
{
    MakePages();
    MakeFile(QStringLiteral("target.htm"), "<P>old target</P>");
    QVERIFY(QFile::link(Path(QStringLiteral("target.htm")), Path(QStringLiteral("link.htm"))));
    QVERIFY(QFile::setPermissions(Path(QStringLiteral("crlf.htm")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QStringList names = PageNames();
    names << QStringLiteral("link.htm") << QStringLiteral("missing.htm");

    const GlobalReplaceResult result = Replace(names);
    QCOMPARE(result.Changed, 5);
    QCOMPARE(result.Failures.size(), 1);
    QCOMPARE(Bytes(QStringLiteral("bare.htm")), QByteArray("<P>new\r\n"));
    QVERIFY(HasReplaceToUndo(StateFolder()));
    QCOMPARE(ModeOf(StateFolder()), mode_t(0700));
    QCOMPARE(ModeOf(StateFolder() + QStringLiteral("/last-replace.json")), mode_t(0600));
    QCOMPARE(OriginalsFiles().size(), 1);
    QCOMPARE(ModeOf(StateFolder() + QLatin1Char('/') + OriginalsFiles().first()), mode_t(0600));

    const UndoReplaceResult undone = Undo();
    QCOMPARE(UndoReplaceReport(undone), QStringLiteral("Files restored: 5 of 5."));
    for (const auto &[name, bytes] : Pages)
        QCOMPARE(Bytes(name), bytes);
    QCOMPARE(Bytes(QStringLiteral("target.htm")), QByteArray("<P>old target</P>"));
    QVERIFY(QFileInfo(Path(QStringLiteral("link.htm"))).isSymLink());
    QCOMPARE(ModeOf(Path(QStringLiteral("crlf.htm"))), mode_t(0640));
    QCOMPARE(FilesIn(m_dir.path()).size(), 6); // no temporary file left beside them
    QVERIFY(!HasReplaceToUndo(StateFolder()));
    QVERIFY(FilesIn(StateFolder()).isEmpty());
}

// A page edited or deleted after the run keeps what the user made of it;
// the backup keeps those pages, so an edit undone by hand can still be
// restored by a second Undo.
void tst_UndoReplace::filesChangedOrDeletedSinceAreListedAndKept()
{
    MakePages();
    Replace(PageNames());
    const QByteArray written = Bytes(QStringLiteral("utf8.htm"));
    MakeFile(QStringLiteral("utf8.htm"), "<P>edited by hand</P>");
    QVERIFY(QFile::remove(Path(QStringLiteral("latin1.htm"))));

    const UndoReplaceResult undone = Undo();
    QCOMPARE(UndoReplaceReport(undone),
             QStringLiteral("Files restored: 2 of 4.\r\nThese files were left as they are:\r\n") +
                 Path(QStringLiteral("utf8.htm")) +
                 QStringLiteral(" (changed since the replace)\r\n") +
                 Path(QStringLiteral("latin1.htm")) +
                 QStringLiteral(" (deleted since the replace)\r\nTheir backup is kept until the "
                                "next Global Replace: once such a file holds the replaced text "
                                "again, Undo Last Replace restores it."));
    QCOMPARE(Bytes(QStringLiteral("crlf.htm")), Pages[0].second);
    QCOMPARE(Bytes(QStringLiteral("bare.htm")), Pages[1].second);
    QCOMPARE(Bytes(QStringLiteral("utf8.htm")), QByteArray("<P>edited by hand</P>"));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("latin1.htm"))));
    QVERIFY(HasReplaceToUndo(StateFolder()));

    MakeFile(QStringLiteral("utf8.htm"), written);
    QCOMPARE(UndoReplaceReport(Undo()),
             QStringLiteral("Files restored: 1 of 2.\r\nThese files were left as they are:\r\n") +
                 Path(QStringLiteral("latin1.htm")) +
                 QStringLiteral(" (deleted since the replace)\r\nTheir backup is kept until the "
                                "next Global Replace: once such a file holds the replaced text "
                                "again, Undo Last Replace restores it."));
    QCOMPARE(Bytes(QStringLiteral("utf8.htm")), Pages[2].second);
}

void tst_UndoReplace::filesFoundAsBefore_data()
{
    QTest::addColumn<bool>("runFinished");
    QTest::addColumn<QString>("report");
    QTest::newRow("put back by the user after the run")
        << true
        << "Files restored: 1 of 2.\r\nThese files were left as they are:\r\n" +
               Path(QStringLiteral("bare.htm")) + " (already as it was before the replace)";
    // A manifest still in its first state: the run stopped before its end
    // (the program was killed) and never reached the second file.
    QTest::newRow("not reached by a run that stopped") << false << "Files restored: 1 of 1.";
}

// A file that holds its old bytes again needs nothing; only a run that ended
// counts it as one of its changes.
void tst_UndoReplace::filesFoundAsBefore()
{
    QFETCH(bool, runFinished);
    QFETCH(QString, report);
    MakePages();
    const QStringList names = PageNames().mid(0, 2);
    Replace(names);
    if (!runFinished) {
        std::optional<ReplaceManifest> manifest = ReadReplaceManifest(StateFolder());
        QVERIFY(manifest);
        manifest->State = ReplaceRunState::Replacing;
        QVERIFY(WriteReplaceManifest(StateFolder(), *manifest).Written);
    }
    MakeFile(QStringLiteral("bare.htm"), Pages[1].second);

    QCOMPARE(UndoReplaceReport(Undo()), report);
    QCOMPARE(Bytes(QStringLiteral("crlf.htm")), Pages[0].second);
    QCOMPARE(Bytes(QStringLiteral("bare.htm")), Pages[1].second);
    QVERIFY(!HasReplaceToUndo(StateFolder()));
}

// The backup does not fit in what the disk lets the program write: the run
// stops before it changes a page and says why, and the last run's backup
// is still there to undo.
void tst_UndoReplace::failedBackupWriteChangesNothing()
{
    MakeFile(QStringLiteral("earlier.htm"), "old");
    Replace({QStringLiteral("earlier.htm")});
    const QByteArray page = "<P>old</P>" + QByteArray(3000, 'x');
    const QStringList names = {"one.htm", "two.htm", "three.htm", "four.htm"};
    for (const QString &name : names)
        MakeFile(name, page);

    GlobalReplaceResult result;
    {
        FileSizeLimit full(8192); // each page fits, their backup does not
        result = Replace(names);
    }
    QCOMPARE(result.Changed, 0);
    QCOMPARE(GlobalReplaceReport(result),
             QStringLiteral("No file was changed: the backup for Undo Last Replace could not be "
                            "written in %1 (%2).")
                 .arg(StateFolder(), qt_error_string(EFBIG)));
    for (const QString &name : names)
        QCOMPARE(Bytes(name), page);
    QCOMPARE(OriginalsFiles().size(), 1);

    QCOMPARE(UndoReplaceReport(Undo()), QStringLiteral("Files restored: 1 of 1."));
    QCOMPARE(Bytes(QStringLiteral("earlier.htm")), QByteArray("old"));
}

void tst_UndoReplace::noRoomForTheBackupAsksFirst_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("no: nothing is done") << MessageAnswer::No;
    QTest::newRow("yes: replaced, with nothing to undo") << MessageAnswer::Yes;
}

void tst_UndoReplace::noRoomForTheBackupAsksFirst()
{
    QFETCH(MessageAnswer, answer);
    MakeFile(QStringLiteral("earlier.htm"), "old");
    Replace({QStringLiteral("earlier.htm")});
    MakeFile(QStringLiteral("page.htm"), "old" + QByteArray(3000, ' '));
    m_place.FreeBytes = [](const QString &) { return qint64(1024); };
    const auto roomAgain = qScopeGuard([this] { m_place = ReplaceBackupPlace{StateFolder()}; });

    ScriptedPlatform platform;
    platform.Answers.enqueue(answer);
    const GlobalReplaceResult result = Replace({QStringLiteral("page.htm")}, platform);
    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Text,
             QStringLiteral("There may not be room for the backup that lets Undo Last Replace "
                            "take this replace back: the chosen files take 3 KB, and the disk "
                            "that holds %1 has only 1 KB free.\r\nReplace without a backup? "
                            "This replace could then not be undone.")
                 .arg(StateFolder()));
    QCOMPARE(platform.Messages[0].Buttons, MessageButtons::YesNo);
    QCOMPARE(platform.Messages[0].DefaultButton, std::optional(MessageAnswer::No));
    const bool replaced = answer == MessageAnswer::Yes;
    QCOMPARE(result.Declined, !replaced);
    QCOMPARE(GlobalReplaceReport(result).isEmpty(), !replaced);
    QCOMPARE(Bytes(QStringLiteral("page.htm")).left(3), QByteArray(replaced ? "new" : "old"));
    // Yes leaves no backup: the earlier one would undo a run that is not the last.
    QCOMPARE(HasReplaceToUndo(StateFolder()), !replaced);
}

// Cancel while the backup is written: no page changed, no new backup, the
// earlier one kept. The bar counts the backup's steps as well.
void tst_UndoReplace::cancelWhileBackingUpChangesNothing()
{
    MakeFile(QStringLiteral("earlier.htm"), "old");
    Replace({QStringLiteral("earlier.htm")});
    MakePages();
    QList<QPair<int, int>> asked;
    const auto cancelAtOnce = [&](int done, int total) {
        asked.append({done, total});
        return false;
    };
    ScriptedPlatform platform;
    const GlobalReplaceResult result = Replace(PageNames(), platform, cancelAtOnce);
    QCOMPARE(asked, (QList<QPair<int, int>>{{1, 8}}));
    QVERIFY(result.Cancelled);
    QCOMPARE(result.Changed, 0);
    for (const auto &[name, bytes] : Pages)
        QCOMPARE(Bytes(name), bytes);
    QCOMPARE(OriginalsFiles().size(), 1);
    QCOMPARE(UndoReplaceReport(Undo()), QStringLiteral("Files restored: 1 of 1."));
}

// A page saved by someone else after its backup was taken keeps their
// bytes and is not in the backup.
void tst_UndoReplace::fileChangedDuringTheRunIsLeftAlone()
{
    MakePages();
    const auto editFirstPage = [&](int done, int) {
        if (done == 1)
            MakeFile(QStringLiteral("crlf.htm"), "<P>saved meanwhile, old</P>");
        return true;
    };
    ScriptedPlatform platform;
    const GlobalReplaceResult result = Replace(PageNames(), platform, editFirstPage);
    QCOMPARE(result.Changed, 3);
    QCOMPARE(result.Failures.size(), 1);
    QCOMPARE(result.Failures[0].Path, Path(QStringLiteral("crlf.htm")));
    QCOMPARE(result.Failures[0].Reason, QStringLiteral("changed while the replace ran"));
    QCOMPARE(Bytes(QStringLiteral("crlf.htm")), QByteArray("<P>saved meanwhile, old</P>"));
    QCOMPARE(ReadReplaceManifest(StateFolder())->Files.size(), 3);
    QCOMPARE(UndoReplaceReport(Undo()), QStringLiteral("Files restored: 3 of 3."));
}

// Only the last run can be undone; the first run's originals are gone.
void tst_UndoReplace::laterRunReplacesTheBackup()
{
    MakePages();
    Replace({QStringLiteral("crlf.htm")});
    const QByteArray afterFirstRun = Bytes(QStringLiteral("crlf.htm"));
    Replace({QStringLiteral("bare.htm"), QStringLiteral("utf8.htm")});
    QCOMPARE(OriginalsFiles().size(), 1);
    QCOMPARE(UndoReplaceReport(Undo()), QStringLiteral("Files restored: 2 of 2."));
    QCOMPARE(Bytes(QStringLiteral("crlf.htm")), afterFirstRun);
    QCOMPARE(Bytes(QStringLiteral("bare.htm")), Pages[1].second);
    QCOMPARE(Bytes(QStringLiteral("utf8.htm")), Pages[2].second);
}

// No run yet, or a run that found nothing to replace: nothing to undo.
void tst_UndoReplace::nothingToUndo()
{
    QVERIFY(!HasReplaceToUndo(StateFolder()));
    MakeFile(QStringLiteral("plain.htm"), "nothing to find");
    QCOMPARE(Replace({QStringLiteral("plain.htm")}).Changed, 0);
    QVERIFY(!HasReplaceToUndo(StateFolder()));
    QVERIFY(OriginalsFiles().isEmpty());
    const UndoReplaceResult undone = Undo();
    QVERIFY(!undone.Found);
    QCOMPARE(UndoReplaceReport(undone), QStringLiteral("There is no Global Replace to undo."));
}

QTEST_GUILESS_MAIN(tst_UndoReplace)
#include "tst_undoreplace.moc"
