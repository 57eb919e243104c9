/*
 * Runs the open, insert, save, close, new-page and start-up commands on in-memory documents and
 * real files, then checks the messages shown, the bytes on disk, the captions and the modified
 * flags. A test queues file names and message answers on the scripted platform before the command
 * that will take them. Files() and Pages() build new objects at each call, so what one command
 * leaves for the next lives in the shared state, the host and the documents. The modified flag is
 * kept in the state's document table under the document's slot, and tests raise it there by hand
 * after setting a text.
 */
#include "files/documentfiles.h"
#include "files/filemessages.h"
#include "files/newpages.h"
#include "menus/menulevels.h"
#include "menus/usermenus.h"
#include "pages/skeletons.h"
#include "program/contextfiles.h"
#include "support/documentcommandtest.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"
#include "support/ordinaryuser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

// The open, save, close and new-page sequences on memory documents in a
// scripted host, with the dialogs answered by the scripted platform.
class tst_DocumentSequences : public DocumentCommandTest {
    Q_OBJECT

private:
    // What the page properties form saw when it was asked.
    QList<int> m_pageModesAsked;
    // The answer to the start-up question of new page or existing page. The form reads it when the
    // question is asked, so a test may set it at any point before the command runs.
    bool m_chooseNewPage = true;

    // Each call gives a separate object over the same context and host, so a Save finds its
    // document through the host and not through the object that opened it.
    DocumentFiles Files() { return DocumentFiles(FileServicesOf(*m_context), *m_host); }
    NewPages Pages();
    bool Modified(const Document &document) const
    {
        return m_state->Documents.Record(document.Slot()).Modified;
    }

private slots:
    void init();
    void opening_data();
    void opening();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void saveAsksBeforeOverwritingAChangedFile_data();
    void saveAsksBeforeOverwritingAChangedFile();
    void saveInAFolderThatTakesNoNewFile();
    void failedWriteKeepsFileAndChanges_data();
    void failedWriteKeepsFileAndChanges();
    void saveAsUnixTellsWhenItCannotWrite_data();
    void saveAsUnixTellsWhenItCannotWrite();
    void firstDocumentEnablesToolsAndSlotsAreReused();
    void closeQuestion_data();
    void closeQuestion();
    void saveUntitledAsksForNameAndSaveAsRemembersIt();
    void newPageFromTheDocumentWindow_data();
    void newPageFromTheDocumentWindow();
    void startupDocument_data();
    void startupDocument();
};

// Qt Test calls this before each data row, so flags, queues and settings from one row do not reach
// the next. The font name and size are set here because opening() expects a newly opened document
// to take them from the settings.
void tst_DocumentSequences::init()
{
    ResetContext();
    m_state->Settings.WorkingFontName = QStringLiteral("Courier");
    m_state->Settings.WorkingFontSize = 12;
    m_pageModesAsked.clear();
    m_chooseNewPage = true;
}

// The forms stand in for the two dialogs. Both lambdas hold this test object's pointer, so they
// read and write its fields at the moment they are called. The page mode is noted at the time of
// asking because it is back at 0 once the command ends, and a check afterwards could not see it.
NewPages tst_DocumentSequences::Pages()
{
    NewPageForms forms;
    forms.AskPageProperties = [this] { m_pageModesAsked.append(m_state->Page.NewPageMode); };
    forms.AskStartWithNewPage = [this] { return m_chooseNewPage; };
    return NewPagesOf(*m_context, *m_host, forms);
}

void tst_DocumentSequences::opening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("caption");  // "": no document opens
    QTest::addColumn<QString>("message");
    // The test folder has a different path on each run, so rows write {path} and opening() puts
    // the real path in. This applies to both the caption and the message.
    QTest::newRow("page: captioned with its path")
        << "page.htm" << QByteArray("<P>hi</P>\r\n") << "{path}"
        << "";
    // The number in the caption is the slot. It is 2 here because the fresh table already holds
    // the start-up document in slot 1.
    QTest::newRow("template: untitled in its slot")
        << "page.tsl" << QByteArray("<HTML></HTML>") << "Untitled:2"
        << "";
    QTest::newRow("missing file") << "gone.htm" << QByteArray() << ""
                                  << "Can't open file: {path}";
    // The 32001 bytes are one more than the limit of 32000; the K in the message is not 1024 bytes
    // here, or this file would fit.
    QTest::newRow("one byte over the limit") << "big.htm" << QByteArray(32001, 'x') << ""
                                             << "Tessaly cannot open documents larger than 32K.";
}

