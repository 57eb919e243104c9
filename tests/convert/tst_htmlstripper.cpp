/*
 * Drives the HTML Stripper command, StripActiveDocument, on documents held in memory, with a
 * scripted platform that supplies the chosen file and the answers and records dialogs and
 * messages. A test opens a page, queues what the user would choose, runs the command, and then
 * looks at the file on disk, the open documents and the messages. Choices and answers must be
 * queued before the command runs, because it asks for them on the way. The cases cover success,
 * cancelling, refusal, failed writes and the encoding of the result.
 */
#include "convert/htmlstripper.h"
#include "core/document.h"
#include "core/editor.h"
#include "files/documentslots.h"
#include "program/contextfiles.h"
#include "support/documentcommandtest.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"

#include <QDir>
#include <QTest>

namespace {
const QString Page = QStringLiteral("<HTML><BODY>Espa&ntilde;a<BR>End</BODY></HTML>");
// The entity comes out as the single Latin-1 byte F1 and the BR as a CRLF. The literal is split
// after the escape because a hex escape takes as many hex digits as follow, and the "a" would be
// read as one.
const QByteArray StrippedPage = QByteArray("Espa\xF1"
                                           "a\r\nEnd\r\n\r\n");
const QByteArray OldBytes = QByteArray("old file\r\n");
} // namespace

// The data table has columns of these two enums, and Qt Test stores and fetches column values
// through their metatypes.
Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(MessageButtons)

// The HTML Stripper command on memory documents: the file it asks for, what
// it writes there, and what it says.
class tst_HtmlStripper : public DocumentCommandTest {
    Q_OBJECT

private:
    Document &OpenPage(const QString &caption);

private slots:
    void init();
    void cleanup();
    void asksForTheFile();
    void outcomes_data();
    void outcomes();
    void yesOpensTheStrippedFile();
    void fullDiskKeepsTheOldFile();
    void utf8PageKeepsItsCharacters();
};

// Qt Test calls init and cleanup around each row of a data-driven test, so documents, queued
// answers and recorded messages do not carry over from one row to the next.
void tst_HtmlStripper::init()
{
    ResetContext();
}

void tst_HtmlStripper::cleanup()
{
    ReleaseContext();
}

// A document with the page, captioned with its file or "Untitled:" and its slot.
Document &tst_HtmlStripper::OpenPage(const QString &caption)
{
    Document &document = OpenUntitledDocument(*m_host, m_state->Documents);
    // An empty caption keeps the one the new untitled document was given, so the page counts as
    // having no file.
    if (!caption.isEmpty())
        document.SetCaption(caption);
    document.DocumentEditor().SetText(Page);
    return document;
}

void tst_HtmlStripper::asksForTheFile()
{
    OpenPage(QString());
    // A file name left from an earlier dialog. The new dialog must open with an empty name, as the
    // last check of this test requires.
    m_state->Files.CommonDialog.FileName = QStringLiteral("/somewhere/page.htm");
    StripActiveDocument(FileServicesOf(*m_context), *m_host);
    // Checked before front() is used, since that needs a list that is not empty.
    QCOMPARE(m_os->FileDialogs.size(), 1);
    const ScriptedPlatform::FileDialog &dialog = m_os->FileDialogs.front();
    QCOMPARE(dialog.Mode, FileDialogMode::Save);
    QCOMPARE(dialog.Settings.DialogTitle, QStringLiteral("Save Stripped File As..."));
    QCOMPARE(dialog.Settings.Filter,
             QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, "
                            "*.html)|*.htm;*.html"));
    QCOMPARE(dialog.Settings.FilterIndex, 2);
    QCOMPARE(dialog.Settings.Flags, FileDialogOverwritePrompt);
    QCOMPARE(dialog.Settings.FileName, QString());
}

void tst_HtmlStripper::outcomes_data()
{
    QTest::addColumn<QString>("caption"); // the document's own file, or "" for an untitled one
    QTest::addColumn<QString>("chosen");  // "" cancels the dialog
    QTest::addColumn<QString>("written"); // the file to look at afterwards
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // "" for none
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    const QString question = StripperDoneQuestion;
    const QString done = QStringLiteral("HTML Stripper");
    const QString own = StripperOwnFileMessage;
    const QString program = ProgramTitle;
    const auto none = MessageIcon::None;
    const auto warning = MessageIcon::Warning;
    const auto yesNo = MessageButtons::YesNo;
    const auto ok = MessageButtons::Ok;
    // What Bytes is expected to give for a file that is not there, so "was not written" can be
    // compared like contents.
    const QByteArray missing("<missing>");
    QTest::newRow("new file") << QString() << "out.txt"
                              << "out.txt" << StrippedPage << question << done << none << yesNo;
    QTest::newRow("existing file replaced")
        << QString() << "old.txt"
        << "old.txt" << StrippedPage << question << done << none << yesNo;
    // Title, icon and buttons are fillers here: the test returns before comparing them when no
    // message is expected.
    QTest::newRow("cancel writes nothing and says nothing")
        << QString() << QString() << "out.txt" << missing << QString() << QString() << none << ok;
    QTest::newRow("the document's own file is refused")
        << "old.txt"
        << "old.txt"
        << "old.txt" << OldBytes << own << program << warning << ok;
    // The same file under another path, so comparing the two names as text would miss it and the
    // document's file would be overwritten.
    QTest::newRow("its own file by another spelling")
        << "old.txt"
        << "sub/../old.txt"
        << "old.txt" << OldBytes << own << program << warning << ok;
    QTest::newRow("another document's file may be replaced")
        << "page.htm"
        << "old.txt"
        << "old.txt" << StrippedPage << question << done << none << yesNo;
    // The folder "nowhere" is not made, so the file cannot be created. The command must report
    // that and must not offer to open the result.
    QTest::newRow("a file that cannot be created")
        << QString() << "nowhere/out.txt"
        << "nowhere/out.txt" << missing << StripperErrorMessage << QStringLiteral("Open Error")
        << warning << ok;
}

