/*
 * Checks which program is started, with which arguments, after which messages and dialogs, when
 * the active document goes to a browser, FTP client, image mapper or print program. Each test
 * scripts the replies by filling the queues in m_os, puts settings in m_store and opens a
 * document, and only then calls a routine on an object from Programs(). The checks then read what
 * m_os recorded, what the store holds and which bytes are on disk. Data rows write paths with a
 * "{dir}" placeholder, so they have to be expanded before they are compared or used.
 */
#include "files/documentnames.h"
#include "program/contextfiles.h"
#include "shell/externalprograms.h"
#include "support/documentcommandtest.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"

#include <QDir>
#include <QTest>

#include <optional>

// The hand-off of the active document to the browsers and the other
// external programs, on memory documents, with a scripted platform that
// records what is started.
class tst_ExternalPrograms : public DocumentCommandTest {
    Q_OBJECT

private:
    // "{dir}" stands for the test's folder.
    QString Expand(QString text) const { return text.replace("{dir}", m_dir.path()); }
    // The list is taken by value, so the loop rewrites a copy and the caller's row data keeps its
    // placeholders.
    QStringList Expand(QStringList texts) const
    {
        for (QString &text : texts)
            text = Expand(text);
        return texts;
    }
    // Builds a new object on every call. Whatever one preview has to remember for the next must
    // therefore live in the context, state or host passed here, which
    // failedPreviewWriteStartsNoBrowser relies on when it calls this repeatedly.
    ExternalPrograms Programs()
    {
        return ExternalPrograms(FileServicesOf(*m_context), m_state->External, *m_host);
    }
    // A document captioned with its path ("untitled" for an unsaved one).
    MemoryDocument &OpenDocument(const QString &caption, const QString &text, bool modified);
    void MakeFile(const QString &path, const QByteArray &bytes) const
    {
        // The class qualifier is needed: this overload hides the inherited one, and an unqualified
        // call would recurse without end. The same holds for Bytes below.
        DocumentCommandTest::MakeFile(Expand(path), bytes);
    }
    QByteArray Bytes(const QString &path) const { return DocumentCommandTest::Bytes(Expand(path)); }
    QString StoredApp(const char *key) const
    {
        return m_store->Get(QStringLiteral("Apps"), QLatin1String(key), QStringLiteral("<none>"));
    }

private slots:
    void init();
    void viewWithBrowser_data();
    void viewWithBrowser();
    void previewCopyNeverReplacesOtherFiles_data();
    void previewCopyNeverReplacesOtherFiles();
    void failedPreviewWriteStartsNoBrowser();
    void enterOnTheReplaceQuestionKeepsTheUsersFile();
    void unwrittenPreviewCopyIsNamedWithItsFolder_data();
    void unwrittenPreviewCopyIsNamedWithItsFolder();
    void otherPrograms_data();
    void otherPrograms();
};

// Qt Test runs this before every data row, so no row sees another's files, queues or settings.
// mkdir returns false for a folder that already exists, so ResetContext has to leave a folder
// without "my pages". The blank in that name puts paths with spaces through the hand-off.
void tst_ExternalPrograms::init()
{
    ResetContext();
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("my pages")));
}

MemoryDocument &tst_ExternalPrograms::OpenDocument(const QString &caption, const QString &text,
                                                   bool modified)
{
    // Slot 1 is in use from the start, as for the start-up document.
    const int slot =
        m_host->OpenDocuments().empty() ? 1 : m_state->Documents.AllocateDocumentSlot();
    // An untitled document takes its caption from the slot, so the first one opened is
    // "Untitled:1", the text the print rows of otherPrograms expect as argument.
    const QString name = caption == "untitled" ? UntitledCaption(slot) : Expand(caption);
    // The cast is unchecked and relies on the test host creating only MemoryDocument windows.
    auto &document = static_cast<MemoryDocument &>(m_host->OpenDocumentWindow(slot, name));
    document.TextEditor.SetText(text);
    // Set after the text, so that the argument decides the flag whatever SetText did to it.
    m_state->Documents.Record(slot).Modified = modified;
    return document;
}