void tst_DocumentSequences::opening()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    // Null and empty differ: a null array makes no file, while an empty one that is not null would
    // make a file of no bytes.
    if (!bytes.isNull())
        MakeFile(name, bytes);
    const QString path = Path(name);
    caption.replace(QLatin1String("{path}"), path);
    message.replace(QLatin1String("{path}"), path);

    Document *document = Files().OpenDocumentFile(path);

    QCOMPARE(m_os->MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Each row has either a caption or a message, so an empty caption means that no document may
    // come back. The message is compared first, so a failure shows its text.
    QCOMPARE(document != nullptr, !caption.isEmpty());
    if (!document)
        return;
    QCOMPARE(document->Caption(), caption);
    // Loading keeps the text exactly, line ends included: the page row still ends in one CR LF,
    // and the template, which has no final line end, gains none. A line end is added on saving.
    QCOMPARE(document->DocumentEditor().Text(), QString::fromLatin1(bytes));
    // Filling the editor from the file must not count as a change, or closing a page that was just
    // opened would ask about saving.
    QVERIFY(!Modified(*document));
    QCOMPARE(m_host->Active()->TextEditor.FontName(), QStringLiteral("Courier"));
    QCOMPARE(m_host->Active()->TextEditor.FontSize(), 12);
}

void tst_DocumentSequences::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target"); // "": a pipe of that name; else what the name links to
    // Three commands with two kinds of target give six rows, and the template row makes seven.
    // Each command reads a file by its own route, so each needs the check.
    const QStringList commands = {"Open", "Open UNIX", "Insert File"};
    for (const QString &command : commands) {
        QTest::addRow("%s: a pipe", qPrintable(command)) << command << "pipe.htm"
                                                         << "";
        QTest::addRow("%s: a link to /dev/zero", qPrintable(command)) << command << "zero.htm"
                                                                      << "/dev/zero";
    }
    QTest::newRow("Open: a template that is a pipe") << "Open"
                                                     << "pipe.tsl"
                                                     << "";
}

// A pipe would hold the program up waiting for a writer, and /dev/zero
// would fill its memory: they get a message and are never opened.
void tst_DocumentSequences::onlyRegularFilesAreRead()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, target);
    const QString path = Path(name);
    // Making a pipe or a link fails when the name is taken, and rows share names, so a leftover is
    // removed first. The result is ignored because there may be nothing to remove.
    QFile::remove(path);
    // Mode 0644 lets the owner read the pipe, so a refusal comes from the kind of file and not
    // from its permissions.
    if (target.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else
        QVERIFY(QFile::link(target, path));
    // The active document is where Insert File would put its text. It holds a known text, and the
    // documents are counted after it is made, so both a stray insertion and a stray new document
    // would show.
    Document &active = Pages().NewDocument();
    active.DocumentEditor().SetText(QStringLiteral("kept"));
    const size_t documents = m_host->Documents.size();

    if (command == QLatin1String("Open"))
        QVERIFY(!Files().OpenDocumentFile(path));
    else if (command == QLatin1String("Open UNIX"))
        QVERIFY(!Files().OpenUnixFile(path));
    else {
        // Insert File takes its path from the file dialog, while the two open commands are given
        // it directly.
        m_os->ChosenFiles.enqueue(path);
        Files().InsertFile();
    }
    QCOMPARE(m_os->MessageTexts(), QStringList{NotRegularFileMessage(path)});
    QCOMPARE(m_host->Documents.size(), documents);
    QCOMPARE(active.DocumentEditor().Text(), QStringLiteral("kept"));
}

