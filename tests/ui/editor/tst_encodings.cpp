#include "core/textencoding.h"
#include "files/documentfiles.h"
#include "program/contextfiles.h"
#include "search/globalreplace.h"
#include "search/searchstate.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/statusband.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {
const QString Encodings = QStringLiteral(TESSALY_TEST_DATA "/encodings");
const QString Acute = QStringLiteral("\u00e9");

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool IsValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    // The decoder decodes only when its result becomes a string.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The bytes a file should hold after "é" is replaced by "e", by hand: the
// two bytes of UTF-8 or the one byte of Latin-1.
QByteArray WithAcuteReplaced(QByteArray bytes, bool utf8)
{
    return bytes.replace(utf8 ? QByteArray("\xc3\xa9") : QByteArray("\xe9"), "e");
}
} // namespace

// Pages of each encoding opened, edited, searched and saved through the
// program, one row per file of tests/data/encodings.
class tst_Encodings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    QString Path(const QString &name) const { return m_dir->filePath(name); }
    DocumentFiles Files()
    {
        return DocumentFiles(FileServicesOf(m_program->Window.Context()), m_program->Window);
    }
    DocumentWindow *Open(const QString &name)
    {
        return dynamic_cast<DocumentWindow *>(Files().OpenDocumentFile(Path(name)));
    }
    QByteArray SavedBytes(DocumentWindow *window, const QString &name)
    {
        Files().WriteDocumentFile(*window, Path(name));
        return FileBytes(Path(name));
    }

private slots:
    void init();
    void cleanup();
    void openThenSaveKeepsBytes_data() { AddFileRows(); }
    void openThenSaveKeepsBytes();
    void encodingPanelFollowsTheActiveDocument();
    void encodingPanelShowsTheLongestNameWhole();
    void typedCharactersAreSaved_data() { AddFileRows(); }
    void typedCharactersAreSaved();
    void findAndCopyAcute_data() { AddFileRows(); }
    void findAndCopyAcute();
    void deleteRemovesOneWholeCharacter_data() { AddFileRows(); }
    void deleteRemovesOneWholeCharacter();
    void globalReplaceKeepsEachEncoding_data() { AddFileRows(); }
    void globalReplaceKeepsEachEncoding();
    void insertFileTakesTheDocumentsEncoding_data() { AddFileRows(); }
    void insertFileTakesTheDocumentsEncoding();
    void unixImportAndExportKeepTheEncoding_data() { AddFileRows(); }
    void unixImportAndExportKeepTheEncoding();

private:
    static void AddFileRows();
};

void tst_Encodings::AddFileRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("hasAcute");
    const struct {
        const char *Name;
        bool Utf8;
        bool HasAcute;
    } files[] = {
        {"utf8-bom.htm", true, true},      {"utf8-nobom.htm", true, true},
        {"utf8-lineends.htm", true, true}, {"latin1-high.htm", false, true},
        {"invalid-utf8.htm", false, true}, {"ascii.htm", false, false},
    };
    for (const auto &file : files)
        QTest::newRow(file.Name) << QString::fromLatin1(file.Name) << file.Utf8 << file.HasAcute;
}

void tst_Encodings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    for (const QString &name : QDir(Encodings).entryList(QDir::Files))
        QVERIFY(QFile::copy(Encodings + QLatin1Char('/') + name, Path(name)));
    m_program = std::make_unique<TestProgram>(Path(QStringLiteral("store.ini")));
    m_program->StartUp(QString());
}

void tst_Encodings::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

// The encoding panel names the encoding the rule gave the file; the size
// panel counts the file's bytes (without a byte-order mark), not its
// characters.
void tst_Encodings::openThenSaveKeepsBytes()
{
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    const QByteArray original = FileBytes(Path(name));
    DocumentWindow *window = Open(name);
    QVERIFY(window);
    QCOMPARE(window->RichTextBox1->Encoding().Kind,
             utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1);
    const int bom = original.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const char *encoding = bom ? "UTF-8 with BOM" : utf8 ? "UTF-8" : "Latin-1";
    QCOMPARE(m_program->Window.Status()->PanelText(StatusPanel::Encoding),
             QLatin1String("Ln 1, Col 1   ") + QLatin1String(encoding));
    QCOMPARE(m_program->Window.Status()->PanelText(StatusPanel::Panel3D6),
             QStringLiteral(" %1 bytes").arg(original.size() - bom));
    QCOMPARE(SavedBytes(window, name), original);
}