void tst_ExternalPrograms::viewWithBrowser_data()
{
    QTest::addColumn<QString>("caption"); // "untitled", or the document's path
    QTest::addColumn<bool>("modified");
    // QString() and "" are different cases here: the first leaves the key out of the store, the
    // second stores an empty value.
    QTest::addColumn<QString>("storedBrowser");   // null: never stored
    // An empty list means no dialog is expected, while a list holding one "" answers a dialog with
    // cancel.
    QTest::addColumn<QStringList>("chosenFiles"); // the file dialogs' answers in turn
    QTest::addColumn<QString>("program");         // "": nothing starts
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("messages");

    const QString page = "{dir}/my pages/page one.htm";
    const QString preview = "{dir}/my pages/qrlntemp.htm";
    const QString browser = "/usr/bin/firefox";
    const QStringList askBrowser{"Browser statement not found in Windows Registry.\r\n"
                                 "Select the file/path of the browser you wish to use."};

    // The page is never created on disk; for an unchanged document only the path handed over is
    // checked.
    QTest::newRow("unchanged: its own file")
        << page << false << browser << QStringList() << browser << page << QStringList();
    QTest::newRow("changed: the preview copy beside it")
        << page << true << browser << QStringList() << browser << preview << QStringList();
    QTest::newRow("untitled: saved first, then its file")
        << "untitled" << true << browser << QStringList{"{dir}/first.htm"} << browser
        << "{dir}/first.htm"
        << QStringList{"Save the document in order to view it using a browser."};
    QTest::newRow("untitled, save cancelled: nothing starts")
        << "untitled" << true << browser << QStringList{""} << ""
        << "" << QStringList{"Save the document in order to view it using a browser."};
    // Nothing creates the folder "gone", so the path chosen in the dialog cannot be written and a
    // second message follows the save request.
    QTest::newRow("untitled, first save fails: nothing starts")
        << "untitled" << true << browser << QStringList{"{dir}/gone/first.htm"} << ""
        << ""
        << QStringList{"Save the document in order to view it using a browser.",
                       "Read only file.  Use Save As to save the file."};
    // The path with blanks has to arrive as one argument without added quotes.
    QTest::newRow("iexplore.exe, blanks in the path: the plain path")
        << page << false << "/opt/ie/IEXPLORE.EXE" << QStringList() << "/opt/ie/IEXPLORE.EXE"
        << page << QStringList();
    QTest::newRow("netscape.exe in capitals: the path alone")
        << page << false << "/opt/NETSCAPE.EXE" << QStringList() << "/opt/NETSCAPE.EXE" << page
        << QStringList();
    QTest::newRow("never stored: asked for and started")
        << page << false << QString() << QStringList{"/usr/bin/lynx"} << "/usr/bin/lynx" << page
        << askBrowser;
    QTest::newRow("empty: asked for") << page << false << "" << QStringList{"/usr/bin/lynx"}
                                      << "/usr/bin/lynx" << page << askBrowser;
    // The bare drive root counts as no browser chosen, in either case of the letter: this row
    // stores "C:\", the next one "c:\".
    QTest::newRow("C:\\ in capitals: asked for")
        << page << false << "C:\\" << QStringList{"/usr/bin/lynx"} << "/usr/bin/lynx" << page
        << askBrowser;
    QTest::newRow("browser choice cancelled: nothing starts")
        << page << false << "c:\\" << QStringList{""} << ""
        << "" << askBrowser;
}