void tst_DocumentSequences::saveAsksBeforeOverwritingAChangedFile_data()
{
    QTest::addColumn<QByteArray>("onDisk"); // written by another program; null: left alone
    QTest::addColumn<bool>("keepTime");     // the other program kept the old time
    QTest::addColumn<QString>("saveTo");    // "": Save; else Save As to that name
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("expected"); // page.htm afterwards
    const QList<MessageAnswer> no{MessageAnswer::No};
    const QList<MessageAnswer> yes{MessageAnswer::Yes};
    // The null array leaves the file as it was opened, so size and time still match and no
    // question comes up. The saved text gains the final CR LF that "mine" lacks.
    QTest::newRow("unchanged: saved without a question")
        << QByteArray() << false << "" << QList<MessageAnswer>{} << false << QByteArray("mine\r\n");
    QTest::newRow("other size, No keeps the file") << QByteArray("theirs, longer") << false << ""
                                                   << no << true << QByteArray("theirs, longer");
    // The bytes are the same four as before and only the time differs, so the question rests on
    // the file's time and not on a comparison of contents.
    QTest::newRow("same size at another time, No keeps the file")
        << QByteArray("ours") << false << "" << no << true << QByteArray("ours");
    // Here the time is put back and only the size differs, 14 bytes against 4. Together with the
    // row above it shows that either difference is enough to ask.
    QTest::newRow("other size at the same time, No keeps the file")
        << QByteArray("theirs, longer") << true << "" << no << true << QByteArray("theirs, longer");
    QTest::newRow("Yes overwrites")
        << QByteArray("theirs") << false << "" << yes << true << QByteArray("mine\r\n");
    QTest::newRow("Save As to its own path asks too")
        << QByteArray("theirs") << false << "page.htm" << no << true << QByteArray("theirs");
    // The changed page.htm is not the file being written, so there is nothing to ask, and the
    // other program's bytes must still be there afterwards.
    QTest::newRow("Save As elsewhere does not ask")
        << QByteArray("theirs") << false << "other.htm" << QList<MessageAnswer>{} << false
        << QByteArray("theirs");
}

void tst_DocumentSequences::saveAsksBeforeOverwritingAChangedFile()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, keepTime);
    QFETCH(QString, saveTo);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, asked);
    QFETCH(QByteArray, expected);
    const QString path = Path(QStringLiteral("page.htm"));
    MakeFile(QStringLiteral("page.htm"), "ours");
    QFile page(path);
    // A time well in the past, so a later write cannot fall in the same tick.
    const QDateTime opened = QDateTime::currentDateTime().addSecs(-3600);
    // ReadWrite opens the file without emptying it, which WriteOnly would do, and setFileTime
    // needs an open file. The time is set before the document is opened, so it is the time the
    // document knows.
    QVERIFY(page.open(QIODevice::ReadWrite) &&
            page.setFileTime(opened, QFileDevice::FileModificationTime));
    page.close();
    Document *document = Files().OpenDocumentFile(path);
    QVERIFY(document);
    document->DocumentEditor().SetText(QStringLiteral("mine"));
    m_state->Documents.Record(document->Slot()).Modified = true;
    if (!onDisk.isNull()) {
        // Writing the file again moves its time forward by about an hour. With keepTime the old
        // time is put back, which leaves the size as the only sign of the change.
        MakeFile(QStringLiteral("page.htm"), onDisk);
        if (keepTime) {
            QVERIFY(page.open(QIODevice::ReadWrite) &&
                    page.setFileTime(opened, QFileDevice::FileModificationTime));
            page.close();
        }
    }
    for (MessageAnswer answer : answers)
        m_os->Answers.enqueue(answer);

    if (saveTo.isEmpty()) {
        Files().Save();
    } else {
        m_os->ChosenFiles.enqueue(Path(saveTo));
        Files().SaveAs();
    }

    QCOMPARE(m_os->Messages.size(), asked ? 1 : 0);
    if (asked) {
        const ScriptedPlatform::Message &question = m_os->Messages.front();
        QCOMPARE(question.Text,
                 path + QStringLiteral(" has been changed by another program. Overwrite it?"));
        QCOMPARE(question.Buttons, MessageButtons::YesNo);
        QCOMPARE(question.Icon, MessageIcon::Warning);
        QCOMPARE(question.Title, QStringLiteral("Tessaly 97 Shareware"));
    }
    QCOMPARE(Bytes(QStringLiteral("page.htm")), expected);
    // A row with no answers counts as not kept: the save went through without a question. Only the
    // single answer No leaves the document modified and under its old path.
    const bool kept = answers == QList<MessageAnswer>{MessageAnswer::No};
    QCOMPARE(Modified(*document), kept);
    // The conditional takes the whole of "kept or no new name" as its test. With saveTo
    // "other.htm" and no answers, both halves are false and the caption must be the path of
    // other.htm; with "page.htm" and No, the old path stays.
    QCOMPARE(document->Caption(), kept || saveTo.isEmpty() ? path : Path(saveTo));
    QCOMPARE(document->DocumentEditor().Text(), QStringLiteral("mine"));
    if (kept)
        return;
    // What was just written is the file as the document knows it.
    m_os->Messages.clear();
    // No answer is queued for this second save. It passes without a message only if the first save
    // also renewed the size and time that the document remembers.
    Files().Save();
    QVERIFY(m_os->Messages.isEmpty());
}

