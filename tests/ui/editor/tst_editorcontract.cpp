/*
 * Holds two editors, one that keeps its document in memory and one built on QScintilla, to the
 * same behaviour. A shared test runs once per editor kind: the kind's name goes through a data
 * column to EditorUnderTest, which builds that editor and gives out the common Editor interface,
 * so one test body serves both. Expected positions are in UTF-16 units; the Latin-1 kinds store a
 * character outside their set as a numeric reference, the UTF-8 kinds keep it. The later tests
 * send key, mouse, clipboard and drop events to the real control, and those that need points on
 * screen wait for the window to be exposed first.
 */
#include "core/editcommands.h"
#include "core/memoryeditor.h"
#include "core/taginsertion.h"
#include "core/tagstate.h"
#include "core/textencoding.h"
#include "core/utf8styles.h"
#include "menus/menutree.h"
#include "ui/editor/scintillaeditor.h"

#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// Document text from a byte literal, NUL bytes included.
template <int N>
QString Bytes(const char (&bytes)[N])
{
    // N counts the terminating NUL that the compiler adds, so N - 1 is the number of bytes
    // written: "a\0b" has N = 4 and gives three characters. Passing the length keeps the NUL in
    // the middle from ending the text.
    return QString::fromLatin1(bytes, N - 1);
}

QString HighBytes()
{
    QString text;
    // Latin-1 codes and the first 256 code points are the same, so each byte value serves as its
    // character: 128 of them, one byte each in a Latin-1 document and two in a UTF-8 one.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        text += QChar(byte);
    return text;
}

// The euro sign is one UTF-16 unit and three UTF-8 bytes, and it is outside Latin-1.
const QString Euro = QStringLiteral("\u20AC");
// Beyond the BMP: two UTF-16 units, a high and a low surrogate, and four UTF-8 bytes. Tests use it
// to tell units, characters and bytes apart.
const QString Grin = QStringLiteral("\U0001F600");
// Each editor in a Latin-1 document and in a UTF-8 one.
const char *const EditorKinds[] = {"memory", "scintilla", "memory utf-8", "scintilla utf-8"};

// The kind names carry the choice of editor: the beginning picks the class, the ending the
// encoding. A new name in EditorKinds has to keep to this.
bool IsUtf8Kind(const QString &kind)
{
    return kind.endsWith(QLatin1String("utf-8"));
}

// An editor of either kind, plus the colour read-back that the Editor
// interface does not offer.
class EditorUnderTest {
public:
    // The encoding is set while the document is still empty, so the tests' first SetText already
    // goes into a document of the kind's encoding. A name that does not begin with "scintilla"
    // gives the memory editor.
    explicit EditorUnderTest(const QString &kind)
    {
        if (kind.startsWith(QLatin1String("scintilla")))
            m_scintilla = std::make_unique<ScintillaEditor>();
        else
            m_memory = std::make_unique<MemoryEditor>();
        if (IsUtf8Kind(kind))
            operator->()->SetEncoding({TextEncoding::Utf8, false});
    }
    // The cast gives the two branches a common type; pointers to two unrelated editor classes
    // would not compile in one conditional expression. Called by its full name, operator->() also
    // yields the plain Editor pointer that free functions take.
    Editor *operator->() const
    {
        return m_scintilla ? static_cast<Editor *>(m_scintilla.get()) : m_memory.get();
    }
    Rgb ColorAt(int position) const
    {
        return m_scintilla ? m_scintilla->ColorAt(position) : m_memory->ColorAt(position);
    }
    // The start has to be set first: SetSelStart drops any selection and puts the caret there, and
    // SetSelLength then extends from it. In the other order the length would be lost.
    void Select(int start, int length) const
    {
        operator->()->SetSelStart(start);
        operator->()->SetSelLength(length);
    }

private:
    // One of the two is set by the constructor and stays set; the other stays null, which is what
    // the accessors test.
    std::unique_ptr<MemoryEditor> m_memory;
    std::unique_ptr<ScintillaEditor> m_scintilla;
};

// One contract case: SetText, select, optionally SetSelText, then what the
// editor must hold.
struct ContractCase {
    const char *Name;
    QString Text;
    int Start = 0;
    int Length = 0;
    bool Replace = false;
    QString Inserted;
    QString ExpectedText;
    int ExpectedStart = 0;
    int ExpectedLength = 0;
    // Where a UTF-8 document differs: it holds the characters themselves,
    // so the text and the caret after it are these.
    std::optional<QString> Utf8ExpectedText;
    int Utf8ExpectedStart = 0;
};

// Works on its own copy of the case, so it can wrap the result of Stored or Replaced. Inserting
// the euro sign into "ab" at 1 puts the caret at 1 + 7 = 8 in Latin-1, after "&#8364;", and at 2
// in UTF-8, after the sign itself. The expected selection length is not overridden, since it is
// the same in both.
ContractCase WithUtf8(ContractCase c, const QString &expected, int caret)
{
    c.Utf8ExpectedText = expected;
    c.Utf8ExpectedStart = caret;
    return c;
}

// Nothing is selected or inserted in such a case, so the caret is expected at 0, where SetText
// leaves it.
ContractCase Stored(const char *name, const QString &text, const QString &stored)
{
    return {name, text, 0, 0, false, {}, stored, 0, 0, std::nullopt, 0};
}

ContractCase Kept(const char *name, const QString &text)
{
    return Stored(name, text, text);
}

// The text is expected back unchanged; what is under test is how the start and length asked for
// are clipped into it.
ContractCase Selected(const char *name, const QString &text, int start, int length,
                      int expectedStart, int expectedLength)
{
    return {name, text,          start,          length,       false, {},
            text, expectedStart, expectedLength, std::nullopt, 0};
}

// The caret is expected after the inserted text, with nothing selected.
ContractCase Replaced(const char *name, const QString &text, int start, int length,
                      const QString &inserted, const QString &expected, int caret)
{
    return {name, text, start, length, true, inserted, expected, caret, 0, std::nullopt, 0};
}

