#include "colour/tagscan.h"
#include "core/lineend.h"
#include "gui/contrast.h"
#include "support/darkpalette.h"
#include "ui/editor/pagecolours.h"
#include "ui/editor/scintillaeditor.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// What only the real edit control shows: a whole colouring pass painted in
// one go colours every character as painting range by range does, a pass
// after an edit colours the page as a pass over the fresh page does, text
// put in in bulk shows wrapped once the event loop has run, the page
// keeps its own colours under any desktop palette, and the lines a change
// touches are coloured at once as a whole pass colours them.
class tst_ScintillaEditor : public QObject {
    Q_OBJECT

private slots:
    void allRangesAtOnceColourAsOneByOne_data();
    void allRangesAtOnceColourAsOneByOne();
    void passAfterAChangeColoursAsOnAFreshPage_data();
    void passAfterAChangeColoursAsOnAFreshPage();
    void bulkTextWrapsOnceTheEventLoopRuns_data();
    void bulkTextWrapsOnceTheEventLoopRuns();
    void largePassColoursAsStyledAtOnce_data();
    void largePassColoursAsStyledAtOnce();
    void largePassReachesTheControlUnasked_data();
    void largePassReachesTheControlUnasked();
    void pageKeepsItsOwnColoursUnderAnyPalette_data();
    void pageKeepsItsOwnColoursUnderAnyPalette();
    void changedLinesColourAsAFullPass_data();
    void changedLinesColourAsAFullPass();
    void changeColouringLeavesTextCaretAndHistory_data();
    void changeColouringLeavesTextCaretAndHistory();
};

namespace {

const Rgb OldColourRgb{1, 2, 3};
const Rgb RedColour{255, 0, 0};
const Rgb BlueColour{0, 0, 255};

const QString TablePageText = QStringLiteral(
    "<HTML>\r\n<HEAD><TITLE>Prices</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"
    "<TABLE BORDER=\"1\"><TR><TD ALIGN=\"RIGHT\">1</TD><td>one</td></TR>\r\n"
    "<tr><TH WIDTH=\"50>broken</TH></tr></TABLE>\r\n<P>Text & more</P></BODY></HTML>\r\n");

QList<PaintedRange> FullPass(const QString &text)
{
    QList<PaintedRange> ranges{{0, int(text.size()), PlainColour}};
    return ranges + ScanTags(text, TagScanOptions()).Ranges;
}

// The text in the old colour, with two characters selected.
std::unique_ptr<ScintillaEditor> EditorHolding(const QString &text)
{
    auto editor = std::make_unique<ScintillaEditor>();
    editor->SetText(text);
    editor->SetRangeColor(0, int(text.size()), OldColourRgb);
    editor->SetSelStart(3);
    editor->SetSelLength(2);
    return editor;
}

// The first position where the two editors show different colours, or -1.
int FirstDifference(const ScintillaEditor &one, const ScintillaEditor &other)
{
    for (int position = 0; position < one.TextLength(); ++position) {
        if (one.ColorAt(position) != other.ColorAt(position))
            return position;
    }
    return -1;
}

// The lines the control shows, wrapped ones counted once per piece.
long ShownLines(const ScintillaEditor &editor)
{
    const long lines = editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    return editor.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, lines - 1) +
           editor.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, lines - 1);
}

QString LongLines(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line)
        text += QStringLiteral("<P ALIGN=\"LEFT\">a line of words </P>").repeated(10) + CrLf;
    return text;
}

enum class BulkEdit { SetText, ReplaceEverything, InsertAtCaret };

// A change between two colouring passes.
using Change = std::function<void(ScintillaEditor &)>;

Change Typed(int at, const QString &text)
{
    return [at, text](ScintillaEditor &editor) {
        editor.SetSelStart(at);
        editor.SetSelText(text);
    };
}

Change Deleted(int at, int length)
{
    return [at, length](ScintillaEditor &editor) {
        editor.SetSelStart(at);
        editor.SetSelLength(length);
        editor.SetSelText(QString());
    };
}