// A file the user may write, in a folder that takes no new file (so no
// temporary file beside it), is written in place rather than refused.
void tst_DocumentSequences::saveInAFolderThatTakesNoNewFile()
{
    // The test changes permissions on the folder and on its parent, so it uses a temporary folder
    // of its own.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString path = folder + QStringLiteral("/page.htm");
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\r\n");
    }
    const QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions everyoneEnters = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // A temporary folder is open to its owner alone, so the ordinary user could not even reach the
    // page inside. Mode 0755 lets that user pass through.
    QVERIFY(QFile::setPermissions(dir.path(), everyoneReads | everyoneEnters | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(path, everyoneReads | QFile::WriteOwner)); // 0644
    // This comes after the page is created, since mode 0555 takes no new file, not even from the
    // folder's owner. The page itself stays writable for its owner.
    QVERIFY(QFile::setPermissions(folder, everyoneReads | everyoneEnters));  // 0555
    GiveToOrdinaryUser(path);
    GiveToOrdinaryUser(folder);
    Document &document = Pages().NewDocument();
    document.DocumentEditor().SetText(QStringLiteral("new"));
    m_state->Documents.Record(document.Slot()).Modified = true;
    bool written = false;
    {
        // The change of user lasts for this block only. The result is carried out in a variable,
        // so the permissions can be restored and the checks made as the original user.
        AsOrdinaryUser ordinary;
        if (!ordinary.Holds())
            QSKIP(
                "Running as root, and root could not give up its privileges: permissions are moot");
        written = Files().WriteDocumentFile(document, path);
    }
    // Write permission returns before the first check, because a failed check leaves the function
    // and the temporary folder could then not delete its contents.
    QFile::setPermissions(folder, everyoneReads | everyoneEnters | QFile::WriteOwner);
    QVERIFY(m_os->Messages.isEmpty());
    QVERIFY(written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("page.htm")});
    // WriteDocumentFile does more than write: the document was untitled and now carries the path,
    // and its modified flag is cleared.
    QCOMPARE(document.Caption(), path);
    QVERIFY(!Modified(document));
}

void tst_DocumentSequences::failedWriteKeepsFileAndChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("limit");       // the most bytes a file may grow to
    QTest::addColumn<QString>("message"); // "{failure}": the write's own description
    QTest::addColumn<QString>("title");
    const QString failure = QStringLiteral("{failure}");
    const QString program = ProgramTitle;
    // Saving adds CR LF, so 11730 characters become 11732 bytes, well past the 8192 allowed. The
    // write therefore fails part way and not at the start.
    const int page = 11730;
    const int large = 5 * 1024 * 1024;
    const int megabyte = 1024 * 1024;
    // The old file has 12000 bytes, more than the limit allows anyone to write back. Emptying it
    // first and restoring it after the failure could not work, so it must stay untouched until the
    // new bytes are known to fit.
    QTest::newRow("Save, small page over a larger file")
        << "Save" << 12000 << page << 8192 << failure << program;
    QTest::newRow("Save, small page over a smaller file")
        << "Save" << 100 << page << 8192 << failure << program;
    QTest::newRow("Save As, large page")
        << "Save As" << 100 << large << megabyte << failure << program;
    QTest::newRow("closing, Yes to saving") << "close" << 100 << page << 8192 << failure << program;
    // The UNIX export reports a failure with a fixed text and its own title, without the system's
    // reason, so this row has no {failure} to replace.
    QTest::newRow("Save As UNIX") << "Save As UNIX" << 100 << page << 8192 << UnixSaveErrorMessage
                                  << OpenErrorTitle;
}