QList<ContractCase> ContractCases()
{
    // Clipping goes in two steps, as the selection is set in two calls. For "abc", a start of 10
    // becomes 3, and a length of 5 from there becomes 0; a start of 1 with length 10 becomes 1 and
    // 2. The high-byte case asks for 100 and 28, which ends exactly at 128; in a UTF-8 document
    // those characters take two bytes each, yet the same numbers are expected.
    return {
        Kept("CR LF kept", Bytes("a\r\nb")),
        Kept("lone LF kept", Bytes("a\nb")),
        Kept("lone CR kept", Bytes("a\rb")),
        Kept("CR CR LF kept", Bytes("a\r\r\nb")),
        Kept("bytes 0x80 to 0xFF kept", HighBytes()),
        Kept("NUL in the middle kept", Bytes("a\0b")),
        Kept("empty document", QString()),
        WithUtf8(Stored("euro sign stored as reference", Euro, QStringLiteral("&#8364;")), Euro, 0),
        WithUtf8(Stored("non-BMP character stored as reference", "x" + Grin,
                        QStringLiteral("x&#128512;")),
                 "x" + Grin, 0),
        Selected("caret beyond the end goes to the end", "abc", 10, 0, 3, 0),
        Selected("caret before the start goes to the start", "abc", -4, 0, 0, 0),
        Selected("range selected", "abcdef", 1, 3, 1, 3),
        Selected("range clipped at the end", "abc", 1, 10, 1, 2),
        Selected("length after a caret beyond the end", "abc", 10, 5, 3, 0),
        Selected("negative length selects nothing", "abc", 1, -2, 1, 0),
        Selected("CR LF selected as two bytes", Bytes("a\r\nb"), 1, 2, 1, 2),
        Selected("caret between CR and LF", Bytes("a\r\nb"), 2, 0, 2, 0),
        Selected("NUL selected", Bytes("a\0b"), 1, 2, 1, 2),
        Selected("high bytes counted one each", HighBytes(), 100, 28, 100, 28),
        Replaced("insert at the caret", "ab", 1, 0, "X", "aXb", 2),
        Replaced("replace the selection", "abcd", 1, 2, "XYZ", "aXYZd", 4),
        Replaced("delete the selection", "abcd", 1, 2, "", "ad", 1),
        Replaced("insert beyond the end appends", "ab", 9, 0, "c", "abc", 3),
        WithUtf8(Replaced("insert euro sign as reference", "ab", 1, 0, Euro, "a&#8364;b", 8),
                 "a" + Euro + "b", 2),
        WithUtf8(
            Replaced("insert non-BMP character as reference", "ab", 1, 0, Grin, "a&#128512;b", 10),
            "a" + Grin + "b", 3),
        Replaced("insert lone CR unchanged", "ab", 1, 0, Bytes("\r"), Bytes("a\rb"), 2),
        Replaced("insert NUL", "ab", 1, 0, Bytes("\0"), Bytes("a\0b"), 2),
        Replaced("insert high bytes", "ab", 2, 0, Bytes("\xe9\xff"), Bytes("ab\xe9\xff"), 4),
        Replaced("insert between CR and LF", Bytes("a\r\nb"), 2, 0, "x", Bytes("a\rx\nb"), 3),
        Replaced("replace across CR LF", Bytes("a\r\nb"), 0, 3, Bytes("\n"), Bytes("\nb"), 1),
    };
}

// The row is named after the kind, so a failure tells which editor it came from. Tests that need
// further columns write their own loop over EditorKinds.
void AddKindColumn()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : EditorKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The keys the menus use, read from both menu trees: QScintilla must leave
// every one of them alone.
void AddMenuKeyRows()
{
    QTest::addColumn<QKeySequence>("key");
    for (const std::vector<MenuEntry> *tree : {&DocumentMenuTree(), &MainMenuTree()}) {
        for (const MenuEntry &entry : *tree) {
            // An entry without a key has an empty string here. The first character is read without
            // a null check, so the pointer must be valid in every entry.
            if (*entry.Shortcut)
                QTest::newRow(entry.Shortcut)
                    << QKeySequence(QString::fromUtf8(entry.Shortcut), QKeySequence::PortableText);
        }
    }
}

// Counts the presses of one key that reach a widget.
class KeyPressCounter : public QObject {
public:
    explicit KeyPressCounter(QKeyCombination key) : m_key(key) {}
    int Count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is checked before the cast, because the filter sees events of other classes as
        // well. The event is counted and then passed on, not swallowed, so the filter does not
        // change what is being tested.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->keyCombination() == m_key)
            ++Count;
        return QObject::eventFilter(watched, event);
    }

private:
    QKeyCombination m_key;
};

// Where a byte position is drawn, in viewport coordinates.
QPoint PointOf(const ScintillaEditor &editor, int position)
{
    const int x =
        int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(position)));
    const int y =
        int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, long(position)));
    const int height = int(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    return QPoint(x + 1, y + height / 2);
}

QByteArray StyleFont(const ScintillaEditor &editor, int style)
{
    // The control writes the name and its terminating NUL into this buffer without being told its
    // size, so 128 bytes must be enough for any font name used here.
    char name[128] = {};
    editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style),
                         static_cast<void *>(name));
    return QByteArray(name);
}

// The text travels in the event itself, with no key code, so characters that no key stands for can
// be typed too. The click is one press and one release, whatever the length of the text, which is
// why a caller that counts key releases sees one.
void TypeText(QWidget *widget, const QString &text)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and runs a slot once per row
// of the slot of the same name with _data added. Each row builds its own editor, so no document,
// selection or undo history passes from one to the next.
class tst_EditorContract : public QObject {
    Q_OBJECT

private slots:
    // The contract, against both editors.
    void contract_data();
    void contract();
    void colourIsDisplayOnly_data() { AddKindColumn(); }
    void colourIsDisplayOnly();
    void rangeColourLeavesSelection_data() { AddKindColumn(); }
    void rangeColourLeavesSelection();
    void copyBytesIntoGivesTheText_data();
    void copyBytesIntoGivesTheText();
    void byteColoursPaintTheirCharacters_data() { AddKindColumn(); }
    void byteColoursPaintTheirCharacters();
    void undoSnapshotRestoresTheTextExactly_data();
    void undoSnapshotRestoresTheTextExactly();
    void linesAndCaretPlace_data() { AddKindColumn(); }
    void linesAndCaretPlace();
    void setTextForgetsUndoAndCaret_data() { AddKindColumn(); }
    void setTextForgetsUndoAndCaret();
    void fileBytesReplaceTheText_data();
    void fileBytesReplaceTheText();
    void undoStepsBackOneChangeAtATime_data() { AddKindColumn(); }
    void undoStepsBackOneChangeAtATime();
    void undoStepTakesBackItsChangesTogether_data() { AddKindColumn(); }
    void undoStepTakesBackItsChangesTogether();
    void replaceMatchesIsOneChange_data();
    void replaceMatchesIsOneChange();
    void findInUtf8GivesCharacterPositions_data();
    void findInUtf8GivesCharacterPositions();

    // What only the real control can show.
    void arrivingText_data();
    void arrivingText();
    void enterInsertsCrLf();
    void copyPutsBytesAsLatin1();
    void typingIsUndoable();
    void typingAfterAnInsertionIsAStepOfItsOwn();
    void keysSelectStreamsOnly_data();
    void keysSelectStreamsOnly();
    void modifiedDragSelectsAStream_data();
    void modifiedDragSelectsAStream();
    void menuKeyIsLeftToTheMenus_data() { AddMenuKeyRows(); }
    void menuKeyIsLeftToTheMenus();
    void neighbouringKeysStayBound();
    void mouseAndKeySignals();
    void releaseButtonEndsDragWithoutMouseUp();
    void releaseButtonWithoutPressChangesNothing();
    void focusAndVisibility();
    void fontReachesEveryStyle();
    void manyColoursKeepTheirStyles();
    void coloursSurviveTypingAndPainting();
};