// The whole colouring pass, as F2 hands it to the editor.
void ColourPass(ScintillaEditor &editor, const TagScanOptions &options = {})
{
    editor.SetTextColours(ScanTagColours(editor.Text(), options).Colours, TagPalette);
}

DocumentEncoding Utf8()
{
    return {TextEncoding::Utf8, false};
}

// A page far larger than one screen, so that most of a pass over it is
// styled later than the pass itself.
QString LargePage(const QString &prefix = QString())
{
    return prefix + TablePageText.repeated(400000 / int(TablePageText.size()));
}

// A shown editor holding the page, coloured by a whole pass.
std::unique_ptr<ScintillaEditor> ColouredEditor(const DocumentEncoding &encoding,
                                                const QString &page,
                                                const TagScanOptions &options = {})
{
    auto editor = std::make_unique<ScintillaEditor>();
    editor->resize(400, 300);
    editor->show();
    editor->SetEncoding(encoding);
    editor->SetText(page);
    ColourPass(*editor, options);
    return editor;
}

// Changes made one after the other, as a user makes them.
using Steps = QList<Change>;

Steps CaretAt(int at)
{
    return {[at](ScintillaEditor &editor) { editor.SetSelStart(at); }};
}

// Each character typed by a key press of its own; a letter beyond ASCII
// on the key of its own name, as a keyboard that has it sends it.
Steps Keys(const QString &keys)
{
    Steps steps;
    for (const QChar key : keys) {
        steps.append([key](ScintillaEditor &editor) {
            QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key(key.toUpper().unicode()),
                                QString(key), Qt::NoModifier);
        });
    }
    return steps;
}

Steps Press(Qt::Key key)
{
    return {[key](ScintillaEditor &editor) { QTest::keyClick(&editor, key); }};
}

const Steps Undone{[](ScintillaEditor &editor) { editor.Undo(); }};

// The page with a comment, a paragraph and a table tag over more than one
// line after it.
const QString CommentPageText =
    TablePageText + QStringLiteral("<!-- a comment\r\nover two lines -->\r\n<P>\r\nplain words\r\n"
                                   "more words\r\n</P>\r\n<TABLE WIDTH=\"9\"\r\nBORDER=1>x\r\n");

int At(const QString &needle)
{
    return int(CommentPageText.indexOf(needle));
}

// The control's colours are 0xBBGGRR.
Rgb FromControl(long bgr)
{
    return Rgb{int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)};
}

// The colour of a byte as the control holds it, without asking the editor
// (which would first hand the control every style still to go in).
Rgb StyledColourAt(const ScintillaEditor &editor, int byte)
{
    const long style = editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, byte) & 0xFF;
    return FromControl(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style));
}

// The first byte from `from` on where the control holds another colour than
// the editor reports (with every style in), or -1.
int FirstUnstyled(const ScintillaEditor &editor, const ScintillaEditor &reference, int from)
{
    for (int byte = from; byte < editor.TextLength(); ++byte) {
        if (StyledColourAt(editor, byte) != reference.ColorAt(byte))
            return byte;
    }
    return -1;
}

QColor ToQColor(const Rgb &colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

// A light theme whose paper is not white.
QPalette CreamPalette()
{
    QPalette palette(QColor(238, 232, 213));
    palette.setColor(QPalette::Base, QColor(253, 246, 227));
    palette.setColor(QPalette::Text, QColor(101, 123, 131));
    palette.setColor(QPalette::Highlight, QColor(181, 137, 0));
    return palette;
}

// The back of a style as the control holds it.
Rgb StyleBack(const ScintillaEditor &editor, long style)
{
    return FromControl(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style));
}

Rgb StyleFore(const ScintillaEditor &editor, long style)
{
    return FromControl(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style));
}

// The share of the pixels of a rectangle of the image that are `colour`.
double ShareOf(const QImage &image, const QRect &rect, const QColor &colour)
{
    int matching = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            matching += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return double(matching) / double(rect.width() * rect.height());
}