// A write that runs out of room (a full disk) keeps the file on disk byte
// for byte, leaves no other file beside it, says so, and keeps the
// document as it was: changed, under its own name.
void tst_DocumentSequences::failedWriteKeepsFileAndChanges()
{
    QFETCH(QString, command);
    QFETCH(int, oldSize);
    QFETCH(int, textSize);
    QFETCH(int, limit);
    QFETCH(QString, message);
    QFETCH(QString, title);
    // The page gets a folder to itself, so the file lists taken before and after show any
    // temporary file left beside it.
    QDir(m_dir.path()).mkpath(QStringLiteral("pages"));
    const QString name = QStringLiteral("pages/page.htm");
    const QString path = Path(name);
    const QByteArray old(oldSize, 'o');
    MakeFile(name, old);
    Document *document = Files().OpenDocumentFile(path);
    QVERIFY(document);
    // The text goes straight into the editor, so the limit on opening does not apply and five
    // megabytes are possible. The old file, at 12000 bytes or less, does have to pass that limit.
    document->DocumentEditor().SetText(QString(textSize, QLatin1Char('n')));
    m_state->Documents.Record(document->Slot()).Modified = true;
    // Both the file name and the answer are queued for every command, and each takes what it asks
    // for. Save asks for neither; closing takes the Yes.
    m_os->ChosenFiles.enqueue(path);
    m_os->Answers.enqueue(MessageAnswer::Yes);
    const QStringList filesBefore = FilesIn(Path(QStringLiteral("pages")));
    bool closes = false;
    {
        // The size limit holds inside this block only, so it covers the command and not the checks
        // that follow.
        FileSizeLimit full(limit);
        if (command == QLatin1String("Save"))
            Files().Save();
        else if (command == QLatin1String("Save As"))
            Files().SaveAs();
        else if (command == QLatin1String("Save As UNIX"))
            Files().SaveAsUnix();
        else
            closes = Files().ConfirmClose(*document);
    }
    // EFBIG is the error a write gets when a file would grow past the size limit, so the expected
    // message carries the system's text for it.
    message.replace(QLatin1String("{failure}"), WriteFailedMessage(path, qt_error_string(EFBIG)));
    QVERIFY(!m_os->Messages.isEmpty());
    // The last message is the one compared, because closing first shows its question about saving
    // and the failure comes after it.
    QCOMPARE(m_os->Messages.back().Text, message);
    QCOMPARE(m_os->Messages.back().Icon, MessageIcon::Warning);
    QCOMPARE(m_os->Messages.back().Title, title);
    QVERIFY(!closes);
    QVERIFY(Modified(*document));
    QCOMPARE(document->Caption(), path);
    QCOMPARE(Bytes(name), old);
    QCOMPARE(FilesIn(Path(QStringLiteral("pages"))), filesBefore);
    // A failed Save As must not enter the recent files. A successful one puts its path at index 1,
    // as saveUntitledAsksForNameAndSaveAsRemembersIt shows.
    QVERIFY(m_host->RecentFiles[1].isEmpty());
}

// Both targets fail when the file is to be opened, before any byte is written: one has no parent
// folder, the other is a folder itself.
void tst_DocumentSequences::saveAsUnixTellsWhenItCannotWrite_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("inside a missing folder") << "nowhere/page.htm";
    QTest::newRow("a folder") << "folder";
}

void tst_DocumentSequences::saveAsUnixTellsWhenItCannotWrite()
{
    QFETCH(QString, target);
    QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
    Document &document = Pages().NewDocument();
    document.DocumentEditor().SetText(QStringLiteral("a\r\nb"));
    m_os->ChosenFiles.enqueue(Path(target));
    Files().SaveAsUnix();
    QCOMPARE(m_os->MessageTexts(),
             QStringList{QStringLiteral("Error encountered while trying to open file.")});
    QCOMPARE(m_os->Messages.front().Title, QStringLiteral("Open Error"));
    QCOMPARE(m_os->Messages.front().Icon, MessageIcon::Warning);
    // The export must not create the absent folder to make the path work.
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("nowhere"))));
}

void tst_DocumentSequences::firstDocumentEnablesToolsAndSlotsAreReused()
{
    // The fresh table holds the start-up slot, which is closed here.
    m_state->Documents.Record(1).SlotFree = true;
    MakeFile(QStringLiteral("page.htm"), "x");
    Document *first = Files().OpenDocumentFile(Path(QStringLiteral("page.htm")));
    Document &second = Pages().NewDocument();
    // Two documents are open but the tools were enabled once: it happens when the first document
    // appears, not for each one.
    QCOMPARE(m_host->ToolEnablings, 1);
    QCOMPARE(first->Slot(), 1);
    QCOMPARE(second.Slot(), 2);
    QCOMPARE(second.Caption(), QStringLiteral("Untitled:2"));

    QVERIFY(first->CloseDocument());
    // The lowest free slot is taken again, while the second document keeps slot 2. Because that
    // one stayed open, the tools are not enabled a second time.
    QCOMPARE(Pages().NewDocument().Slot(), 1);
    QCOMPARE(m_host->ToolEnablings, 1);
    // Once no document is open, the next one is a first document again and the count goes from 1
    // to 2.
    QVERIFY(m_host->CloseAllDocuments());
    Pages().NewDocument();
    QCOMPARE(m_host->ToolEnablings, 2);
}