void tst_EditorContract::contract_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedLength");
    // The list is built once and crossed with the kinds, so a case added to ContractCases is
    // checked on each of them without further work.
    const QList<ContractCase> cases = ContractCases();
    for (const char *kind : EditorKinds) {
        const bool utf8 = IsUtf8Kind(QString::fromLatin1(kind));
        for (const ContractCase &c : cases) {
            // Both conditions are needed: a Latin-1 kind keeps the plain expectation even where a
            // UTF-8 one is given, and a UTF-8 kind falls back to the plain one where none is
            // given.
            const bool differs = utf8 && c.Utf8ExpectedText;
            QTest::addRow("%s: %s", kind, c.Name)
                << QString::fromLatin1(kind) << c.Text << c.Start << c.Length << c.Replace
                << c.Inserted << (differs ? *c.Utf8ExpectedText : c.ExpectedText)
                << (differs ? c.Utf8ExpectedStart : c.ExpectedStart) << c.ExpectedLength;
        }
    }
}

void tst_EditorContract::contract()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, replace);
    QFETCH(QString, inserted);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedLength);

    EditorUnderTest editor(kind);
    // SetText leaves the caret at 0, and Select then places it; SetSelText comes last because it
    // replaces what is selected at that moment.
    editor->SetText(text);
    editor.Select(start, length);
    if (replace)
        editor->SetSelText(inserted);

    QCOMPARE(editor->Text(), expectedText);
    QCOMPARE(editor->TextLength(), int(expectedText.size()));
    QCOMPARE(editor->SelStart(), expectedStart);
    QCOMPARE(editor->SelLength(), expectedLength);
    // Ties the three readings together: the selected text must be the part of the whole text that
    // the start and length point at.
    QCOMPARE(editor->SelText(), expectedText.mid(expectedStart, expectedLength));
}

void tst_EditorContract::colourIsDisplayOnly()
{
    QFETCH(QString, kind);
    const Rgb red{200, 0, 0};
    const Rgb blue{0, 0, 200};
    EditorUnderTest editor(kind);
    editor->SetText("abcdef");
    const Rgb plain = editor.ColorAt(0);
    // If the plain colour were one of the two, the comparisons below could pass without anything
    // having been coloured.
    QVERIFY(plain != red && plain != blue);

    // The two ranges overlap at index 2. Red covers 1 and 2, blue then covers 2 to 4, and the
    // later colour wins there.
    editor.Select(1, 2);
    editor->SetSelColor(red);
    editor.Select(2, 3);
    editor->SetSelColor(blue);

    const QList<Rgb> expected{plain, red, blue, blue, blue, plain};
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(editor.ColorAt(i) == expected[i], qPrintable(QString::number(i)));
    QCOMPARE(editor->Text(), QStringLiteral("abcdef"));
    QVERIFY(!editor->CanUndo());
    QCOMPARE(editor->SelStart(), 2);
    QCOMPARE(editor->SelLength(), 3);

    // Inserted text is uncoloured; the text after it keeps its colour.
    editor->SetSelStart(3);
    // The selection is gone after SetSelStart, so this inserts and replaces nothing. The d that
    // was blue at 3 moves on to 4 and takes its colour with it.
    editor->SetSelText("x");
    QVERIFY(editor.ColorAt(3) == plain);
    QVERIFY(editor.ColorAt(4) == blue);
}

// A start before the text counts as 0 and the length is clipped at the end,
// as with the selection, which itself is not touched.
void tst_EditorContract::rangeColourLeavesSelection()
{
    QFETCH(QString, kind);
    const Rgb red{200, 0, 0};
    const Rgb blue{0, 0, 200};
    EditorUnderTest editor(kind);
    editor->SetText("abcdefgh");
    const Rgb plain = editor.ColorAt(0);
    editor.Select(1, 2);

    // The start is moved to 0 before the length is applied, so -2 with length 1 colours the first
    // character instead of ending before the text.
    editor->SetRangeColor(-2, 1, red);
    editor->SetRangeColor(3, 2, blue);
    // Of the ten characters asked for from 6 only two exist, 6 and 7. The two calls after it, with
    // lengths 0 and -1, must leave index 5 plain.
    editor->SetRangeColor(6, 10, red);
    editor->SetRangeColor(5, 0, red);
    editor->SetRangeColor(5, -1, red);

    const QList<Rgb> expected{red, plain, plain, blue, blue, plain, red, red};
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(editor.ColorAt(i) == expected[i], qPrintable(QString::number(i)));
    QCOMPARE(editor->SelStart(), 1);
    QCOMPARE(editor->SelLength(), 2);
    QCOMPARE(editor->Text(), QStringLiteral("abcdefgh"));
    QVERIFY(!editor->CanUndo());
}

// The copy is the text in the bytes of its encoding whatever the array held
// before, and an array shared with another is left alone in the other.
void tst_EditorContract::copyBytesIntoGivesTheText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("before");
    // Far longer than the other texts, so that it serves both as an array that has to shrink and
    // as a text that makes a small array grow.
    const QByteArray longer(50000, 'x');
    // U+FEFF at the front is a character of the text here, not a byte-order mark, and has to come
    // through the copy like the rest.
    const QString wide = QStringLiteral("\uFEFFa\u20AC b \U0001F600 c");
    for (const char *kind : EditorKinds) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: into an empty array", kind) << k << Bytes("a\0b\r\nc") << QByteArray();
        QTest::addRow("%s: into a longer array", kind) << k << QStringLiteral("short") << longer;
        QTest::addRow("%s: into a shorter array", kind)
            << k << QString::fromLatin1(longer) << QByteArray("ab");
        QTest::addRow("%s: every high byte", kind) << k << HighBytes() << QByteArray("ab");
        QTest::addRow("%s: characters beyond one byte", kind) << k << wide << QByteArray("ab");
        QTest::addRow("%s: empty text", kind) << k << QString() << QByteArray("ab");
    }
}

void tst_EditorContract::copyBytesIntoGivesTheText()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QByteArray, before);
    EditorUnderTest editor(kind);
    editor->SetText(text);
    QByteArray copy = before;
    // QByteArray shares its data between copies until one is changed. CopyBytesInto has to detach
    // before it writes, or this array would change along with the other.
    const QByteArray shared = copy;

    editor->CopyBytesInto(copy);

    // Decoded as having no mark, because an U+FEFF at the start belongs to the text. The
    // comparison is with the editor's own text and not with the row's, since a Latin-1 document
    // has turned the wide characters into references.
    QCOMPARE(DecodedText(copy, {editor->Encoding().Kind, false}), editor->Text());
    // An array that was longer must be cut down: after "short" has gone into 50000 bytes, five are
    // left.
    QCOMPARE(copy.size(), qsizetype(editor->ByteLength()));
    QCOMPARE(shared, before);
}