// The rectangle the characters [start, end) of the first line take on screen.
QRect FirstLineRect(const ScintillaEditor &editor, int start, int end)
{
    const auto x = [&](int position) {
        return int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position));
    };
    const int height = int(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    return QRect(x(start), 0, x(end) - x(start), height);
}

} // namespace

void tst_ScintillaEditor::allRangesAtOnceColourAsOneByOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<PaintedRange>>("ranges");
    QTest::newRow("full pass over a table page") << TablePageText << FullPass(TablePageText);
    QTest::newRow("quick pass leaves the gaps as they were")
        << TablePageText << QuickScanTags(TablePageText);
    QTest::newRow("a later range wins where ranges overlap")
        << QStringLiteral("0123456789")
        << QList<PaintedRange>{
               {1, 6, RedColour}, {3, 2, BlueColour}, {4, 4, RedColour}, {0, 2, BlueColour}};
    QTest::newRow("ranges reaching out of the text are clipped")
        << QStringLiteral("0123456789")
        << QList<PaintedRange>{
               {-3, 5, RedColour}, {8, 100, BlueColour}, {4, 0, RedColour}, {2, -1, BlueColour}};
    QTest::newRow("only ranges outside the text")
        << QStringLiteral("0123456789") << QList<PaintedRange>{{10, 3, RedColour}};
    QTest::newRow("no ranges") << QStringLiteral("0123456789") << QList<PaintedRange>{};
}

void tst_ScintillaEditor::allRangesAtOnceColourAsOneByOne()
{
    QFETCH(QString, text);
    QFETCH(QList<PaintedRange>, ranges);
    const auto oneByOne = EditorHolding(text);
    for (const PaintedRange &range : ranges)
        oneByOne->SetRangeColor(range.Start, range.Length, range.Colour);
    const auto atOnce = EditorHolding(text);

    atOnce->SetRangeColors(ranges);

    QCOMPARE(FirstDifference(*atOnce, *oneByOne), -1);
    QCOMPARE(atOnce->Text(), text);
    QCOMPARE(atOnce->SelStart(), 3);
    QCOMPARE(atOnce->SelLength(), 2);
    QVERIFY(!atOnce->CanUndo());
}

void tst_ScintillaEditor::passAfterAChangeColoursAsOnAFreshPage_data()
{
    QTest::addColumn<DocumentEncoding>("encoding");
    QTest::addColumn<QString>("page");
    QTest::addColumn<Change>("change");
    const DocumentEncoding latin1;
    const QString accented =
        QStringLiteral("<P TITLE=\"\u00e9t\u00e9\">\u00e0 la page</P>") + TablePageText;
    QTest::newRow("nothing changed") << latin1 << TablePageText << Change([](ScintillaEditor &) {});
    QTest::newRow("a tag typed in the middle") << latin1 << TablePageText << Typed(80, "<B>x</B>");
    QTest::newRow("an opening quote typed into a tag")
        << latin1 << TablePageText << Typed(int(TablePageText.indexOf("BORDER")), "\"");
    QTest::newRow("a tag's closing > deleted")
        << latin1 << TablePageText << Deleted(int(TablePageText.indexOf("<TR>")) + 3, 1);
    QTest::newRow("the first character deleted") << latin1 << TablePageText << Deleted(0, 1);
    QTest::newRow("text typed at the end") << latin1 << TablePageText << Typed(9999, "<I>end");
    QTest::newRow("an edit undone")
        << latin1 << TablePageText << Change([](ScintillaEditor &editor) {
               Typed(40, "<TD>")(editor);
               editor.Undo();
           });
    QTest::newRow("a range painted over")
        << latin1 << TablePageText
        << Change([](ScintillaEditor &editor) { editor.SetRangeColor(30, 60, RedColour); });
    QTest::newRow("the whole text replaced")
        << latin1 << TablePageText
        << Change([](ScintillaEditor &editor) { editor.SetText(TablePageText.mid(50)); });
    QTest::newRow("UTF-8: a character of two bytes typed into a value")
        << Utf8() << accented << Typed(12, QStringLiteral("\u00fc"));
    QTest::newRow("UTF-8: a character of two bytes deleted")
        << Utf8() << accented << Deleted(11, 1);
}