void tst_DocumentSequences::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QString>("saveAs"); // "": the Save As dialog is cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("written");
    const QList<MessageAnswer> yes{MessageAnswer::Yes};
    // The last column is what saved.htm holds afterwards, and "<missing>" means it was never
    // written. The rows that stay unsaved check this as well as the answer about closing.
    QTest::newRow("unchanged: no question")
        << false << QList<MessageAnswer>{} << "" << true << QByteArray("<missing>");
    QTest::newRow("No closes without saving")
        << true << QList<MessageAnswer>{MessageAnswer::No} << "" << true << QByteArray("<missing>");
    QTest::newRow("Cancel keeps it") << true << QList<MessageAnswer>{MessageAnswer::Cancel} << ""
                                     << false << QByteArray("<missing>");
    // Yes alone does not close the document. The save has to succeed, and a cancelled file dialog
    // counts as not saved, so the typed text is kept.
    QTest::newRow("Yes, Save As cancelled keeps it")
        << true << yes << "" << false << QByteArray("<missing>");
    QTest::newRow("Yes, saved closes")
        << true << yes << "saved.htm" << true << QByteArray("typed\r\n");
}

void tst_DocumentSequences::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(QByteArray, written);
    Document &document = Pages().NewDocument();
    document.DocumentEditor().SetText(QStringLiteral("typed"));
    m_state->Documents.Record(document.Slot()).Modified = changed;
    for (MessageAnswer answer : answers)
        m_os->Answers.enqueue(answer);
    // A null name stands for a cancelled dialog. Rows that never reach the dialog leave the entry
    // in the queue, which does no harm.
    m_os->ChosenFiles.enqueue(saveAs.isEmpty() ? QString() : Path(saveAs));

    QCOMPARE(Files().ConfirmClose(document), closes);
    QCOMPARE(m_os->Messages.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(m_os->Messages.front().Buttons, MessageButtons::YesNoCancel);
    QCOMPARE(Bytes(QStringLiteral("saved.htm")), written);
}

void tst_DocumentSequences::saveUntitledAsksForNameAndSaveAsRemembersIt()
{
    Document &document = Pages().NewDocument();
    document.DocumentEditor().SetText(QStringLiteral("one"));
    m_state->Documents.Record(document.Slot()).Modified = true;
    m_os->ChosenFiles.enqueue(Path(QStringLiteral("one.htm")));
    Files().Save();
    QCOMPARE(Bytes(QStringLiteral("one.htm")), QByteArray("one\r\n"));
    QCOMPARE(document.Caption(), Path(QStringLiteral("one.htm")));
    QVERIFY(!Modified(document));
    // Save asked for a name here, yet the recent files stay empty; Save As fills them further
    // down.
    QVERIFY(m_host->RecentFiles[1].isEmpty());

    document.DocumentEditor().SetText(QStringLiteral("two"));
    Files().Save(); // a titled document saves without a dialog
    // The one dialog counted is the first save's. The second save went to the caption's path
    // without asking.
    QCOMPARE(m_os->FileDialogs.size(), 1);
    QCOMPARE(Bytes(QStringLiteral("one.htm")), QByteArray("two\r\n"));

    m_os->ChosenFiles.enqueue(Path(QStringLiteral("two.htm")));
    Files().SaveAs();
    QCOMPARE(m_host->RecentFiles[1], Path(QStringLiteral("two.htm")));
}

// The document window's New asks for the page properties; the frame
// maker's page asks nothing. Both leave the toolbox off.
void tst_DocumentSequences::newPageFromTheDocumentWindow_data()
{
    QTest::addColumn<int>("skeleton");
    QTest::addColumn<QList<int>>("pageModesAsked");
    // The list holds the page mode at each time the form was asked. One entry of 1 means it was
    // asked once, in mode 1; an empty list means it was not asked.
    QTest::newRow("New") << int(Skeleton::NewFromDocumentWindow) << QList<int>{1};
    QTest::newRow("frame maker") << int(Skeleton::FrameMaker) << QList<int>{};
}