// The bytes read in place are the ones CopyBytesInto gives, and colours
// handed over one per byte paint each character in the colour of its
// bytes, a character beyond the BMP in both its code units.
void tst_EditorContract::byteColoursPaintTheirCharacters()
{
    QFETCH(QString, kind);
    const QList<Rgb> palette{{0, 0, 0}, {200, 0, 0}, {0, 200, 0}, {0, 0, 200}};
    EditorUnderTest editor(kind);
    editor->SetText(QStringLiteral("a<P T=\"\u00e9") + Euro + Grin +
                    QStringLiteral("\">b</P>\r\n"));
    QByteArray copy;
    editor->CopyBytesInto(copy);
    QByteArray read;
    // The bytes are copied inside the callback, so the test holds on to no view of the editor's
    // own storage after the call.
    editor->ReadBytes([&read](QByteArrayView bytes) { read = bytes.toByteArray(); });
    QCOMPARE(read, copy);
    // Read back from the editor, because in a Latin-1 document the references make the text longer
    // than the one put in, and there must be one colour for each character that is really there.
    const QString text = editor->Text();
    QByteArray characterColours;
    for (int at = 0; at < text.size(); ++at) {
        const bool secondUnit = text[at].isLowSurrogate();
        // The colours run 1, 2, 3 and round again, so neighbours differ and a shift by one is
        // noticed; 0 is left out. A low surrogate repeats the colour before it: in the UTF-8 text
        // Grin is at 9 and 10, so both get 1 + 9 % 3 = 1, where 10 by itself would have given 2.
        characterColours += secondUnit ? characterColours.back() : char(1 + at % 3);
    }

    // SetByteColours takes one index per byte. In a Latin-1 document that is one per character
    // already; in a UTF-8 one the indexes are spread first, so that the accented e, at 7, gives
    // its colour 2 to both of its bytes.
    editor->SetByteColours(
        IsUtf8Kind(kind) ? SpreadOverBytes(characterColours, read) : characterColours, palette);

    for (int at = 0; at < text.size(); ++at)
        QVERIFY2(editor.ColorAt(at) == palette[characterColours[at]],
                 qPrintable(QString::number(at)));
}

// A tag inserted, the whole text then rewritten (the history is lost), and
// Undo: the snapshot brings back the page as it was, character for
// character, with the caret where it stood.
void tst_EditorContract::undoSnapshotRestoresTheTextExactly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    for (const char *kind : EditorKinds) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: every high byte", kind) << k << HighBytes();
        QTest::addRow("%s: NUL, lone CR and LF", kind) << k << Bytes("a\0b\rc\nd\r\n");
        QTest::addRow("%s: characters beyond one byte", kind)
            << k << QStringLiteral("\uFEFF") + Euro + QStringLiteral(" caf\u00E9 ") + Grin;
    }
}

// The same TagState goes to InsertOpenTag and to UndoEdit and carries what is needed between them,
// since SetText in between drops the editor's own history. The page is read back before the
// insertion because a Latin-1 document may hold references where the row has characters.
void tst_EditorContract::undoSnapshotRestoresTheTextExactly()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    EditorUnderTest editor(kind);
    editor->SetText(text);
    const QString page = editor->Text();
    editor->SetSelStart(2);
    TagState tags;
    tags.OpenTag = QStringLiteral("<HR>");
    InsertOpenTag(tags, editor.operator->());
    editor->SetText(QStringLiteral("rewritten"));

    UndoEdit(tags, editor.operator->());

    QCOMPARE(editor->Text(), page);
    QCOMPARE(editor->SelStart(), 2);
}

// Lines end at CR LF, a lone CR and a lone LF; the column counts the
// characters before the caret on its line, a character beyond the basic
// plane once. Going to a line puts the caret at its start, and a line
// beyond the last means the last.
void tst_EditorContract::linesAndCaretPlace()
{
    QFETCH(QString, kind);
    EditorUnderTest editor(kind);
    // A Latin-1 document would store Grin as a reference of nine characters and the columns would
    // no longer agree, so those kinds get a one-byte character instead.
    const QString wide = IsUtf8Kind(kind) ? Grin : QStringLiteral("\u00e9");
    // CR LF is at 3 and 4, the lone CR at 8 and the lone LF at 14, so the lines start at 0, 5, 9
    // and 15. The end is 17 with the one-unit character and 18 with Grin, yet column 3 either way.
    editor->SetText("one\r\ntwo\rthree\n" + wide + "x");
    const int end = editor->TextLength();
    QCOMPARE(editor->LineCount(), 4);
    const struct {
        int Position;
        LinePlace Place;
    } places[] = {{0, {1, 1}}, {3, {1, 4}},  {5, {2, 1}},  {8, {2, 4}},
                  {9, {3, 1}}, {15, {4, 1}}, {end, {4, 3}}};
    for (const auto &[position, place] : places) {
        editor->SetSelStart(position);
        QCOMPARE(editor->CaretPlace(), place);
    }
    const struct {
        int Line;
        int Start;
    } starts[] = {{2, 5}, {4, 15}, {1, 0}, {9, 15}};
    for (const auto &[line, start] : starts) {
        editor.Select(1, 2);
        editor->GoToLine(line);
        QCOMPARE(editor->SelStart(), start);
        QCOMPARE(editor->SelLength(), 0);
    }
}

void tst_EditorContract::setTextForgetsUndoAndCaret()
{
    QFETCH(QString, kind);
    EditorUnderTest editor(kind);
    editor->SetText("abcd");
    QVERIFY(!editor->CanUndo());

    editor.Select(1, 2);
    editor->SetSelText("X");
    QVERIFY(editor->CanUndo());
    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("abcd"));

    // This second change is left undone on purpose: SetText has to forget a history that still has
    // something in it, and give the new one another id.
    editor.Select(1, 2);
    editor->SetSelText("Y");
    const quint64 history = editor->UndoHistoryId();
    editor->SetText("new text");
    QVERIFY(!editor->CanUndo());
    QVERIFY(editor->UndoHistoryId() != history);
    QCOMPARE(editor->SelStart(), 0);
    QCOMPARE(editor->SelLength(), 0);
}

// A file's bytes in either encoding, handed to an editor that holds a
// document of either encoding with a change to undo: the editor takes the
// file's encoding and its characters (a byte-order mark after the first
// is one of them), forgets its history and puts the caret at the start; every
// character position, the end included, is one the caret can stand at.
void tst_EditorContract::fileBytesReplaceTheText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<int>("mark");
    // These three bytes are U+FEFF in UTF-8.
    const QByteArray mark("\xEF\xBB\xBF");
    // One-, two-, three- and four-byte characters, a mark in the middle, a NUL and a line end. The
    // NUL is added as a single char, since one inside the literal would end it early.
    const QByteArray characters =
        "caf\xC3\xA9 " + mark + "\xE2\x82\xAC \xF0\x9F\x98\x80" + '\0' + "\r\n";
    for (const char *kind : EditorKinds) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: Latin-1 with every high byte", kind)
            << k << QByteArray("a\0b\r\n", 5) + HighBytes().toLatin1() << false << 0;
        // The first mark belongs to the file and is left out of the text; the second is the first
        // character of the document. The last column says how many bytes of the file are not part
        // of the document, 3 here.
        QTest::addRow("%s: UTF-8 with a byte-order mark", kind)
            << k << mark + mark + characters << true << int(mark.size());
        QTest::addRow("%s: UTF-8 without one", kind) << k << characters << true << 0;
        QTest::addRow("%s: an empty file", kind) << k << QByteArray() << false << 0;
    }
}