void tst_ScintillaEditor::passAfterAChangeColoursAsOnAFreshPage()
{
    QFETCH(DocumentEncoding, encoding);
    QFETCH(QString, page);
    QFETCH(Change, change);
    ScintillaEditor edited;
    edited.SetEncoding(encoding);
    edited.SetText(page);
    ColourPass(edited);
    change(edited);

    ColourPass(edited);

    ScintillaEditor fresh;
    fresh.SetEncoding(encoding);
    fresh.SetText(edited.Text());
    fresh.SetRangeColor(0, fresh.TextLength(), OldColourRgb);
    ColourPass(fresh);
    QCOMPARE(FirstDifference(edited, fresh), -1);
}

void tst_ScintillaEditor::bulkTextWrapsOnceTheEventLoopRuns_data()
{
    QTest::addColumn<BulkEdit>("edit");
    QTest::newRow("SetText") << BulkEdit::SetText;
    QTest::newRow("SetSelText over the whole text") << BulkEdit::ReplaceEverything;
    QTest::newRow("SetSelText at the caret") << BulkEdit::InsertAtCaret;
}

void tst_ScintillaEditor::bulkTextWrapsOnceTheEventLoopRuns()
{
    QFETCH(BulkEdit, edit);
    const QString text = LongLines(200);
    ScintillaEditor editor;
    editor.resize(400, 300);
    editor.show();
    editor.SetText(QStringLiteral("first\r\n"));
    editor.SetSelStart(edit == BulkEdit::InsertAtCaret ? 7 : 0);
    editor.SetSelLength(edit == BulkEdit::ReplaceEverything ? 7 : 0);

    if (edit == BulkEdit::SetText)
        editor.SetText(text);
    else
        editor.SetSelText(text);

    const QString expected =
        edit == BulkEdit::InsertAtCaret ? QStringLiteral("first\r\n") + text : text;
    QCOMPARE(editor.Text(), expected);
    const long lines = editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    QTRY_VERIFY(ShownLines(editor) >= 3 * (lines - 1));
}

// A change made at once after a pass over a large page, while most of its
// styles are still to go in, leaves the same colours as the change made
// after every style is in.
void tst_ScintillaEditor::largePassColoursAsStyledAtOnce_data()
{
    QTest::addColumn<DocumentEncoding>("encoding");
    QTest::addColumn<QString>("page");
    QTest::addColumn<Change>("change");
    const DocumentEncoding latin1;
    const QString page = LargePage();
    QTest::newRow("nothing changed") << latin1 << page << Change([](ScintillaEditor &) {});
    QTest::newRow("typed before the styles to come") << latin1 << page << Typed(10, "<B>x</B>");
    QTest::newRow("typed among the styles to come") << latin1 << page << Typed(300000, "<B>x</B>");
    QTest::newRow("deleted across the start of the styles to come")
        << latin1 << page << Deleted(50000, 40000);
    QTest::newRow("deleted among the styles to come") << latin1 << page << Deleted(200000, 999);
    QTest::newRow("an edit undone") << latin1 << page << Change([](ScintillaEditor &editor) {
        Typed(250000, "<TD>")(editor);
        editor.Undo();
    });
    QTest::newRow("a range painted over among them")
        << latin1 << page
        << Change([](ScintillaEditor &editor) { editor.SetRangeColor(300000, 600, RedColour); });
    QTest::newRow("a second pass after an edit")
        << latin1 << page << Change([](ScintillaEditor &editor) {
               Typed(150000, "\"")(editor);
               ColourPass(editor);
           });
    QTest::newRow("the whole text replaced")
        << latin1 << page << Change([](ScintillaEditor &editor) { editor.SetText(TablePageText); });
    QTest::newRow("UTF-8: typed among the styles to come")
        << Utf8() << LargePage(QStringLiteral("<P TITLE=\"\u00e9t\u00e9\">\u00e0</P>"))
        << Typed(300000, QStringLiteral("\u00fc<B>"));
}