// The hint panel keeps its own text; the encoding panel beside it names the
// encoding of whichever document is in front, after its caret's line and
// column, and is empty once none is.
void tst_Encodings::encodingPanelFollowsTheActiveDocument()
{
    StatusBand *status = m_program->Window.Status();
    auto shows = [status](const DocumentWindow *window, const char *encoding, const QString &hint) {
        QString panel;
        if (window) {
            const LinePlace caret = window->RichTextBox1->CaretPlace();
            panel = QStringLiteral("Ln %1, Col %2   ").arg(caret.Line).arg(caret.Column) +
                    QLatin1String(encoding);
        }
        return status->PanelText(StatusPanel::Encoding) == panel &&
               status->PanelText(StatusPanel::Panel3D2) == hint;
    };
    DocumentWindow *untitled = m_program->Window.ActiveDocumentWindow();
    QVERIFY(shows(untitled, "Latin-1", QStringLiteral("Press F1 for Help")));

    DocumentWindow *utf8 = Open(QStringLiteral("utf8-nobom.htm"));
    QVERIFY(utf8);
    const QString hint = status->PanelText(StatusPanel::Panel3D2); // the colouring pass's
    QVERIFY(shows(utf8, "UTF-8", hint));
    for (auto [window, encoding] : {std::pair{untitled, "Latin-1"}, std::pair{utf8, "UTF-8"},
                                    std::pair{untitled, "Latin-1"}}) {
        m_program->Window.MdiArea()->setActiveSubWindow(window);
        QCoreApplication::processEvents();
        QVERIFY2(shows(window, encoding, hint), encoding);
    }

    for (DocumentWindow *window : {untitled, utf8})
        window->close();
    QCoreApplication::processEvents();
    QVERIFY(shows(nullptr, "", hint));
}

// In a window with room for it, the encoding panel sits at the right end,
// after the caret panel, and is wide enough for the caret's place and "UTF-8
// with BOM". (A window too narrow narrows it instead: tst_MainWindow
// restores a window of 600 pixels.)
void tst_Encodings::encodingPanelShowsTheLongestNameWhole()
{
    m_program->Window.resize(1000, 700);
    m_program->Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->Window));
    DocumentWindow *untitled = m_program->Window.ActiveDocumentWindow();
    untitled->RichTextBox1->SetSelStart(0);
    QVERIFY(Open(QStringLiteral("utf8-bom.htm")));
    StatusBand *status = m_program->Window.Status();
    auto *encoding = status->findChild<QLabel *>(QStringLiteral("EncodingPanel"));
    auto *caret = status->findChild<QLabel *>(QStringLiteral("SSPanel1"));
    QVERIFY(encoding && caret);
    QCOMPARE(encoding->text(), QStringLiteral("Ln 1, Col 1   UTF-8 with BOM"));
    QTRY_VERIFY(encoding->contentsRect().width() >=
                encoding->fontMetrics().horizontalAdvance(encoding->text()));
    QVERIFY(encoding->geometry().left() > caret->geometry().right());
    QVERIFY(status->width() - encoding->geometry().right() < 8);
    const QRect place = encoding->geometry();
    m_program->Window.MdiArea()->setActiveSubWindow(untitled); // a Latin-1 page
    QCoreApplication::processEvents();
    QCOMPARE(encoding->text(), QStringLiteral("Ln 1, Col 1   Latin-1"));
    QCOMPARE(encoding->geometry(), place);
}

// Typed after "<P>": real characters in UTF-8, a reference for the euro
// sign in Latin-1.
void tst_Encodings::typedCharactersAreSaved()
{
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    QByteArray expected = FileBytes(Path(name));
    DocumentWindow *window = Open(name);
    QVERIFY(window);
    ScintillaEditor *editor = window->RichTextBox1;
    editor->SetSelStart(3);
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QStringLiteral("\u00e9\u20ac"),
                        Qt::NoModifier);
    const int byteAt = expected.startsWith("\xef\xbb\xbf") ? 6 : 3;
    expected.insert(byteAt, utf8 ? QByteArray("\xc3\xa9\xe2\x82\xac") : QByteArray("\xe9&#8364;"));
    const QByteArray saved = SavedBytes(window, name);
    QCOMPARE(saved, expected);
    if (utf8)
        QVERIFY(IsValidUtf8(saved));
    QCOMPARE(editor->SelStart(), utf8 ? 5 : 11);
}