void tst_EditorContract::fileBytesReplaceTheText()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(int, mark);
    EditorUnderTest editor(kind);
    editor->SetText(QStringLiteral("old text"));
    editor.Select(1, 2);
    editor->SetSelText(QStringLiteral("X"));
    const quint64 history = editor->UndoHistoryId();
    const DocumentEncoding encoding{utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1, mark > 0};

    editor->SetFileBytes(bytes, encoding);

    QCOMPARE(editor->Encoding(), encoding);
    const QString text = DecodedText(bytes, encoding);
    QCOMPARE(editor->Text(), text);
    QCOMPARE(editor->TextLength(), int(text.size()));
    // The editor keeps the document without the file's mark, so its length is that of the file
    // less the mark. The text itself is not affected otherwise: DecodedText is given the same
    // encoding and drops the same bytes.
    QCOMPARE(editor->ByteLength(), int(bytes.size()) - mark);
    QVERIFY(!editor->CanUndo());
    QVERIFY(editor->UndoHistoryId() != history);
    QCOMPARE(editor->SelStart(), 0);
    QCOMPARE(editor->SelLength(), 0);
    for (int position = 0; position <= text.size(); ++position) {
        // A position before a low surrogate is inside a character, where the caret cannot stand.
        // The size check comes first because the loop also visits the end, where there is no
        // character to look at.
        if (position < text.size() && text[position].isLowSurrogate())
            continue;
        editor->SetSelStart(position);
        QCOMPARE(editor->SelStart(), position);
    }
}

// Undo goes back one replacement at a time, down to the text SetText put
// there, and no further; the history stays the same one meanwhile.
void tst_EditorContract::undoStepsBackOneChangeAtATime()
{
    QFETCH(QString, kind);
    EditorUnderTest editor(kind);
    editor->SetText("abcd");
    const quint64 history = editor->UndoHistoryId();
    editor.Select(1, 2);
    editor->SetSelText("X");
    // After the first replacement the text is "aXd", so 3 is its end and the second change is an
    // addition there. The first Undo must bring the caret back to this place.
    editor.Select(3, 0);
    editor->SetSelText("YZ");
    QCOMPARE(editor->Text(), QStringLiteral("aXdYZ"));

    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("aXd"));
    QCOMPARE(editor->SelStart(), 3);
    QVERIFY(editor->CanUndo());
    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("abcd"));
    QVERIFY(!editor->CanUndo());
    // There is nothing left to undo now, and the call must change nothing instead of failing or
    // going back past the text SetText gave.
    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("abcd"));
    QCOMPARE(editor->UndoHistoryId(), history);
}

// Changes made inside one bracket, nested ones included, come back with one
// Undo; the change after the bracket is a step of its own.
void tst_EditorContract::undoStepTakesBackItsChangesTogether()
{
    QFETCH(QString, kind);
    EditorUnderTest editor(kind);
    editor->SetText("one two three");
    // Steps nest: the inner EndUndoStep must not close the outer one, or the third replacement
    // would become a step by itself and the first Undo after the "!" would give "1 2 three".
    editor->BeginUndoStep();
    editor.Select(0, 3);
    editor->SetSelText("1");
    editor->BeginUndoStep();
    editor.Select(2, 3);
    editor->SetSelText("2");
    editor->EndUndoStep();
    // The positions follow the text as it shrinks: with "one" and "two" down to a digit each it
    // reads "1 2 three", and "three" is at 4.
    editor.Select(4, 5);
    editor->SetSelText("3");
    editor->EndUndoStep();
    editor.Select(5, 0);
    editor->SetSelText("!");
    QCOMPARE(editor->Text(), QStringLiteral("1 2 3!"));

    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("1 2 3"));
    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("one two three"));
    QVERIFY(!editor->CanUndo());
}

// The matches of one line, put in their replacement in one change: the
// text between them is kept byte for byte, the caret stands after the last
// replacement, and one Undo brings the line back.
// Find in a UTF-8 document counts positions in characters, one beyond the
// basic plane as two as the text does, and ignoring case folds letters
// beyond ASCII, some from beyond the 8-bit set into it.
void tst_EditorContract::findInUtf8GivesCharacterPositions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("memory utf-8") << QStringLiteral("memory utf-8");
    QTest::newRow("scintilla utf-8") << QStringLiteral("scintilla utf-8");
}

void tst_EditorContract::findInUtf8GivesCharacterPositions()
{
    QFETCH(QString, kind);
    EditorUnderTest editor(kind);
    editor->SetText("x" + Grin + " Caf\u00e9 CAF\u00c9 \u0131i " + Euro + "\r\nend");
    const int end = editor->TextLength();
    const struct {
        const char *Needle;
        int Start;
        bool Down;
        bool MatchCase;
        int Expected;
    } searches[] = {
        {"CAF\u00c9", 0, true, false, 4},    {"CAF\u00c9", 0, true, true, 9},
        {"caf\u00e9", end, false, false, 9}, {"\u00e9", 5, true, false, 7},
        {"I", 0, true, false, 14},           {"I", 0, true, true, -1},
        {"\u20ac\r\nE", 0, true, false, 17}, {"\U0001F600", end, false, true, 1},
        {"END", end, false, false, 20},      {"x", 0, false, true, 0},
    };
    // "I" finds the dotless i at 14 before the plain i when case is ignored, and nothing when it
    // counts. A needle may run across a line end, and a search upwards from 0 still finds the
    // match that begins at 0.
    for (const auto &search : searches) {
        const QString needle = QString::fromUtf8(search.Needle);
        QCOMPARE(editor->FindText(needle, search.Start, search.Down, search.MatchCase),
                 search.Expected);
    }
}

void tst_EditorContract::replaceMatchesIsOneChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("replaced");
    // The accented letters between the matches take two bytes in a UTF-8 document, so there the
    // positions given in characters have to be turned into byte positions.
    const QString cells = QStringLiteral("<TD>\u00e9</TD>").repeated(3);
    for (const char *kind : EditorKinds) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: same length", kind)
            << k << cells << QStringLiteral("TD") << QStringLiteral("TH")
            << QStringLiteral("<TH>\u00e9</TH>").repeated(3);
        QTest::addRow("%s: longer, NUL kept", kind)
            << k << Bytes("ab\0ab\0ab") << QStringLiteral("ab") << QStringLiteral("xyz")
            << Bytes("xyz\0xyz\0xyz");
        // The literals are split because a and b are hex digits and would be read as part of the
        // escape before them. With an empty replacement only the bytes between the matches are
        // left.
        QTest::addRow("%s: removed", kind)
            << k
            << Bytes("ab\xff"
                     "ab\xff"
                     "ab")
            << QStringLiteral("ab") << QString() << Bytes("\xff\xff");
    }
}