void tst_ScintillaEditor::largePassColoursAsStyledAtOnce()
{
    QFETCH(DocumentEncoding, encoding);
    QFETCH(QString, page);
    QFETCH(Change, change);
    const auto reference = ColouredEditor(encoding, page);
    reference->ColorAt(0); // every style in
    change(*reference);

    const auto edited = ColouredEditor(encoding, page);
    change(*edited);

    QCOMPARE(edited->Text(), reference->Text());
    QCOMPARE(FirstDifference(*edited, *reference), -1);
}

// The styles still to go in reach the control by themselves: in its idle
// time, and at once for what it draws.
void tst_ScintillaEditor::largePassReachesTheControlUnasked_data()
{
    QTest::addColumn<bool>("scrollToEnd");
    QTest::newRow("in the idle time") << false;
    QTest::newRow("the end scrolled into view and drawn") << true;
}

void tst_ScintillaEditor::largePassReachesTheControlUnasked()
{
    QFETCH(bool, scrollToEnd);
    const QString page = LargePage();
    const auto reference = ColouredEditor({}, page);
    reference->ColorAt(0);
    const auto editor = ColouredEditor({}, page);

    if (scrollToEnd) {
        editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        editor->repaint();
        QCOMPARE(FirstUnstyled(*editor, *reference, int(page.size()) - 2000), -1);
    } else {
        QTRY_COMPARE(FirstUnstyled(*editor, *reference, 0), -1);
    }
}

// Whatever the desktop's palette, and whenever it comes, the control shows
// the page on its own paper, the text in the colourizer's colours and the
// selection in its own colours: read back from the control and as drawn.
void tst_ScintillaEditor::pageKeepsItsOwnColoursUnderAnyPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("paletteComesLater");
    QTest::addColumn<bool>("disabledAndEnabledAgain");
    QTest::newRow("dark palette at start") << DarkPalette() << false << false;
    QTest::newRow("dark palette switched to while open") << DarkPalette() << true << false;
    QTest::newRow("dark palette, control disabled and enabled again")
        << DarkPalette() << false << true;
    QTest::newRow("light palette with cream paper") << CreamPalette() << false << false;
}

void tst_ScintillaEditor::pageKeepsItsOwnColoursUnderAnyPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, paletteComesLater);
    QFETCH(bool, disabledAndEnabledAgain);
    std::unique_ptr<PaletteInUse> inUse;
    if (!paletteComesLater)
        inUse = std::make_unique<PaletteInUse>(palette);
    const auto editor = ColouredEditor({}, TablePageText);
    if (paletteComesLater)
        inUse = std::make_unique<PaletteInUse>(palette);
    if (disabledAndEnabledAgain) {
        editor->setEnabled(false);
        editor->setEnabled(true);
    }

    QCOMPARE(StyleBack(*editor, QsciScintillaBase::STYLE_DEFAULT), PagePaper);
    QCOMPARE(StyleBack(*editor, 0), PagePaper);
    QCOMPARE(StyleFore(*editor, 0), PageText);
    QVERIFY(ContrastRatio(ToQColor(StyleFore(*editor, 0)), ToQColor(StyleBack(*editor, 0))) >= 4.5);
    QCOMPARE(FromControl(editor->SendScintilla(QsciScintillaBase::SCI_GETCARETFORE)), PageCaret);
    QList<Rgb> shown;
    for (int position = 0; position < editor->TextLength(); ++position) {
        const long style =
            editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position) & 0xFF;
        QCOMPARE(StyleBack(*editor, style), PagePaper);
        if (!shown.contains(editor->ColorAt(position)))
            shown.append(editor->ColorAt(position));
    }
    for (const Rgb &colour : TagPalette)
        QVERIFY(shown.contains(colour));

    editor->SetSelStart(1);
    editor->SetSelLength(4); // "HTML" of the first tag
    const QImage drawn = editor->viewport()->grab().toImage();
    const QRect selected = FirstLineRect(*editor, 1, 5);
    QVERIFY(ShareOf(drawn, selected, ToQColor(SelectionPaper)) > 0.5);
    QVERIFY(ShareOf(drawn, selected, ToQColor(SelectionText)) > 0.0);
    const QRect pastTheText(selected.right() + 200, 0, 50, selected.height());
    QCOMPARE(ShareOf(drawn, pastTheText, ToQColor(PagePaper)), 1.0);
}