void tst_HtmlStripper::outcomes()
{
    QFETCH(QString, caption);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    MakeFile(QStringLiteral("old.txt"), OldBytes);
    // The row that goes through "sub/.." needs this folder, because a file system that walks the
    // path part by part fails if it does not exist.
    QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
    OpenPage(caption.isEmpty() ? caption : Path(caption));
    // Empty values are passed on as they are, since they stand for an untitled document and a
    // cancelled dialog and not for names in the test folder.
    m_os->ChosenFiles.enqueue(chosen.isEmpty() ? chosen : Path(chosen));
    // Answering No to the question keeps the document count at one, which is checked for each row.
    m_os->Answers.enqueue(MessageAnswer::No);

    StripActiveDocument(FileServicesOf(*m_context), *m_host);

    QCOMPARE(Bytes(written), bytes);
    QCOMPARE(m_host->Documents.size(), size_t(1));
    // The command writes its result to the file and leaves the page in the editor as it was.
    QCOMPARE(m_host->Active()->TextEditor.Text(), Page);
    if (message.isEmpty()) {
        QCOMPARE(m_os->MessageTexts(), QStringList());
        return;
    }
    QCOMPARE(m_os->MessageTexts(), QStringList{message});
    const ScriptedPlatform::Message &shown = m_os->Messages.front();
    // QTEST compares directly with the named column of the row, so these three need no QFETCH.
    QTEST(shown.Title, "title");
    QTEST(shown.Icon, "icon");
    QTEST(shown.Buttons, "buttons");
}

void tst_HtmlStripper::yesOpensTheStrippedFile()
{
    OpenPage(QString());
    m_os->ChosenFiles.enqueue(Path(QStringLiteral("out.txt")));
    m_os->Answers.enqueue(MessageAnswer::Yes);
    StripActiveDocument(FileServicesOf(*m_context), *m_host);
    QCOMPARE(m_host->Documents.size(), size_t(2));
    // The opened file must have become the active document, captioned with its path and not marked
    // as modified.
    MemoryDocument *opened = m_host->Active();
    QCOMPARE(opened->Caption(), Path(QStringLiteral("out.txt")));
    QCOMPARE(opened->TextEditor.Text(), QString::fromLatin1(StrippedPage));
    QVERIFY(!m_state->Documents.Record(opened->Slot()).Modified);
}

// A write that runs out of room says so as the stripper's failure and
// leaves the file that was there as it was, with nothing beside it.
void tst_HtmlStripper::fullDiskKeepsTheOldFile()
{
    Document &document = OpenPage(QString());
    // Has no tags to strip, so the output is no shorter than these 11730 characters and cannot fit
    // into the 8192 bytes allowed below.
    document.DocumentEditor().SetText(QString(11730, QLatin1Char('x')));
    MakeFile(QStringLiteral("old.txt"), OldBytes);
    m_os->ChosenFiles.enqueue(Path(QStringLiteral("old.txt")));
    // Taken after old.txt is made, so the comparison at the end shows both that it is still there
    // and that no partial or temporary file was left.
    const QStringList filesBefore = FilesIn(m_dir.path());
    {
        // The block limits the lifetime of the size limit to the command, so the checks after it
        // run without the limit.
        FileSizeLimit full(8192);
        StripActiveDocument(FileServicesOf(*m_context), *m_host);
    }
    QCOMPARE(m_os->MessageTexts(), QStringList{StripperErrorMessage});
    QCOMPARE(m_os->Messages.front().Title, StripperErrorTitle);
    QCOMPARE(m_os->Messages.front().Icon, MessageIcon::Warning);
    QCOMPARE(Bytes(QStringLiteral("old.txt")), OldBytes);
    QCOMPARE(FilesIn(m_dir.path()), filesBefore);
}

// A UTF-8 page's stripped file is UTF-8 too, so no character of it is lost.
void tst_HtmlStripper::utf8PageKeepsItsCharacters()
{
    Document &document = OpenPage(QString());
    Editor &editor = document.DocumentEditor();
    // Set before the text, because the euro sign and the Chinese character have no Latin-1 byte.
    // The stripped file has to follow this encoding, in which the entity's character takes two
    // bytes instead of the single F1 of the other tests.
    editor.SetEncoding({TextEncoding::Utf8, false});
    editor.SetText(QStringLiteral("<P>\u20AC &ntilde; \u4E2D</P>"));
    m_os->ChosenFiles.enqueue(Path(QStringLiteral("out.txt")));
    StripActiveDocument(FileServicesOf(*m_context), *m_host);
    QCOMPARE(Bytes(QStringLiteral("out.txt")), QStringLiteral("\u20AC \u00F1 \u4E2D\r\n").toUtf8());
}

QTEST_GUILESS_MAIN(tst_HtmlStripper)
#include "tst_htmlstripper.moc"