void tst_EditorContract::replaceMatchesIsOneChange()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QString, replaced);
    EditorUnderTest editor(kind);
    editor->SetText(text);
    const int length = int(needle.size());
    std::vector<int> matches;
    // Collects the matches from left to right without overlap, the search going on after the end
    // of the last one found. At least one must be found, as matches.back() is read below.
    for (qsizetype found = text.indexOf(needle); found >= 0;
         found = text.indexOf(needle, found + length))
        matches.push_back(int(found));

    // For the row with NULs the matches are 0, 3 and 6 with length 2. The text grows from 8 to 11
    // characters, so the caret is expected at 3 + 6 + 2 = 11, the end of the last replacement.
    editor->ReplaceMatches(matches, length, replacement);

    QCOMPARE(editor->Text(), replaced);
    // The text after the last match is the same before and after.
    QCOMPARE(editor->SelStart(), int(replaced.size() - text.size()) + matches.back() + length);
    QCOMPARE(editor->SelLength(), 0);
    editor->Undo();
    QCOMPARE(editor->Text(), text);
    QVERIFY(!editor->CanUndo());
}

void tst_EditorContract::arrivingText_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The expected strings are those of a Latin-1 document, where what does not fit becomes a
    // decimal reference. The mixed text checks that a character that fits is left alone between
    // two that do not.
    const struct {
        const char *name;
        QString text;
        QString expected;
    } texts[] = {
        {"e acute", Bytes("\xe9"), Bytes("\xe9")},
        {"euro sign", Euro, "&#8364;"},
        {"non-BMP character", Grin, "&#128512;"},
        {"mixed", "a" + Euro + Bytes("\xe9") + Grin, Bytes("a&#8364;\xe9&#128512;")},
    };
    // A UTF-8 document takes every character as it arrives.
    for (const char *route : {"typed", "input method", "pasted", "dropped"}) {
        for (const auto &t : texts) {
            QTest::addRow("%s %s", route, t.name)
                << QString::fromLatin1(route) << false << t.text << t.expected;
            QTest::addRow("utf-8 %s %s", route, t.name)
                << QString::fromLatin1(route) << true << t.text << t.text;
        }
    }
}

void tst_EditorContract::arrivingText()
{
    QFETCH(QString, route);
    QFETCH(bool, utf8);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ScintillaEditor editor;
    if (utf8)
        editor.SetEncoding({TextEncoding::Utf8, false});
    // Each route enters the control through a different handler, and the same conversion has to
    // happen in all of them. An unknown route name would fall through to the drop.
    if (route == "typed") {
        TypeText(&editor, text);
    } else if (route == "input method") {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&editor, &event);
    } else if (route == "pasted") {
        QApplication::clipboard()->setText(text);
        editor.paste();
    } else {
        QMimeData mime;
        mime.setText(text);
        const QPoint at(5, 5);
        // The drop is preceded by the enter event, as in a real drag, and both go to the viewport,
        // the widget that receives drag events in a scroll area. The mime data is not owned by the
        // events and must outlive them.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &drop);
    }
    QCOMPARE(editor.Text(), expected);
}

void tst_EditorContract::enterInsertsCrLf()
{
    ScintillaEditor editor;
    editor.SetText("ab");
    editor.SetSelStart(1);
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.Text(), Bytes("a\r\nb"));
    // The caret goes past both characters of the line end, from 1 to 3.
    QCOMPARE(editor.SelStart(), 3);
}

void tst_EditorContract::copyPutsBytesAsLatin1()
{
    ScintillaEditor editor;
    // These bytes do not form valid UTF-8, so a clipboard text made by reading them as UTF-8 would
    // not match.
    editor.SetText(Bytes("\xe9 \xff"));
    editor.SetSelLength(3);
    editor.copy();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("\u00e9 \u00ff"));
}

void tst_EditorContract::typingIsUndoable()
{
    ScintillaEditor editor;
    editor.SetText("ab");
    editor.SetSelStart(2);
    QTest::keyClicks(&editor, "cd");
    QCOMPARE(editor.Text(), QStringLiteral("abcd"));
    QVERIFY(editor.CanUndo());
    // How many steps the control makes of the typed keys is left open; what matters is that
    // undoing them all ends at the text given by SetText.
    while (editor.CanUndo())
        editor.Undo();
    QCOMPARE(editor.Text(), QStringLiteral("ab"));
}

// Typing goes on from a program insertion without joining its undo step.
void tst_EditorContract::typingAfterAnInsertionIsAStepOfItsOwn()
{
    ScintillaEditor editor;
    editor.SetText("ab");
    editor.SetSelStart(1);
    editor.SetSelText("<BR>");
    // The insertion leaves the caret at 5, right behind "<BR>", so the typed keys follow on
    // without a gap, which is just where the control could merge them into the same undo step.
    QTest::keyClicks(&editor, "cd");
    QCOMPARE(editor.Text(), QStringLiteral("a<BR>cdb"));
    editor.Undo();
    QCOMPARE(editor.Text(), QStringLiteral("a<BR>b"));
    editor.Undo();
    QCOMPARE(editor.Text(), QStringLiteral("ab"));
}

// The keys that used to make a rectangle extend a stream, and what a
// command then removes is exactly the text shown selected. A plain arrow
// afterwards moves the caret again instead of extending.
void tst_EditorContract::keysSelectStreamsOnly_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("selected");
    // In "abc\r\ndef\r\nghi"; 1 is after the "a", 7 after the "de".
    QTest::newRow("Alt+Shift+Right") << 1 << QList<int>{Qt::Key_Right} << 1 << "b";
    QTest::newRow("Alt+Shift+Down") << 1 << QList<int>{Qt::Key_Down} << 1 << Bytes("bc\r\nd");
    // The rows with two lines show the difference best: a rectangle between columns 1 and 2 would
    // hold the b and the e alone, while the stream runs through the line end in between.
    QTest::newRow("Alt+Shift+Right, then Down")
        << 1 << QList<int>{Qt::Key_Right, Qt::Key_Down} << 1 << Bytes("bc\r\nde");
    QTest::newRow("Alt+Shift+Left") << 7 << QList<int>{Qt::Key_Left} << 6 << "e";
    QTest::newRow("Alt+Shift+Up") << 7 << QList<int>{Qt::Key_Up} << 2 << Bytes("c\r\nde");
    QTest::newRow("Alt+Shift+Home") << 7 << QList<int>{Qt::Key_Home} << 5 << "de";
    QTest::newRow("Alt+Shift+End") << 1 << QList<int>{Qt::Key_End} << 1 << "bc";
}