// After each step of a change, by key presses or program edits, the
// editor that colours changed lines shows what a whole pass over the text
// shows.
void tst_ScintillaEditor::changedLinesColourAsAFullPass_data()
{
    QTest::addColumn<DocumentEncoding>("encoding");
    QTest::addColumn<QString>("page");
    QTest::addColumn<TagScanOptions>("options");
    QTest::addColumn<Steps>("steps");
    const DocumentEncoding latin1;
    const TagScanOptions all;
    const QString page = CommentPageText;
    const Steps quoteAcrossLines =
        CaretAt(At("plain")) + Keys("<A HREF=\"") + Press(Qt::Key_Return) + Keys("a.htm\">");
    QTest::newRow("a quote opened on one line and closed on the next")
        << latin1 << page << all << quoteAcrossLines;
    QTest::newRow("the same without table colours")
        << latin1 << page << TagScanOptions{false, true} << quoteAcrossLines;
    QTest::newRow("the same without quote colours")
        << latin1 << page << TagScanOptions{true, false} << quoteAcrossLines;
    QTest::newRow("a quote opened at the end of a line inside a tag")
        << latin1 << QStringLiteral("<TABLE\r\nBORDER=1 WIDTH=\"9\">\r\n<TD>x</TD>\r\n") << all
        << CaretAt(6) + Keys("\"") + CaretAt(7) + Keys("\"");
    QTest::newRow("a tag split by Enter and joined again by Backspace")
        << latin1 << page << all
        << CaretAt(At("BORDER")) + Press(Qt::Key_Return) + Press(Qt::Key_Backspace);
    QTest::newRow("Enter inside a quoted value")
        << latin1 << page << all << CaretAt(At("RIGHT") + 2) + Press(Qt::Key_Return);
    QTest::newRow("Enter inside a table tag's name")
        << latin1 << page << all << CaretAt(At("<TABLE") + 3) + Press(Qt::Key_Return);
    QTest::newRow("lines joined by Backspace and by Delete")
        << latin1 << page << all
        << CaretAt(At("<TABLE")) + Press(Qt::Key_Backspace) + CaretAt(At("</TABLE>") + 7) +
               Press(Qt::Key_Delete);
    QTest::newRow("a closing quote deleted and typed again")
        << latin1 << page << all << CaretAt(At("\"1\"") + 2) + Press(Qt::Key_Delete) + Keys("\"");
    QTest::newRow("a tag's closing > deleted")
        << latin1 << page << all << CaretAt(At("<TR>") + 3) + Press(Qt::Key_Delete);
    QTest::newRow("typing inside a comment")
        << latin1 << page << all
        << CaretAt(At("a comment") + 2) + Keys("a \"quote") + Press(Qt::Key_Return) + Keys(">");
    QTest::newRow("typing inside a tag")
        << latin1 << page << all << CaretAt(At("<P>") + 2) + Keys(" ALIGN=\"LEFT\"");
    QTest::newRow("typing on the second line of a table tag")
        << latin1 << page << all << CaretAt(At("BORDER=1") + 2) + Keys("\"x>");
    QTest::newRow("paste of a large block")
        << latin1 << page << all << Steps{Typed(At("<P>"), LargePage())};
    QTest::newRow("paste of a block that leaves a quote open")
        << latin1 << page << all
        << Steps{Typed(At("<TABLE"), "<A HREF=\"" + TablePageText.repeated(50))};
    QTest::newRow("a typed quote and a paste undone")
        << latin1 << page << all
        << CaretAt(At("BORDER")) + Keys("\"") + Undone +
               Steps{Typed(At("<TD"), "<B T=\"" + TablePageText.repeated(20))} + Undone;
    QTest::newRow("the whole text replaced")
        << latin1 << page << all
        << Steps{[](ScintillaEditor &editor) { editor.SetText(TablePageText.mid(50)); }};
    QTest::newRow("typed at the end of a large page")
        << latin1 << LargePage() << all << CaretAt(1 << 30) + Keys("<B>x\"y");
    QTest::newRow("a quote typed among the styles still to go in")
        << latin1 << LargePage() << all << Steps{Typed(300000, "\"")};
    QTest::newRow("UTF-8: characters typed into a value across lines")
        << Utf8() << QStringLiteral("<P TITLE=\"\u00e9t\u00e9\">\u00e0 la page</P>\r\n") + page
        << all
        << CaretAt(12) + Keys(QStringLiteral("\u00fc\"")) + Press(Qt::Key_Return) +
               Keys(QStringLiteral("\u00e9>"));
}