void tst_ExternalPrograms::viewWithBrowser()
{
    QFETCH(QString, caption);
    QFETCH(bool, modified);
    QFETCH(QString, storedBrowser);
    QFETCH(QStringList, chosenFiles);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QFETCH(QStringList, messages);
    // Storing a null string would create the key and turn the "never stored" row into the "empty"
    // one.
    if (!storedBrowser.isNull())
        m_store->Put(QStringLiteral("Apps"), QStringLiteral("Browser"), storedBrowser);
    for (const QString &file : Expand(chosenFiles))
        m_os->ChosenFiles.enqueue(file);
    MemoryDocument &document = OpenDocument(caption, QStringLiteral("<P>hi</P>"), modified);

    // The pointer to member selects which browser setting is used; this one goes with the
    // "Browser" key under "Apps".
    Programs().ViewWithBrowser(&SettingsValues::Browser);

    // Compared before the early return, so that rows where nothing starts have their messages
    // checked too.
    QCOMPARE(m_os->MessageTexts(), messages);
    if (program.isEmpty()) {
        QVERIFY(m_os->Started.isEmpty());
        return;
    }
    // QCOMPARE leaves the function on a mismatch, so index 0 below is read only when exactly one
    // program was started.
    QCOMPARE(m_os->Started.size(), 1);
    QCOMPARE(m_os->Started[0].Program, program);
    QCOMPARE(m_os->Started[0].Arguments, QStringList{Expand(argument)});
    // The argument differs from the caption when a file was written on the way: the preview copy
    // or the first save. Its content is the text plus a closing line break, "<P>hi</P>" becoming
    // "<P>hi</P>\r\n". An unchanged page is skipped because it has no file to read.
    if (argument != caption || caption == "untitled")
        QCOMPARE(Bytes(argument), QByteArray("<P>hi</P>\r\n"));
    // Picks the rows that had to ask for a browser, since the save request starts with "Save"
    // instead. The cancelled choice has already returned above, so the chosen path must now be in
    // the store.
    if (messages.size() == 1 && messages[0].startsWith("Browser")) {
        QCOMPARE(StoredApp("Browser"), program);
        QCOMPARE(m_os->FileDialogs.last().Settings.DialogTitle,
                 QStringLiteral("Select Browser..."));
        QCOMPARE(m_os->FileDialogs.last().Settings.FilterIndex, 1);
    }
    // Viewing must not mark an unchanged document as modified. Rows that start out modified pass
    // either way.
    QVERIFY(!m_state->Documents.Record(document.Slot()).Modified || modified);
}

void tst_ExternalPrograms::previewCopyNeverReplacesOtherFiles_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("foreignFile"); // null: no qrlntemp.htm before
    QTest::addColumn<bool>("replaceAnswer");
    QTest::addColumn<bool>("browserStarts");
    QTest::addColumn<QByteArray>("previewAfter");

    const QString page = "{dir}/page.htm";
    QTest::newRow("the user's own qrlntemp.htm, kept")
        << page << QByteArray("mine") << false << false << QByteArray("mine");
    QTest::newRow("the user's own qrlntemp.htm, replaced on yes")
        << page << QByteArray("mine") << true << true << QByteArray("new\r\n");
    // Yes is queued here as well, yet the file must keep "saved" and no browser may start: consent
    // does not let the preview overwrite the document's own file.
    QTest::newRow("the document itself is qrlntemp.htm")
        << "{dir}/qrlntemp.htm" << QByteArray("saved") << true << false << QByteArray("saved");
}

void tst_ExternalPrograms::previewCopyNeverReplacesOtherFiles()
{
    QFETCH(QString, caption);
    QFETCH(QByteArray, foreignFile);
    QFETCH(bool, replaceAnswer);
    QFETCH(bool, browserStarts);
    QFETCH(QByteArray, previewAfter);
    m_store->Put(QStringLiteral("Apps"), QStringLiteral("Browser"), QStringLiteral("/bin/b"));
    MakeFile("{dir}/qrlntemp.htm", foreignFile);
    // Queued before the call, because the question is asked and answered while ViewWithBrowser
    // runs.
    m_os->Answers.enqueue(replaceAnswer ? MessageAnswer::Yes : MessageAnswer::No);
    OpenDocument(caption, QStringLiteral("new"), true);

    Programs().ViewWithBrowser(&SettingsValues::Browser);

    // One message is expected in every row, including the one where the document itself has the
    // preview's name.
    QCOMPARE(m_os->Messages.size(), 1);
    QCOMPARE(m_os->Started.size(), browserStarts ? 1 : 0);
    QCOMPARE(Bytes("{dir}/qrlntemp.htm"), previewAfter);
}