void tst_EditorContract::keysSelectStreamsOnly()
{
    QFETCH(int, caret);
    QFETCH(QList<int>, keys);
    QFETCH(int, start);
    QFETCH(QString, selected);
    ScintillaEditor editor;
    editor.SetText(Bytes("abc\r\ndef\r\nghi"));
    editor.SetSelStart(caret);
    for (int key : keys)
        QTest::keyClick(&editor, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);

    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE),
             long(QsciScintillaBase::SC_SEL_STREAM));
    // A rectangle is made up of one selection per line, so a count of 1 over two lines is a second
    // sign of a stream.
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
    QCOMPARE(editor.SelStart(), start);
    QCOMPARE(editor.SelText(), selected);
    QTest::keyClick(&editor, Qt::Key_Delete);
    // The deletion is compared with the same cut made in a plain string, so a command that worked
    // on other text than SelText reports would be noticed.
    QCOMPARE(editor.Text(), Bytes("abc\r\ndef\r\nghi").remove(start, selected.size()));

    // A selection mode still switched on would make this plain arrow extend the selection from 1;
    // with the mode off the caret just moves to 0.
    editor.SetSelStart(1);
    QTest::keyClick(&editor, Qt::Key_Left);
    QCOMPARE(editor.SelStart(), 0);
    QCOMPARE(editor.SelLength(), 0);
}

// Dragging with Alt or Ctrl held selects like a plain drag, from the press
// to the release, not a rectangle; a click with Ctrl adds no second
// selection.
void tst_EditorContract::modifiedDragSelectsAStream_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("Alt+drag") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+drag") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Alt+drag") << (Qt::ControlModifier | Qt::AltModifier);
}

void tst_EditorContract::modifiedDragSelectsAStream()
{
    QFETCH(Qt::KeyboardModifiers, keys);
    ScintillaEditor editor;
    editor.SetText(Bytes("abc\r\ndef\r\nghi"));
    editor.resize(300, 200);
    editor.show();
    // The points below come from the control's layout, so the window has to be on screen before
    // they are asked for.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QWidget *viewport = editor.viewport();
    const QPoint from = PointOf(editor, 1);
    const QPoint to = PointOf(editor, 7); // line 2, after "de"
    QTest::mousePress(viewport, Qt::LeftButton, keys, from);
    // Built by hand because QTest::mouseMove takes no modifier keys. The button that caused a move
    // is NoButton, while the held ones are given as LeftButton, which is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     keys);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, keys, to);

    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE),
             long(QsciScintillaBase::SC_SEL_STREAM));
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
    QCOMPARE(editor.SelText(), Bytes("bc\r\nde"));

    // Position 10 is the start of the third line, away from the selected text, where a second
    // caret would raise the count to 2.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, PointOf(editor, 10));
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
}

void tst_EditorContract::menuKeyIsLeftToTheMenus()
{
    QFETCH(QKeySequence, key);
    // The menu keys are single presses, so the first combination of the sequence is the whole key.
    const QKeyCombination combination = key[0];
    QWidget window;
    // The window owns the editor as its child and deletes it. It is also where a key press goes
    // that the editor does not take, which the counter below depends on.
    auto *editor = new ScintillaEditor(&window);
    (new QVBoxLayout(&window))->addWidget(editor);
    editor->SetText("text");
    QVERIFY(!editor->standardCommands()->boundTo(combination.toCombined()));

    window.show();
    window.activateWindow();
    // Shortcuts and keyboard focus work in the active window only, so the keys must not be sent
    // before it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setFocus();

    // With no action for it, the press passes the control untouched; Ctrl+B
    // (character code 2) asks for the Edit menu instead.
    const bool codeTwo = combination == QKeyCombination(Qt::ControlModifier, Qt::Key_B);
    KeyPressCounter counter(combination);
    window.installEventFilter(&counter);
    QSignalSpy editMenu(editor, &ScintillaEditor::editMenuRequested);
    QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
    QCOMPARE(counter.Count, codeTwo ? 0 : 1);
    QCOMPARE(editMenu.count(), codeTwo ? 1 : 0);
    QCOMPARE(editor->Text(), QStringLiteral("text"));

    // With an action, the action gets it.
    QAction action(&window);
    action.setShortcut(key);
    window.addAction(&action);
    QSignalSpy triggered(&action, &QAction::triggered);
    // The action has to fire exactly once, and the text must stay as it was: the key may not also
    // act as a command of the control.
    QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(editor->Text(), QStringLiteral("text"));
}

void tst_EditorContract::neighbouringKeysStayBound()
{
    ScintillaEditor editor;
    // boundTo gives null when no command has the key, so this checks that freeing the menu keys
    // did not take away keys that differ from them by a modifier or stand close to them.
    for (QKeyCombination key : {Qt::CTRL | Qt::SHIFT | Qt::Key_U, Qt::CTRL | Qt::SHIFT | Qt::Key_L,
                                Qt::CTRL | Qt::SHIFT | Qt::Key_T, Qt::CTRL | Qt::Key_Z})
        QVERIFY2(editor.standardCommands()->boundTo(key.toCombined()),
                 qPrintable(QKeySequence(key).toString()));

    // Ctrl+Shift+U still upper-cases, so clearing Ctrl+U left it in place.
    editor.SetText("abc");
    editor.SetSelLength(3);
    QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.Text(), QStringLiteral("ABC"));
}

void tst_EditorContract::mouseAndKeySignals()
{
    ScintillaEditor editor;
    QStringList events;
    connect(&editor, &ScintillaEditor::editorMouseDown, this, [&] { events << "down"; });
    connect(&editor, &ScintillaEditor::editorMouseUp, this, [&] { events << "up"; });
    connect(&editor, &ScintillaEditor::editorClicked, this, [&] { events << "clicked"; });
    connect(&editor, &ScintillaEditor::editorKeyUp, this, [&] { events << "key up"; });
    editor.SetText("some text");
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // One click gives the three signals in this order, so a receiver of the click can count on the
    // release having been told. The caret is already at the clicked place.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, PointOf(editor, 2));
    QCOMPARE(events, QStringList({"down", "up", "clicked"}));
    QCOMPARE(editor.SelStart(), 2);

    // Cleared so that the list shows the key alone; the press gives no signal here, just the
    // release.
    events.clear();
    TypeText(&editor, "x");
    QCOMPARE(events, QStringList({"key up"}));
}