void tst_Encodings::findAndCopyAcute()
{
    QFETCH(QString, name);
    QFETCH(bool, hasAcute);
    DocumentWindow *window = Open(name);
    QVERIFY(window);
    ScintillaEditor *editor = window->RichTextBox1;
    const int found = editor->FindText(Acute, 0, true, true);
    QCOMPARE(found >= 0, hasAcute);
    if (!hasAcute)
        return;
    QCOMPARE(editor->Text().mid(found, 1), Acute);
    const int foundUp = editor->FindText(Acute, editor->TextLength(), false, true);
    QVERIFY(foundUp >= found);
    QCOMPARE(editor->Text().mid(foundUp, 1), Acute);
    editor->SetSelStart(found);
    editor->SetSelLength(1);
    QCOMPARE(editor->SelText(), Acute);
    editor->copy();
    QCOMPARE(QApplication::clipboard()->text(), Acute);
}

// Delete before "é" (or the first character) takes exactly its bytes.
void tst_Encodings::deleteRemovesOneWholeCharacter()
{
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    QFETCH(bool, hasAcute);
    const QByteArray original = FileBytes(Path(name));
    DocumentWindow *window = Open(name);
    QVERIFY(window);
    ScintillaEditor *editor = window->RichTextBox1;
    const QString text = editor->Text();
    const int at = hasAcute ? editor->FindText(Acute, 0, true, true) : 0;
    editor->SetSelStart(at);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(editor->Text(), QString(text).remove(at, 1));
    const QByteArray removed = !hasAcute ? QByteArray("<") : QByteArray(utf8 ? "\xc3\xa9" : "\xe9");
    const int byteAt = int(original.indexOf(removed));
    QCOMPARE(SavedBytes(window, name), QByteArray(original).remove(byteAt, removed.size()));
}

// One run over the whole folder; each row checks its own file.
void tst_Encodings::globalReplaceKeepsEachEncoding()
{
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    QFETCH(bool, hasAcute);
    const QByteArray original = FileBytes(Path(name));
    const QStringList names = QDir(Encodings).entryList(QDir::Files);
    SearchState search;
    const GlobalReplaceResult result =
        RunGlobalReplace(search, m_program->Os, m_dir->path(), names,
                         GlobalReplaceFields{Acute, QStringLiteral("e"), true});
    QVERIFY(result.Failures.isEmpty());
    QCOMPARE(result.Changed, 5);
    const QByteArray after = FileBytes(Path(name));
    QCOMPARE(after, hasAcute ? WithAcuteReplaced(original, utf8) : original);
    if (utf8)
        QVERIFY(IsValidUtf8(after));
}

// An inserted file's characters go into a Latin-1 page (the new page) and
// into a UTF-8 page each in the page's own encoding.
void tst_Encodings::insertFileTakesTheDocumentsEncoding()
{
    QFETCH(QString, name);
    const QString inserted = TextOfFileBytes(FileBytes(Path(name)));
    for (const char *page : {"", "utf8-nobom.htm"}) {
        DocumentWindow *window =
            *page ? Open(QLatin1String(page)) : m_program->Window.ActiveDocumentWindow();
        ScintillaEditor *editor = window->RichTextBox1;
        const TextEncoding kind = editor->Encoding().Kind;
        editor->SetSelStart(0);
        const QString before = editor->Text();
        m_program->Os.ChosenFiles.enqueue(Path(name));
        Files().InsertFile();
        QCOMPARE(editor->Text(), DocumentText(inserted, kind) + before);
        QCOMPARE(editor->SelStart(), int(DocumentText(inserted, kind).size()));
    }
}

// A UNIX file opens in its encoding with CR LF ends, and the UNIX export
// writes it back with LF ends in the same encoding.
void tst_Encodings::unixImportAndExportKeepTheEncoding()
{
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    QFETCH(bool, hasAcute);
    QByteArray unixBytes = FileBytes(Path(name));
    unixBytes.replace("\r\n", "\n");
    QFile unixFile(Path(QStringLiteral("unix.txt")));
    QVERIFY(unixFile.open(QIODevice::WriteOnly));
    unixFile.write(unixBytes);
    unixFile.close();
    Document *document = Files().OpenUnixFile(unixFile.fileName());
    QVERIFY(document);
    QCOMPARE(document->DocumentEditor().Encoding().Kind,
             utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1);
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("exported.txt")));
    Files().SaveAsUnix();
    const QByteArray exported = FileBytes(Path(QStringLiteral("exported.txt")));
    // Lone CRs are line ends too, which the export writes as LF.
    if (!unixBytes.contains('\r'))
        QCOMPARE(exported, unixBytes);
    QCOMPARE(exported.contains(utf8 ? QByteArray("\xc3\xa9") : QByteArray("\xe9")), hasAcute);
    QCOMPARE(IsValidUtf8(exported), utf8 || !hasAcute);
}

QTEST_MAIN(tst_Encodings)
#include "tst_encodings.moc"