// A preview copy this session wrote is replaced at the next preview
// without a question; one it cannot write starts no browser.
void tst_ExternalPrograms::failedPreviewWriteStartsNoBrowser()
{
    m_store->Put(QStringLiteral("Apps"), QStringLiteral("Browser"), QStringLiteral("/bin/b"));
    MemoryDocument &document = OpenDocument("{dir}/page.htm", QStringLiteral("one"), true);
    // No qrlntemp.htm exists yet, so this first copy, holding "one", is written without a
    // question.
    Programs().ViewWithBrowser(&SettingsValues::Browser);
    document.TextEditor.SetText(QStringLiteral("two"));
    // Runs on a new ExternalPrograms object, which must still recognise the existing copy as the
    // session's own and overwrite it with "two" unasked.
    Programs().ViewWithBrowser(&SettingsValues::Browser);
    QVERIFY(m_os->Messages.isEmpty());
    QCOMPARE(m_os->Started.size(), 2);
    QCOMPARE(Bytes("{dir}/qrlntemp.htm"), QByteArray("two\r\n"));

    // A folder that has gone since the document was opened takes no copy.
    document.SetCaption(Expand("{dir}/gone/page.htm"));
    // The new caption moves the preview into a folder that does not exist, while the document
    // still counts as modified and so still needs a copy.
    Programs().ViewWithBrowser(&SettingsValues::Browser);
    QCOMPARE(m_os->Messages.size(), 1);
    // The counts add up over the whole test: still two starts after three calls means that the
    // last one started nothing.
    QCOMPARE(m_os->Started.size(), 2);
}

// The question before a file of the user's is replaced answers No to Enter.
void tst_ExternalPrograms::enterOnTheReplaceQuestionKeepsTheUsersFile()
{
    m_store->Put(QStringLiteral("Apps"), QStringLiteral("Browser"), QStringLiteral("/bin/b"));
    MakeFile("{dir}/qrlntemp.htm", "mine");
    OpenDocument("{dir}/page.htm", QStringLiteral("new"), true);

    // No answer is queued this time, and the checks below expect the same outcome as a No.
    Programs().ViewWithBrowser(&SettingsValues::Browser);

    QCOMPARE(m_os->Messages.size(), 1);
    QCOMPARE(m_os->Messages[0].Buttons, MessageButtons::YesNo);
    // Compared as an optional, so a question without any default button fails as well.
    QCOMPARE(m_os->Messages[0].DefaultButton, std::optional<MessageAnswer>(MessageAnswer::No));
    QVERIFY(m_os->Started.isEmpty());
    QCOMPARE(Bytes("{dir}/qrlntemp.htm"), QByteArray("mine"));
}

void tst_ExternalPrograms::unwrittenPreviewCopyIsNamedWithItsFolder_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("limit"); // the most bytes a file may grow to; 0: no limit
    QTest::addColumn<QString>("message");
    const QString page(11730, QLatin1Char('x'));
    QTest::newRow("its folder has gone")
        << "{dir}/gone/page.htm" << 0
        << "The preview copy \"qrlntemp.htm\" could not be written in {dir}/gone/:\r\n"
           "No such file or directory.";
    // The text has 11730 one-byte characters, so a limit of 8192 bytes stops the write part way.
    // The limit applies to the file's size, hence the system's "File too large" in the message.
    QTest::newRow("the disk is full")
        << "{dir}/my pages/page.htm" << 8192
        << "The preview copy \"qrlntemp.htm\" could not be written in {dir}/my pages/:\r\n"
           "File too large.";
}

// A preview copy that cannot be written is named with its folder, starts
// no browser and leaves nothing behind.
void tst_ExternalPrograms::unwrittenPreviewCopyIsNamedWithItsFolder()
{
    QFETCH(QString, caption);
    QFETCH(int, limit);
    QFETCH(QString, message);
    m_store->Put(QStringLiteral("Apps"), QStringLiteral("Browser"), QStringLiteral("/bin/b"));
    OpenDocument(caption, QString(11730, QLatin1Char('x')), true);
    const QString folder = Expand(QStringLiteral("{dir}/my pages"));
    {
        // The inner block destroys the limit before the checks run, so it covers the preview call
        // alone. With a limit of 0 the optional stays empty and no limit is set up.
        std::optional<FileSizeLimit> full;
        if (limit > 0)
            full.emplace(limit);
        Programs().ViewWithBrowser(&SettingsValues::Browser);
    }
    QCOMPARE(m_os->MessageTexts(), QStringList{Expand(message)});
    QCOMPARE(m_os->Messages[0].Icon, MessageIcon::Warning);
    QVERIFY(m_os->Started.isEmpty());
    // With the size limit, this shows that the partly written copy was removed. In the other row
    // the copy was aimed at "gone", and "my pages" must simply have stayed empty.
    QCOMPARE(FilesIn(folder), QStringList());
}