void tst_EditorContract::releaseButtonEndsDragWithoutMouseUp()
{
    ScintillaEditor editor;
    editor.SetText("abcdefgh");
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy mouseUp(&editor, &ScintillaEditor::editorMouseUp);

    // A press and a move drag-select...
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, PointOf(editor, 0));
    QTest::mouseMove(editor.viewport(), PointOf(editor, 5));
    QCOMPARE(editor.SelLength(), 5);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, PointOf(editor, 5));
    // The ordinary release above was told as a mouse up, so the spy is emptied before the part
    // where none may come.
    mouseUp.clear();

    // ...but not once the button has been released for the control.
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, PointOf(editor, 0));
    editor.ReleaseButton();
    // The test still holds the button down, but the control must take the drag as over: the same
    // move that selected five characters before now selects none.
    QTest::mouseMove(editor.viewport(), PointOf(editor, 5));
    QCOMPARE(editor.SelLength(), 0);
    QCOMPARE(mouseUp.count(), 0);
    // Sent after the checks, so that the button does not stay pressed for the tests that follow.
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, PointOf(editor, 5));
}

void tst_EditorContract::releaseButtonWithoutPressChangesNothing()
{
    ScintillaEditor editor;
    QSignalSpy mouseUp(&editor, &ScintillaEditor::editorMouseUp);
    QSignalSpy clicked(&editor, &ScintillaEditor::editorClicked);
    editor.SetText("abcdefgh");
    // A selection is made first because an unneeded release could collapse it or move the caret,
    // as a real one does at the mouse position.
    editor.SetSelStart(3);
    editor.SetSelLength(2);
    editor.ReleaseButton();
    QCOMPARE(editor.SelStart(), 3);
    QCOMPARE(editor.SelLength(), 2);
    QCOMPARE(mouseUp.count(), 0);
    QCOMPARE(clicked.count(), 0);
}

void tst_EditorContract::focusAndVisibility()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *editor = new ScintillaEditor(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(editor);
    QSignalSpy gotFocus(editor, &ScintillaEditor::editorGotFocus);
    // The focus begins in the other widget, so that SetFocus has to move it and the signal cannot
    // come from the window being shown.
    other->setFocus();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(other->hasFocus());

    editor->SetFocus();
    QVERIFY(editor->hasFocus());
    // The control keeps a focus flag of its own beside the one Qt keeps for the widget, and both
    // have to follow.
    QVERIFY(editor->SendScintilla(QsciScintillaBase::SCI_GETFOCUS)); // the caret shows
    QCOMPARE(gotFocus.count(), 1);

    editor->SetVisible(false);
    QVERIFY(!editor->isVisible());
    editor->SetVisible(true);
    QVERIFY(editor->isVisible());
}

void tst_EditorContract::fontReachesEveryStyle()
{
    ScintillaEditor editor;
    editor.SetText("abcd");
    editor.SetSelLength(1);
    editor.SetSelColor({10, 20, 30});
    // This style is made before the font changes and lateStyle after it. The one has to be updated
    // by the change, the other has to start out with the new font.
    const int earlyStyle = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0UL));
    editor.SetFontName("Courier");
    editor.SetFontSize(14);
    editor.SetSelStart(1);
    editor.SetSelLength(1);
    editor.SetSelColor({40, 50, 60});
    const int lateStyle = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL));
    const QList<int> styles{QsciScintillaBase::STYLE_DEFAULT, 0, earlyStyle, lateStyle};
    // The four must be different styles, or the check would look at the same one twice and miss a
    // case.
    QCOMPARE(QSet<int>(styles.begin(), styles.end()).size(), 4);

    // A failing check returns from the lambda and not from the test, which is why
    // currentTestFailed is asked afterwards.
    auto check = [&](const QByteArray &name, int size, bool bold) {
        QCOMPARE(editor.font().family(), QString::fromLatin1(name));
        QCOMPARE(editor.font().pointSize(), size);
        QCOMPARE(editor.font().bold(), bold);
        for (int style : styles) {
            const QByteArray where = "style " + QByteArray::number(style);
            QVERIFY2(StyleFont(editor, style) == name, where);
            QVERIFY2(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, ulong(style)) ==
                         size,
                     where);
            QVERIFY2(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, ulong(style)) ==
                         bold,
                     where);
        }
    };
    check("Courier", 14, false);
    editor.SetSelBold(true);
    check("Courier", 14, true);
    if (QTest::currentTestFailed())
        return;
    // One character is selected at this point, yet the new font is expected in all four styles:
    // these setters act on the whole document. Bold, set before, must stay.
    editor.SetSelFontName("Serif");
    editor.SetSelFontSize(9);
    check("Serif", 9, true);
}

void tst_EditorContract::manyColoursKeepTheirStyles()
{
    // The colours are all different, so each needs a style of its own, and 200 of them run past
    // the block of predefined styles from STYLE_DEFAULT to STYLE_LASTPREDEFINED. That block has to
    // be skipped: its colours are noted first and compared at the end.
    const int count = 200;
    ScintillaEditor editor;
    editor.SetText(QString(count, 'x'));
    QList<long> predefined;
    for (int style = QsciScintillaBase::STYLE_DEFAULT;
         style <= QsciScintillaBase::STYLE_LASTPREDEFINED; ++style)
        predefined << editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, ulong(style));

    for (int i = 0; i < count; ++i) {
        editor.SetSelStart(i);
        editor.SetSelLength(1);
        editor.SetSelColor({i, 255 - i, 7});
    }
    // Checked after the last colour has been given, so that a style used again for a later colour
    // shows up at the earlier character.
    for (int i = 0; i < count; ++i)
        QVERIFY2(editor.ColorAt(i) == Rgb({i, 255 - i, 7}), qPrintable(QString::number(i)));
    for (int style = QsciScintillaBase::STYLE_DEFAULT;
         style <= QsciScintillaBase::STYLE_LASTPREDEFINED; ++style)
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, ulong(style)),
                 predefined[style - QsciScintillaBase::STYLE_DEFAULT]);
}

void tst_EditorContract::coloursSurviveTypingAndPainting()
{
    const Rgb red{200, 0, 0};
    const Rgb blue{0, 0, 200};
    ScintillaEditor editor;
    editor.SetText("abcdefgh");
    const Rgb plain = editor.ColorAt(0);
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // Coloured out of order, then typed into between the two ranges.
    editor.SetSelStart(4);
    editor.SetSelLength(2);
    editor.SetSelColor(red);
    editor.SetSelStart(0);
    editor.SetSelLength(2);
    editor.SetSelColor(blue);
    editor.SetSelStart(3);
    TypeText(&editor, "x");
    // Paints at once instead of when events are next handled, so any styling the control does
    // while painting has happened before the colours are read.
    editor.viewport()->repaint();

    // The x typed at 3 is plain and moves the red pair from 4 and 5 to 5 and 6; the blue pair
    // before it stays at 0 and 1.
    const QList<Rgb> expected{blue, blue, plain, plain, plain, red, red, plain, plain};
    QCOMPARE(editor.Text(), QStringLiteral("abcxdefgh"));
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(editor.ColorAt(i) == expected[i], qPrintable(QString::number(i)));
}

// Makes the QApplication that widgets, the clipboard and shortcuts need. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(tst_EditorContract)
#include "tst_editorcontract.moc"