void tst_DocumentSequences::newPageFromTheDocumentWindow()
{
    QFETCH(int, skeleton);
    QFETCH(QList<int>, pageModesAsked);
    const Skeleton kind = Skeleton(skeleton);
    m_state->Settings.UserLevel = QStringLiteral("beginner");
    MemoryDocument &previous = static_cast<MemoryDocument &>(Pages().NewDocument());
    // The toolbox is switched on in both places, the menu check of the previous document and the
    // shared state. Otherwise the checks that it is off would pass without the command doing
    // anything.
    previous.SetMenuItemChecked(QStringLiteral("mnuToolbox"), true);
    m_state->Shell.ToolboxShown = 1;

    if (kind == Skeleton::FrameMaker)
        Pages().NewFramesetPage();
    else
        Pages().NewPage(kind);

    MemoryDocument *page = m_host->Active();
    QCOMPARE(m_pageModesAsked, pageModesAsked);
    // The mode is 1 only while the form is asked. Left at 1, it would still be there for the next
    // command that reads it.
    QCOMPARE(m_state->Page.NewPageMode, 0);
    QVERIFY(previous.CheckedItems.isEmpty());
    QCOMPARE(m_state->Shell.ToolboxShown, 0);
    // Slot 1 belongs to the start-up document and slot 2 to the previous one made above, so the
    // new page gets 3.
    QCOMPARE(page->Caption(), QStringLiteral("Untitled:3"));
    QCOMPARE(m_state->Shell.NewDocumentSlot, 3);
    const QString text = PageSkeleton(kind, m_state->Page, m_os->Now());
    QCOMPARE(page->TextEditor.Text(), text);
    // The caret is given as a distance from the end of the text. In a skeleton of 200 characters
    // with a distance of 30, the selection would start at 170.
    QCOMPARE(page->TextEditor.SelStart(), int(text.size()) - SkeletonCaretFromEnd(kind));
    QVERIFY(!Modified(*page));
    QCOMPARE(page->HiddenItems, BeginnerHiddenItems());
}

void tst_DocumentSequences::startupDocument_data()
{
    QTest::addColumn<QString>("startBox");
    QTest::addColumn<bool>("chooseNewPage");
    QTest::addColumn<int>("pageQuestions");
    QTest::addColumn<int>("fileDialogs");
    QTest::addColumn<int>("skeleton"); // -1: an empty document
    QTest::newRow("chooser off: the default page")
        << "off" << true << 0 << 0 << int(Skeleton::StartupDefault);
    QTest::newRow("chooser: a new page") << "on" << true << 1 << 0 << int(Skeleton::StartupNew);
    // No file is queued for the dialog, so nothing is chosen and the start-up document stays
    // empty. That is what -1 in the last column stands for.
    QTest::newRow("chooser: an existing page") << "on" << false << 0 << 1 << -1;
}

void tst_DocumentSequences::startupDocument()
{
    QFETCH(QString, startBox);
    QFETCH(bool, chooseNewPage);
    QFETCH(int, pageQuestions);
    QFETCH(int, fileDialogs);
    QFETCH(int, skeleton);
    m_state->Settings.DocumentStartBox = startBox;
    m_chooseNewPage = chooseNewPage;
    DocumentFiles files = Files();

    Pages().CreateStartupDocument(files);

    MemoryDocument *document = m_host->Active();
    QVERIFY(document);
    // The start-up document takes slot 1, unlike the documents made in the other tests, which find
    // that slot in use and begin at 2.
    QCOMPARE(document->Slot(), 1);
    QCOMPARE(document->Caption(), QStringLiteral("Untitled:1"));
    QCOMPARE(m_pageModesAsked.size(), pageQuestions);
    QCOMPARE(m_os->FileDialogs.size(), fileDialogs);
    // A negative number is not a skeleton, so it is tested before the cast.
    const QString expected =
        skeleton < 0 ? QString() : PageSkeleton(Skeleton(skeleton), m_state->Page, m_os->Now());
    QCOMPARE(document->TextEditor.Text(), expected);
    QVERIFY(!Modified(*document));
}

// This main makes an application object without a display. That is enough because the dialogs are
// scripted and the documents live in memory.
QTEST_GUILESS_MAIN(tst_DocumentSequences)
#include "tst_documentsequences.moc"