void tst_ExternalPrograms::otherPrograms_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // null: never stored
    QTest::addColumn<QString>("chosen"); // the file dialog's answer, "" cancels
    QTest::addColumn<QString>("caption");
    // Null and "" differ here too: the empty FTP client row expects one start with an empty
    // program name.
    QTest::addColumn<QString>("program"); // null: nothing starts
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title"); // the program dialog's title, "" when not asked

    QTest::newRow("FTP client configured") << "ftp"
                                           << "FTPClient"
                                           << "/usr/bin/gftp"
                                           << ""
                                           << "untitled"
                                           << "/usr/bin/gftp" << QStringList() << "";
    QTest::newRow("FTP client empty: started as is") << "ftp"
                                                     << "FTPClient"
                                                     << ""
                                                     << ""
                                                     << "untitled"
                                                     << "" << QStringList() << "";
    QTest::newRow("FTP client never stored: asked, stored, started")
        << "ftp"
        << "FTPClient" << QString() << "/usr/bin/ftp"
        << "untitled"
        << "/usr/bin/ftp" << QStringList() << "Select FTP Client...";
    // "c:\" counts as not configured, so the dialog appears; after the cancel the store must still
    // hold "c:\".
    QTest::newRow("image mapper choice cancelled")
        << "mapper"
        << "ImageMapper"
        << "c:\\"
        << ""
        << "untitled" << QString() << QStringList() << "Select Image Mapper...";
    // The path goes over as a single argument despite its blank, and as in the browser rows the
    // file itself is never created.
    QTest::newRow("print program gets the saved file")
        << "print"
        << "PrinterProgram"
        << "/usr/bin/lp"
        << ""
        << "{dir}/a page.htm"
        << "/usr/bin/lp" << QStringList{"{dir}/a page.htm"} << "";
    QTest::newRow("print program gets Untitled:1")
        << "print"
        << "PrinterProgram"
        << "/usr/bin/lp"
        << ""
        << "untitled"
        << "/usr/bin/lp" << QStringList{"Untitled:1"} << "";
    // An empty print program leads to the dialog, unlike the empty FTP client above, which is
    // started as it is.
    QTest::newRow("print program empty: asked")
        << "print"
        << "PrinterProgram"
        << ""
        << "/usr/bin/lpr"
        << "untitled"
        << "/usr/bin/lpr" << QStringList{"Untitled:1"} << "Select Program used to Print...";
}

void tst_ExternalPrograms::otherPrograms()
{
    QFETCH(QString, routine);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(QString, caption);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    if (!stored.isNull())
        m_store->Put(QStringLiteral("Apps"), key, stored);
    // Queued for every row, even those that expect no dialog; there the answer stays unused and
    // the dialog count below must be 0.
    m_os->ChosenFiles.enqueue(chosen);
    OpenDocument(caption, QStringLiteral("text"), false);

    ExternalPrograms programs = Programs();
    // Any routine name other than "ftp" and "mapper" ends up at the print program, so a misspelt
    // name in a new row would go unnoticed here.
    if (routine == "ftp")
        programs.RunFtpClient();
    else if (routine == "mapper")
        programs.RunImageMapper();
    else
        programs.RunPrintProgram();

    QCOMPARE(m_os->Started.size(), program.isNull() ? 0 : 1);
    if (!program.isNull()) {
        QCOMPARE(m_os->Started[0].Program, program);
        QCOMPARE(m_os->Started[0].Arguments, Expand(arguments));
    }
    QCOMPARE(m_os->FileDialogs.size(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(m_os->FileDialogs[0].Settings.DialogTitle, title);
        QCOMPARE(m_os->FileDialogs[0].Settings.FilterIndex, 1);
        // The dialog comes with exactly one message. Rows without a dialog leave their messages
        // unchecked.
        QCOMPARE(m_os->Messages.size(), 1);
        // A choice replaces the stored value and a cancel keeps it: "/usr/bin/ftp" is stored where
        // nothing was before, while the cancelled mapper row keeps "c:\".
        const QString expectedStore = chosen.isEmpty() ? stored : chosen;
        QCOMPARE(m_store->Get(QStringLiteral("Apps"), key, QStringLiteral("<none>")),
                 expectedStore.isNull() ? QStringLiteral("<none>") : expectedStore);
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ExternalPrograms)
#include "tst_externalprograms.moc"