void tst_ScintillaEditor::changedLinesColourAsAFullPass()
{
    QFETCH(DocumentEncoding, encoding);
    QFETCH(QString, page);
    QFETCH(TagScanOptions, options);
    QFETCH(Steps, steps);
    const auto edited = ColouredEditor(encoding, page, options);
    edited->ColourChangedLinesWith([options] { return options; });

    for (qsizetype step = 0; step < steps.size(); ++step) {
        steps[step](*edited);
        ScintillaEditor fresh;
        fresh.SetEncoding(encoding);
        fresh.SetText(edited->Text());
        ColourPass(fresh, options);
        const int difference = FirstDifference(*edited, fresh);
        QVERIFY2(difference == -1,
                 qPrintable(QStringLiteral("step %1: first at %2").arg(step).arg(difference)));
    }
}

// Colouring the changed lines changes nothing else: the text, caret,
// selection, undo history and change signals are those of an editor that
// leaves them uncoloured.
void tst_ScintillaEditor::changeColouringLeavesTextCaretAndHistory_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::newRow("keys typed") << CaretAt(At("<TD")) + Keys("<A B=\"x") + Press(Qt::Key_Return) +
                                       Keys("y\">");
    QTest::newRow("a block pasted over a selection") << Steps{[](ScintillaEditor &editor) {
        editor.SetSelStart(At("<HEAD>"));
        editor.SetSelLength(20);
        editor.SetSelText("<I T=\"" + TablePageText.repeated(30));
        editor.SetSelStart(At("<HEAD>") + 3);
        editor.SetSelLength(4);
    }};
    QTest::newRow("an edit undone") << CaretAt(At("<P>")) + Keys("\"<") + Undone;
}

void tst_ScintillaEditor::changeColouringLeavesTextCaretAndHistory()
{
    QFETCH(Steps, steps);
    const auto coloured = ColouredEditor({}, CommentPageText);
    coloured->ColourChangedLinesWith([] { return TagScanOptions(); });
    const auto plain = ColouredEditor({}, CommentPageText);
    QSignalSpy colouredChanges(coloured.get(), &QsciScintilla::textChanged);
    QSignalSpy plainChanges(plain.get(), &QsciScintilla::textChanged);

    for (const Change &step : steps) {
        step(*coloured);
        step(*plain);
    }

    QCOMPARE(coloured->Text(), plain->Text());
    QCOMPARE(coloured->SelStart(), plain->SelStart());
    QCOMPARE(coloured->SelLength(), plain->SelLength());
    QCOMPARE(colouredChanges.count(), plainChanges.count());
    QCOMPARE(coloured->SendScintilla(QsciScintillaBase::SCI_GETMODIFY),
             plain->SendScintilla(QsciScintillaBase::SCI_GETMODIFY));
    while (plain->CanUndo()) {
        QVERIFY(coloured->CanUndo());
        plain->Undo();
        coloured->Undo();
        QCOMPARE(coloured->Text(), plain->Text());
    }
    QVERIFY(!coloured->CanUndo());
}

QTEST_MAIN(tst_ScintillaEditor)
#include "tst_scintillaeditor.moc"
