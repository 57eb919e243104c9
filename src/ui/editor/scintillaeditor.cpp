#include "ui/editor/scintillaeditor.h"

#include "colour/tagscan.h"
#include "core/latin1text.h"
#include "core/splicedmatches.h"
#include "core/textencoding.h"
#include "core/textsearch.h"
#include "core/utf8search.h"
#include "core/utf8styles.h"
#include "menus/menutree.h"
#include "ui/editor/editoraccessible.h"
#include "ui/editor/pagecolours.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QColor>
#include <QFocusEvent>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The keys of every menu shortcut, in the document window's menu tree and
// the main window's own. QScintilla must not bind them, or it would claim
// them (ShortcutOverride) before the menus' shortcuts see them.
const std::vector<QKeyCombination> &MenuKeys()
{
    static const std::vector<QKeyCombination> keys = [] {
        std::vector<QKeyCombination> shortcuts;
        for (const std::vector<MenuEntry> *tree : {&DocumentMenuTree(), &MainMenuTree()}) {
            for (const MenuEntry &entry : *tree) {
                const QKeySequence shortcut(QString::fromUtf8(entry.Shortcut),
                                            QKeySequence::PortableText);
                if (!shortcut.isEmpty())
                    shortcuts.push_back(shortcut[0]);
            }
        }
        return shortcuts;
    }();
    return keys;
}

bool IsMenuKey(QKeyCombination key)
{
    const std::vector<QKeyCombination> &keys = MenuKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsMenuKey(int combinedKey)
{
    return combinedKey != 0 && IsMenuKey(QKeyCombination::fromCombined(combinedKey));
}

// Scintilla's own code for a key (key | modifiers << 16), or 0 for keys
// Scintilla cannot bind at all, such as the function keys.
int ScintillaKeyCode(QKeyCombination key)
{
    if (key.key() > 0x7F)
        return 0;
    int modifiers = 0;
    if (key.keyboardModifiers() & Qt::ShiftModifier)
        modifiers |= QsciScintillaBase::SCMOD_SHIFT;
    if (key.keyboardModifiers() & Qt::ControlModifier)
        modifiers |= QsciScintillaBase::SCMOD_CTRL;
    if (key.keyboardModifiers() & Qt::AltModifier)
        modifiers |= QsciScintillaBase::SCMOD_ALT;
    return int(key.key()) | modifiers << 16;
}

// The text a key press types: nothing for a menu key (once unbound,
// Scintilla would type the "b" of a Ctrl+B that carries it), and in a
// Latin-1 document characters beyond one byte as numeric character
// references.
QString TypedText(const QKeyEvent &event, TextEncoding encoding)
{
    if (IsMenuKey(event.keyCombination()))
        return {};
    return DocumentText(event.text(), encoding);
}

// Text that a key press cannot type through QScintilla goes in as an
// insertion instead. Scintilla takes a key's text for one character: more
// than one fails, in 8-bit mode too once the first byte looks like the
// start of a UTF-8 sequence. In UTF-8 mode QScintilla also drops a
// character beyond the BMP, whose first half is no printable QChar.
bool TypedPastQScintilla(const QString &typed, TextEncoding encoding)
{
    if (typed.size() < 2)
        return false;
    return encoding == TextEncoding::Utf8 || typed.front().unicode() >= 0xC0;
}

// Each rectangular extension and the stream extension its keys go to.
const struct {
    QsciCommand::Command Rectangular;
    QsciCommand::Command Stream;
} StreamForRectangular[] = {
    {QsciCommand::CharLeftRectExtend, QsciCommand::CharLeftExtend},
    {QsciCommand::CharRightRectExtend, QsciCommand::CharRightExtend},
    {QsciCommand::LineUpRectExtend, QsciCommand::LineUpExtend},
    {QsciCommand::LineDownRectExtend, QsciCommand::LineDownExtend},
    {QsciCommand::HomeRectExtend, QsciCommand::HomeExtend},
    {QsciCommand::VCHomeRectExtend, QsciCommand::VCHomeExtend},
    {QsciCommand::LineEndRectExtend, QsciCommand::LineEndExtend},
    {QsciCommand::PageUpRectExtend, QsciCommand::PageUpExtend},
    {QsciCommand::PageDownRectExtend, QsciCommand::PageDownExtend},
};

// The keys that turn a drag into a rectangle: QScintilla takes Ctrl here,
// Scintilla elsewhere takes Alt. Without multiple selection neither has any
// other meaning for a press or a drag.
constexpr Qt::KeyboardModifiers RectangleModifiers = Qt::AltModifier | Qt::ControlModifier;

// The same mouse event without the keys that would start a rectangle.
std::unique_ptr<QMouseEvent> WithoutRectangleKeys(const QMouseEvent &event)
{
    std::unique_ptr<QMouseEvent> plain(event.clone());
    plain->setModifiers(event.modifiers() & ~RectangleModifiers);
    return plain;
}

// Scintilla colours are 0xBBGGRR.
long ToBgr(const Rgb &colour)
{
    return (colour.Blue & 0xFF) << 16 | (colour.Green & 0xFF) << 8 | (colour.Red & 0xFF);
}

Rgb FromBgr(long bgr)
{
    return Rgb{int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)};
}

QColor ToQColor(const Rgb &colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

// Styles for colours: 1..31 and 40..255. Style 0 is the uncoloured text and
// 32..39 are Scintilla's predefined styles. Returns -1 when none is left.
int ColourStyleNumber(int index)
{
    int style = index + 1;
    if (style >= QsciScintillaBase::STYLE_DEFAULT)
        style += QsciScintillaBase::STYLE_LASTPREDEFINED - QsciScintillaBase::STYLE_DEFAULT + 1;
    return style <= QsciScintillaBase::STYLE_MAX ? style : -1;
}

} // namespace

ScintillaEditor::ScintillaEditor(QWidget *parent) : QsciScintilla(parent)
{
    setUtf8(false);         // one byte per character, every byte value kept
    setEolMode(EolWindows); // Enter inserts CR LF
    setWrapMode(WrapWord);  // lines wrap at the window's width
    setMarginWidth(1, 0);   // plain text: no symbol margin
    UsePageColours();
    WrapInIdleTime();
    KeepLayoutsOfShownLinesOnly();
    m_fontName = font().family();
    if (font().pointSize() > 0)
        m_fontSize = font().pointSize();
    ApplyFontToStyles();
    FreeKeysForMenus();
    UseStreamSelectionOnly();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modification, const char *, int length) {
                if (modification & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
                    HoldBack(position, modification, length);
                else
                    NoteModified(position, modification, length);
            });
    // A typed character is told as inserted before anything reacts to it.
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, [this] { ReleaseHeldChange(); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int updated) { TellScreenReaderOfCaret(updated); });
    EditorAccessible::Install();
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { StylePendingUpTo(position); });
    m_idleStyling.setInterval(0);
    connect(&m_idleStyling, &QTimer::timeout, this, [this] { StylePendingInIdleTime(); });
}

// A UTF-8 document puts the control in UTF-8 mode, with its character index.
void ScintillaEditor::SetEncoding(const DocumentEncoding &encoding)
{
    Editor::SetEncoding(encoding);
    const bool utf8 = encoding.Kind == TextEncoding::Utf8;
    setUtf8(utf8);
    m_characters.UseUtf8(utf8);
}

// A Latin-1 document's characters straight from the control's buffer,
// without a copy of its bytes on the way.
QString ScintillaEditor::Text() const
{
    if (Encoding().Kind == TextEncoding::Latin1)
        return QString::fromLatin1(CharacterPointer(), ByteLength());
    return TextOf(Bytes());
}

// The control's buffer as it is, into the array's own storage. Storage far
// larger than the text is let go, and storage shared with another array is
// left to it rather than copied on the way.
void ScintillaEditor::CopyBytesInto(QByteArray &bytes) const
{
    const int length = ByteLength();
    if (!bytes.isDetached() || bytes.capacity() > 2 * qsizetype(length) + 4096)
        bytes = QByteArray();
    bytes.resize(length);
    if (length > 0)
        std::memcpy(bytes.data(), CharacterPointer(), size_t(length));
}

int ScintillaEditor::TextLength() const
{
    return m_characters.CharacterCount();
}

// The control holds the document's bytes in its own encoding.
int ScintillaEditor::ByteLength() const
{
    return int(Send(SCI_GETLENGTH));
}

void ScintillaEditor::SetText(const QString &text)
{
    ReplaceAllBytes(BytesOf(text));
}

// The control takes the file's bytes in the mode of their encoding: they
// are already the bytes it holds for their characters.
void ScintillaEditor::SetFileBytes(const QByteArray &bytes, const DocumentEncoding &encoding)
{
    SetEncoding(encoding);
    ReplaceAllBytes(CharacterBytes(bytes, encoding));
}

// Replaces the whole content, caret at the start. The history is forgotten
// anyway, so the old and the new text are not copied into it on the way.
// The insertion is told as a held-back change: the control's own notice
// would have QScintilla turn the whole new text into characters for an
// accessibility event, whether a screen reader listens or not.
void ScintillaEditor::ReplaceAllBytes(const QByteArray &bytes)
{
    Send(SCI_SETUNDOCOLLECTION, 0);
    Send(SCI_CLEARALL);
    // A length-taking message, so NUL bytes go in too.
    HoldingChangeNotices(
        [&] { SendScintilla(SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData()); });
    Send(SCI_SETUNDOCOLLECTION, 1);
    Send(SCI_EMPTYUNDOBUFFER);
    StartNewUndoHistory();
    Send(SCI_GOTOPOS, 0);
}

int ScintillaEditor::SelStart() const
{
    return m_characters.CharacterOf(int(Send(SCI_GETSELECTIONSTART)));
}

void ScintillaEditor::SetSelStart(int position)
{
    Send(SCI_GOTOPOS, m_characters.ByteOf(ClampPosition(position)));
}

int ScintillaEditor::SelLength() const
{
    return m_characters.CharacterOf(int(Send(SCI_GETSELECTIONEND))) - SelStart();
}

void ScintillaEditor::SetSelLength(int length)
{
    const int end = ClampPosition(SelStart() + std::max(length, 0));
    Send(SCI_SETSEL, Send(SCI_GETSELECTIONSTART), m_characters.ByteOf(end));
}

QString ScintillaEditor::SelText() const
{
    const long start = Send(SCI_GETSELECTIONSTART);
    const long length = Send(SCI_GETSELECTIONEND) - start;
    if (length <= 0)
        return QString();
    const auto *range = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), length));
    return TextOf(QByteArray(range, length));
}

void ScintillaEditor::SetSelText(const QString &text)
{
    ReplaceSelectionBytes(BytesOf(text));
}

// A file in the document's own encoding goes in as its bytes, sparing the
// round trip through characters; any other file is converted.
void ScintillaEditor::InsertFileBytes(const QByteArray &bytes)
{
    const DocumentEncoding file = EncodingOfBytes(bytes);
    if (file.Kind != Encoding().Kind) {
        Editor::InsertFileBytes(bytes);
        return;
    }
    ReplaceSelectionBytes(CharacterBytes(bytes, file));
}

int ScintillaEditor::LineCount() const
{
    return int(Send(SCI_GETLINECOUNT));
}

// The control knows the caret's line; the column counts the caret's line
// only, and in a Latin-1 document is a difference of bytes.
LinePlace ScintillaEditor::CaretPlace() const
{
    const long caret = Send(SCI_GETCURRENTPOS);
    const long line = Send(SCI_LINEFROMPOSITION, caret);
    const long lineStart = Send(SCI_POSITIONFROMLINE, line);
    const long column = Encoding().Kind == TextEncoding::Latin1
                            ? caret - lineStart
                            : Send(SCI_COUNTCHARACTERS, lineStart, caret);
    return {int(line) + 1, int(column) + 1};
}

void ScintillaEditor::GoToLine(int line)
{
    Send(SCI_GOTOLINE, std::clamp(line, 1, LineCount()) - 1);
}

// Styling is display only: Scintilla keeps it off the undo stack.
void ScintillaEditor::SetSelColor(const Rgb &colour)
{
    SetRangeColor(SelStart(), SelLength(), colour);
}

// Styles the range directly: the caret and the selection stay where they are.
void ScintillaEditor::SetRangeColor(int start, int length, const Rgb &colour)
{
    SetRangeColors({PaintedRange{start, length, colour}});
}

// The whole pass in one styling call: the ranges' styles are laid into a
// buffer over the characters they span, later ranges over earlier ones, and
// the control takes the buffer at once, so it marks its line layouts stale
// once rather than once per range. The buffer starts from the styles
// already there, unless the first range covers the whole stretch.
void ScintillaEditor::SetRangeColors(const QList<PaintedRange> &ranges)
{
    FlushPendingStyles(); // they would paint over these ranges later
    const int textLength = TextLength();
    const Stretch span = SpanOf(ranges, textLength);
    if (span.Length == 0)
        return;
    const bool firstCoversSpan =
        Clipped(ranges.front().Start, ranges.front().Length, textLength) == span;
    QByteArray styles = firstCoversSpan ? QByteArray(span.Length, '\0') : StylesIn(span);
    LayStyles(styles, span.Start, ranges, textLength);
    StyleBytes(InBytes(span), styles);
}

// The whole text's colours, spread over the control's bytes.
void ScintillaEditor::SetTextColours(const QByteArray &colours, const QList<Rgb> &palette)
{
    if (colours.size() != TextLength()) {
        Editor::SetTextColours(colours, palette);
        return;
    }
    SetByteColours(Encoding().Kind == TextEncoding::Latin1
                       ? colours
                       : SpreadOverBytes(colours, QByteArrayView(CharacterPointer(), ByteLength())),
                   palette);
}

// The control's buffer in place.
void ScintillaEditor::ReadBytes(const std::function<void(QByteArrayView)> &read) const
{
    read(QByteArrayView(CharacterPointer(), ByteLength()));
}

// The whole text's colours by byte: only the stretch where they differ from
// what the control shows is styled, so a pass that finds every colour as it
// was leaves the control, and its line layouts, alone.
void ScintillaEditor::SetByteColours(const QByteArray &colours, const QList<Rgb> &palette)
{
    if (colours.size() != ByteLength()) {
        Editor::SetByteColours(colours, palette);
        return;
    }
    ShownColours::Span changed = m_shownColours.Changed(colours, palette);
    if (changed.Length > 0 && !m_pendingStyles.IsEmpty()) {
        // The styles still to go in are laid out afresh with the new ones.
        const int end = std::max(changed.Start + changed.Length, m_pendingStyles.End());
        changed.Start = std::min(changed.Start, m_pendingStyles.Start());
        changed.Length = end - changed.Start;
    }
    if (changed.Length > 0)
        StyleShownBytesNow(changed.Start, colours, changed.Start, changed.Length,
                           StyleTableOf(palette));
    m_shownColours.Shown(colours, palette);
}

// The document has one font, so the selection's font is the control's.
void ScintillaEditor::SetSelFontName(const QString &name)
{
    SetFontName(name);
}

void ScintillaEditor::SetSelFontSize(int points)
{
    SetFontSize(points);
}

void ScintillaEditor::SetSelBold(bool bold)
{
    m_bold = bold;
    ApplyFontToStyles();
}

void ScintillaEditor::SetFontName(const QString &name)
{
    m_fontName = name;
    ApplyFontToStyles();
}

void ScintillaEditor::SetFontSize(int points)
{
    m_fontSize = points;
    ApplyFontToStyles();
}

// Lines wrap at the window's width (set up in the constructor), which is
// just inside the visible width; the value is kept for completeness.
void ScintillaEditor::SetRightMargin(int width)
{
    m_rightMargin = width;
}

void ScintillaEditor::SetVisible(bool visible)
{
    setVisible(visible);
}

void ScintillaEditor::SetFocus()
{
    setFocus();
}

bool ScintillaEditor::CanUndo() const
{
    return Send(SCI_CANUNDO) != 0;
}

void ScintillaEditor::Undo()
{
    Send(SCI_UNDO);
}

void ScintillaEditor::BeginUndoStep()
{
    Send(SCI_BEGINUNDOACTION);
}

void ScintillaEditor::EndUndoStep()
{
    Send(SCI_ENDUNDOACTION);
}

// Ends a drag-select in progress, as if the left button came up at (0,0).
// It goes to the base class directly so that no editorMouseUp is emitted;
// Scintilla ignores a release when no button is down.
void ScintillaEditor::ReleaseButton()
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), mapToGlobal(QPointF(0, 0)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    m_pressed = false;
    QsciScintillaBase::mouseReleaseEvent(&release);
}

Rgb ScintillaEditor::ColorAt(int position) const
{
    FlushPendingStyles();
    // Scintilla returns the style byte as a signed char.
    const int style = int(Send(SCI_GETSTYLEAT, m_characters.ByteOf(position))) & 0xFF;
    return FromBgr(Send(SCI_STYLEGETFORE, style));
}

void ScintillaEditor::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+B gives character code 2; it reaches the editor only when no
    // visible menu item claims it, and then asks for the Edit menu.
    if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_B)) {
        event->accept();
        emit editMenuRequested();
        return;
    }
    HoldingChangeNotices([&] { PressKey(event); });
}

void ScintillaEditor::PressKey(QKeyEvent *event)
{
    const QString typed = TypedText(*event, Encoding().Kind);
    if (TypedPastQScintilla(typed, Encoding().Kind)) {
        ReplaceSelectionBytes(BytesOf(typed));
        event->accept();
        return;
    }
    if (typed == event->text()) {
        QsciScintilla::keyPressEvent(event);
        return;
    }
    QKeyEvent converted(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), typed,
                        event->isAutoRepeat(), event->count());
    QsciScintilla::keyPressEvent(&converted);
    event->setAccepted(converted.isAccepted());
}

void ScintillaEditor::keyReleaseEvent(QKeyEvent *event)
{
    QsciScintilla::keyReleaseEvent(event);
    emit editorKeyUp();
}

void ScintillaEditor::inputMethodEvent(QInputMethodEvent *event)
{
    HoldingChangeNotices([&] { TakeInputMethodEvent(event); });
}

// An input method's commit string gets the same conversion as typed text.
void ScintillaEditor::TakeInputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = DocumentText(event->commitString(), Encoding().Kind);
    if (commit == event->commitString()) {
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent converted(event->preeditString(), event->attributes());
    converted.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QsciScintilla::inputMethodEvent(&converted);
    event->setAccepted(converted.isAccepted());
}

// An input method sees the caret's line, as Qt's own text widgets show it
// their block: the surrounding text, the caret and the anchor within it (an
// anchor on another line at the nearer end), the text either side of the
// caret. QScintilla would hand over the whole paragraph, which in a page
// without blank lines is the whole text, and count bytes within it.
QVariant ScintillaEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int caret = CaretPosition();
    const Stretch line = LineAt(caret);
    switch (query) {
    case Qt::ImSurroundingText: return TextIn(line);
    case Qt::ImCursorPosition: return caret - line.Start;
    case Qt::ImAnchorPosition: return std::clamp(AnchorPosition() - line.Start, 0, line.Length);
    case Qt::ImTextBeforeCursor: return TextIn({line.Start, caret - line.Start});
    case Qt::ImTextAfterCursor: return TextIn({caret, line.Start + line.Length - caret});
    default: return QsciScintilla::inputMethodQuery(query);
    }
}

int ScintillaEditor::CaretPosition() const
{
    return m_characters.CharacterOf(int(Send(SCI_GETCURRENTPOS)));
}

int ScintillaEditor::AnchorPosition() const
{
    return m_characters.CharacterOf(int(Send(SCI_GETANCHOR)));
}

ScintillaEditor::Stretch ScintillaEditor::LineAt(int position) const
{
    const long line = Send(SCI_LINEFROMPOSITION, m_characters.ByteOf(ClampPosition(position)));
    const int start = m_characters.CharacterOf(int(Send(SCI_POSITIONFROMLINE, line)));
    return {start, m_characters.CharacterOf(int(Send(SCI_GETLINEENDPOSITION, line))) - start};
}

QString ScintillaEditor::TextIn(const Stretch &stretch) const
{
    const Stretch clipped = Clipped(stretch.Start, stretch.Length, TextLength());
    const Stretch bytes = InBytes(clipped);
    return TextOf(QByteArray(RangePointer(bytes), bytes.Length));
}

// A character's box runs to the next character on its line, or is as wide
// as a space at the line's end.
QRect ScintillaEditor::CharacterRect(int position) const
{
    const int byte = m_characters.ByteOf(ClampPosition(position));
    const int next = m_characters.ByteOf(ClampPosition(position + 1));
    const int x = int(Send(SCI_POINTXFROMPOSITION, 0, byte));
    const int y = int(Send(SCI_POINTYFROMPOSITION, 0, byte));
    const int nextX = int(Send(SCI_POINTXFROMPOSITION, 0, next));
    const bool sameRow = next > byte && Send(SCI_POINTYFROMPOSITION, 0, next) == y;
    const int width =
        sameRow && nextX > x ? nextX - x : fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int height = int(Send(SCI_TEXTHEIGHT, Send(SCI_LINEFROMPOSITION, byte)));
    return {x, y, width, height};
}

int ScintillaEditor::PositionAt(const QPoint &point) const
{
    const long byte = Send(SCI_CHARPOSITIONFROMPOINTCLOSE, point.x(), point.y());
    return byte < 0 ? -1 : m_characters.CharacterOf(int(byte));
}

void ScintillaEditor::ScrollToShow(const Stretch &stretch)
{
    const Stretch bytes = InBytes(Clipped(stretch.Start, stretch.Length, TextLength()));
    Send(SCI_SCROLLRANGE, bytes.Start + bytes.Length, bytes.Start);
}

void ScintillaEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->modifiers() & RectangleModifiers)
        QsciScintilla::mousePressEvent(WithoutRectangleKeys(*event).get());
    else
        QsciScintilla::mousePressEvent(event);
    m_pressed = true;
    emit editorMouseDown();
}

// Alt+drag and Ctrl+drag select a stream of text like a plain drag.
void ScintillaEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (event->modifiers() & RectangleModifiers)
        QsciScintilla::mouseMoveEvent(WithoutRectangleKeys(*event).get());
    else
        QsciScintilla::mouseMoveEvent(event);
}

void ScintillaEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QsciScintilla::mouseReleaseEvent(event);
    const bool clicked = m_pressed;
    m_pressed = false;
    emit editorMouseUp();
    if (clicked)
        emit editorClicked();
}

void ScintillaEditor::focusInEvent(QFocusEvent *event)
{
    QsciScintilla::focusInEvent(event);
    emit editorGotFocus();
}

// Pasted and dropped text: the base class decides whether it is a
// rectangular block; the text itself becomes document bytes, so in a
// Latin-1 document characters beyond one byte arrive as references instead
// of "?".
QByteArray ScintillaEditor::fromMimeData(const QMimeData *source, bool &rectangular) const
{
    QsciScintilla::fromMimeData(source, rectangular);
    rectangular = false; // a block copied as a rectangle arrives as plain text
    return BytesOf(source->text());
}

// Copied text: the document's characters, so "é" stays "é".
QMimeData *ScintillaEditor::toMimeData(const QByteArray &text, bool rectangular) const
{
    QMimeData *mime = QsciScintilla::toMimeData(text, rectangular);
    mime->setText(TextOf(text));
    return mime;
}

// Unbinds the menus' keys. In QScintilla's command set setKey(0) is enough
// for boundTo() and ShortcutOverride, but in Scintilla's own key map it only
// sends SCI_CLEARCMDKEY, which binds the key to SCI_NULL: a "do nothing"
// command that still swallows the press (as do the SCI_NULL bindings that
// QScintilla gives every Ctrl+letter). Assigning message 0 really unbinds.
void ScintillaEditor::FreeKeysForMenus()
{
    for (QsciCommand *command : standardCommands()->commands()) {
        if (IsMenuKey(command->key()))
            command->setKey(0);
        if (IsMenuKey(command->alternateKey()))
            command->setAlternateKey(0);
    }
    for (QKeyCombination key : MenuKeys()) {
        if (const int code = ScintillaKeyCode(key))
            Send(SCI_ASSIGNCMDKEY, code, 0);
    }
}

// QScintilla takes the paper, the text colour and the selection's colours
// from the desktop's palette when it is made; the page has its own instead
// (ui/editor/pagecolours.h), down to the caret and the margins, so that a
// dark palette leaves it as it is. Through QScintilla's own setters, which
// it also uses when the control is enabled again.
void ScintillaEditor::UsePageColours()
{
    const QColor paper = ToQColor(PagePaper);
    const QColor text = ToQColor(PageText);
    setPaper(paper);
    setColor(text);
    setCaretForegroundColor(ToQColor(PageCaret));
    setSelectionBackgroundColor(ToQColor(SelectionPaper));
    setSelectionForegroundColor(ToQColor(SelectionText));
    setMarginsBackgroundColor(paper);
    setMarginsForegroundColor(text);
    setFoldMarginColors(paper, paper);
}

// Lines wrap in the control's idle time and, for the lines on screen, when
// they are painted, so that putting text in costs what the edit costs.
// QScintilla shows annotations, which Tessaly never sets; while they show,
// Scintilla measures the height of every inserted line at once, and with
// wrapping on that means laying out each line of a bulk insert before the
// call returns, a hundred times the edit. With them hidden the inserted
// lines only join the control's list of lines still to wrap.
void ScintillaEditor::WrapInIdleTime()
{
    Send(SCI_ANNOTATIONSETVISIBLE, ANNOTATION_HIDDEN);
}

// The control keeps the layout of the lines on screen and the caret's only.
// Keeping every line's layout, its default with wrapping on, costs more
// memory than the text itself; the layouts of lines off screen are made
// again, cheaply, when they scroll into view.
void ScintillaEditor::KeepLayoutsOfShownLinesOnly()
{
    Send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
}

// Every selection is one stream of text: a rectangle or several selections
// would let a command act on the whole span from the first piece to the
// last. Multiple selection goes off, the mouse never switches to a
// rectangle, and the keys of the rectangular extensions (Alt+Shift+arrows)
// extend a stream instead.
void ScintillaEditor::UseStreamSelectionOnly()
{
    Send(SCI_SETMULTIPLESELECTION, 0);
    Send(SCI_SETADDITIONALSELECTIONTYPING, 0);
    Send(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0);
    Send(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
    QsciCommandSet *commands = standardCommands();
    for (const auto &pair : StreamForRectangular) {
        QsciCommand *rectangular = commands->find(pair.Rectangular);
        QsciCommand *stream = commands->find(pair.Stream);
        if (!rectangular || !stream)
            continue;
        const int key = rectangular->key();
        rectangular->setKey(0);
        rectangular->setAlternateKey(0);
        if (key != 0 && stream->alternateKey() == 0)
            stream->setAlternateKey(key);
    }
}

// The part of a range that lies in a text of `textLength` characters.
ScintillaEditor::Stretch ScintillaEditor::Clipped(int start, int length, int textLength)
{
    const int first = std::clamp(start, 0, textLength);
    return {first, std::clamp(first + std::max(length, 0), 0, textLength) - first};
}

// From the first character any range paints to the last, or empty.
ScintillaEditor::Stretch ScintillaEditor::SpanOf(const QList<PaintedRange> &ranges, int textLength)
{
    int first = textLength;
    int end = 0;
    for (const PaintedRange &range : ranges) {
        const Stretch stretch = Clipped(range.Start, range.Length, textLength);
        if (stretch.Length == 0)
            continue;
        first = std::min(first, stretch.Start);
        end = std::max(end, stretch.Start + stretch.Length);
    }
    return end > first ? Stretch{first, end - first} : Stretch{};
}

// The style numbers the characters of the stretch have now.
QByteArray ScintillaEditor::StylesIn(const Stretch &stretch) const
{
    const Stretch bytes = InBytes(stretch);
    // Each byte comes with its style byte after it, and two NULs end it.
    QByteArray styled(2 * bytes.Length + 2, Qt::Uninitialized);
    SendScintilla(SCI_GETSTYLEDTEXT, long(bytes.Start), long(bytes.Start + bytes.Length),
                  styled.data());
    QByteArray styles(bytes.Length, Qt::Uninitialized);
    for (int i = 0; i < bytes.Length; ++i)
        styles[i] = styled[2 * i + 1];
    if (Encoding().Kind == TextEncoding::Latin1)
        return styles;
    return GatherFromBytes(styles, QByteArrayView(RangePointer(bytes), bytes.Length));
}

// Writes each range's style into `styles`, which holds the styles of the
// text from `offset` on. A pass uses a few colours for many ranges, so their
// styles are kept at hand in a short list.
void ScintillaEditor::LayStyles(QByteArray &styles, int offset, const QList<PaintedRange> &ranges,
                                int textLength)
{
    std::vector<std::pair<Rgb, int>> known;
    const auto styleOf = [&](const Rgb &colour) {
        for (const auto &[knownColour, style] : known) {
            if (knownColour == colour)
                return style;
        }
        known.emplace_back(colour, StyleForColor(colour));
        return known.back().second;
    };
    char *buffer = styles.data();
    for (const PaintedRange &range : ranges) {
        const Stretch stretch = Clipped(range.Start, range.Length, textLength);
        if (stretch.Length > 0)
            std::memset(buffer + stretch.Start - offset, styleOf(range.Colour),
                        size_t(stretch.Length));
    }
}

// One style per distinct colour, made with the current font.
int ScintillaEditor::StyleForColor(const Rgb &colour)
{
    const quint32 key = quint32(ToBgr(colour));
    const auto found = m_styleOfColor.constFind(key);
    if (found != m_styleOfColor.cend())
        return found.value();
    const int style = ColourStyleNumber(int(m_styleOfColor.size()));
    if (style < 0)
        return 0; // every style is taken: the text shows uncoloured
    Send(SCI_STYLESETFORE, style, ToBgr(colour));
    Send(SCI_STYLESETBACK, style, Send(SCI_STYLEGETBACK, 0));
    ApplyFontToStyle(style);
    m_styleOfColor.insert(key, style);
    return style;
}

// The text is drawn in the styles' font; the widget's own font follows so
// that font() reports it too (QWidget::setFont, as QsciScintilla::setFont
// would reset the styles).
void ScintillaEditor::ApplyFontToStyles()
{
    QFont widgetFont(m_fontName, m_fontSize);
    widgetFont.setBold(m_bold);
    QWidget::setFont(widgetFont);
    ApplyFontToStyle(STYLE_DEFAULT);
    ApplyFontToStyle(0);
    for (int style : std::as_const(m_styleOfColor))
        ApplyFontToStyle(style);
}

void ScintillaEditor::ApplyFontToStyle(int style)
{
    const QByteArray name = m_fontName.toUtf8();
    SendScintilla(SCI_STYLESETFONT, uintptr_t(style), name.constData());
    Send(SCI_STYLESETSIZE, style, m_fontSize);
    Send(SCI_STYLESETBOLD, style, m_bold);
}

// Styles the bytes of a stretch with the styles of its characters: in a
// UTF-8 document each character's style goes to every one of its bytes.
void ScintillaEditor::StyleBytes(const Stretch &stretch, const QByteArray &styles)
{
    const QByteArray byteStyles =
        Encoding().Kind == TextEncoding::Latin1
            ? styles
            : SpreadOverBytes(styles, QByteArrayView(RangePointer(stretch), stretch.Length));
    SendStyles(stretch.Start, byteStyles);
    m_shownColours.Touched(stretch.Start, int(byteStyles.size()), ByteLength());
}

void ScintillaEditor::SendStyles(int byteStart, const QByteArray &byteStyles) const
{
    m_styling = true;
    Send(SCI_STARTSTYLING, byteStart, 0xFF);
    SendScintilla(SCI_SETSTYLINGEX, uintptr_t(byteStyles.size()), byteStyles.constData());
    m_styling = false;
}

// Styling a large text is most of what a colouring pass costs, and only the
// lines on screen are seen at once: they, and at least a stretch of
// StyledAtOnce bytes, are styled now; the rest goes in as the control
// needs it and in its idle time. The bytes from `start` on take the styles
// of `byteColours[first..]`.
void ScintillaEditor::StyleShownBytesNow(int start, const QByteArray &byteColours, int first,
                                         int length, const PendingStyles::StyleTable &styleOf)
{
    constexpr int StyledAtOnce = 64 * 1024;
    m_pendingStyles.Set(start, byteColours, first, length, styleOf);
    StylePendingUpTo(std::max(EndOfShownBytes(), start + StyledAtOnce));
    if (m_pendingStyles.IsEmpty())
        m_idleStyling.stop();
    else
        m_idleStyling.start();
}

void ScintillaEditor::StylePendingUpTo(int byteEnd) const
{
    if (m_pendingStyles.IsEmpty() || byteEnd <= m_pendingStyles.Start())
        return;
    const int start = m_pendingStyles.Start();
    SendStyles(start, m_pendingStyles.TakeUpTo(byteEnd));
}

// One stretch per turn of the event loop, so that typing and scrolling stay
// quick while a large page is still being styled.
void ScintillaEditor::StylePendingInIdleTime()
{
    constexpr int StyledPerTurn = 256 * 1024;
    StylePendingUpTo(m_pendingStyles.Start() + StyledPerTurn);
    if (m_pendingStyles.IsEmpty())
        m_idleStyling.stop();
}

void ScintillaEditor::FlushPendingStyles() const
{
    StylePendingUpTo(m_pendingStyles.End());
}

// The byte after the last line on screen, counting each line not yet
// wrapped as one line of the screen, so that it errs towards more.
int ScintillaEditor::EndOfShownBytes() const
{
    const long firstShown = Send(SCI_GETFIRSTVISIBLELINE);
    const long lastLine = Send(SCI_DOCLINEFROMVISIBLE, firstShown + Send(SCI_LINESONSCREEN) + 1);
    return int(Send(SCI_GETLINEENDPOSITION, lastLine)) + 2;
}

// The style of each colour index of the palette.
PendingStyles::StyleTable ScintillaEditor::StyleTableOf(const QList<Rgb> &palette)
{
    PendingStyles::StyleTable styleOf{};
    for (qsizetype index = 0; index < palette.size() && index < 256; ++index)
        styleOf[size_t(index)] = char(StyleForColor(palette[index]));
    return styleOf;
}

// Text that comes or goes, and styling not made here, leave the colours
// the control shows only partly as the last whole-text pass recorded them.
// A change of the text is coloured once the styles still to go in have
// moved with it.
void ScintillaEditor::NoteModified(int position, int modification, int length)
{
    if (modification & SC_MOD_INSERTTEXT) {
        m_shownColours.Touched(position, length, ByteLength());
        m_pendingStyles.Inserted(position, length);
        ColourChange(position, position + length);
    }
    if (modification & SC_MOD_DELETETEXT) {
        m_shownColours.Touched(position, 0, ByteLength());
        m_pendingStyles.Deleted(position, length);
        ColourChange(position, position);
    }
    if ((modification & SC_MOD_CHANGESTYLE) && !m_styling)
        m_shownColours.Touched(position, length, ByteLength());
}

namespace {
// The kinds of change the control tells of when the change is done, and
// the flags that say who made it, which alone would let any notice through.
constexpr long DoneChangeNotices =
    QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
    QsciScintillaBase::SC_PERFORMED_USER | QsciScintillaBase::SC_PERFORMED_UNDO |
    QsciScintillaBase::SC_PERFORMED_REDO | QsciScintillaBase::SC_MULTISTEPUNDOREDO |
    QsciScintillaBase::SC_LASTSTEPINUNDOREDO | QsciScintillaBase::SC_MULTILINEUNDOREDO |
    QsciScintillaBase::SC_STARTACTION;
} // namespace

// QScintilla answers the control's notice of each inserted or deleted text
// by counting the characters from the start of the text up to the change,
// for the accessibility event it sends: on a large page the cost of a key
// would grow with the caret's distance from the start. While a key or an
// input method changes the text, the control tells of each change only
// just before it happens; each is held back and told as done (to every
// receiver of the control's change notices, and to a listening screen
// reader, in characters) when the next one comes, a typed character is
// announced, or the key is dealt with.
template <typename Typing>
void ScintillaEditor::HoldingChangeNotices(Typing &&typing)
{
    if (m_holdingChanges) {
        typing();
        return;
    }
    const long notices = Send(SCI_GETMODEVENTMASK);
    Send(SCI_SETMODEVENTMASK, notices & ~DoneChangeNotices);
    m_holdingChanges = true;
    typing();
    m_holdingChanges = false;
    Send(SCI_SETMODEVENTMASK, notices);
    ReleaseHeldChange();
}

// The notice before a change gives no text: the text to be deleted is read
// from the control now, the inserted text once it is in.
void ScintillaEditor::HoldBack(int position, int modification, int length)
{
    if (!m_holdingChanges)
        return;
    ReleaseHeldChange();
    const bool insertion = modification & SC_MOD_BEFOREINSERT;
    const int done = (modification & ~(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) |
                     (insertion ? SC_MOD_INSERTTEXT : SC_MOD_DELETETEXT);
    const QByteArray deleted =
        insertion ? QByteArray() : QByteArray(RangePointer({position, length}), length);
    m_heldChange = HeldChange{position, done, length, deleted, LineCount()};
}

void ScintillaEditor::ReleaseHeldChange()
{
    if (!m_heldChange)
        return;
    HeldChange change = std::move(*m_heldChange);
    m_heldChange.reset();
    // The inserted text is read in place: no receiver of a change notice
    // may change the text while it is told.
    if (change.Modification & SC_MOD_INSERTTEXT)
        change.Text =
            QByteArray::fromRawData(RangePointer({change.Position, change.Length}), change.Length);
    TellScreenReaderOfChange(change.Position, change.Modification, change.Text);
    emit SCN_MODIFIED(change.Position, change.Modification, change.Text.constData(),
                      int(change.Text.size()), LineCount() - change.LinesBefore, 0, 0, 0, 0, 0);
}

void ScintillaEditor::TellScreenReaderOfChange(int position, int modification,
                                               const QByteArray &text)
{
    if (!QAccessible::isActive())
        return;
    const int at = m_characters.CharacterOf(position);
    if (modification & SC_MOD_INSERTTEXT) {
        QAccessibleTextInsertEvent event(this, at, TextOf(text));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextRemoveEvent event(this, at, TextOf(text));
        QAccessible::updateAccessibility(&event);
    }
}

// A listening screen reader follows the caret and the selection in
// characters. Of the changes of the text QScintilla tells it, but for those
// held back while a key or an input method makes them.
void ScintillaEditor::TellScreenReaderOfCaret(int updated)
{
    if (!QAccessible::isActive() || !(updated & SC_UPDATE_SELECTION))
        return;
    QAccessibleTextCursorEvent moved(this, CaretPosition());
    QAccessible::updateAccessibility(&moved);
    if (SelLength() > 0) {
        QAccessibleTextSelectionEvent selected(this, SelStart(), SelStart() + SelLength());
        QAccessible::updateAccessibility(&selected);
    }
}

void ScintillaEditor::ColourChange(int byteStart, int byteEnd)
{
    if (!m_changeColouring)
        return;
    const std::optional<TagScanOptions> options = m_changeColouring();
    if (!options)
        return;
    m_tagStyles = StyleTableOf(TagPalette);
    ColourChangedLines(*this, byteStart, byteEnd, *options);
}

int ScintillaEditor::LineStartOf(int byte) const
{
    return int(Send(SCI_POSITIONFROMLINE, Send(SCI_LINEFROMPOSITION, byte)));
}

int ScintillaEditor::NextLineStart(int byte) const
{
    const long next = Send(SCI_POSITIONFROMLINE, Send(SCI_LINEFROMPOSITION, byte) + 1);
    return next < 0 ? ByteLength() : int(next);
}

QByteArrayView ScintillaEditor::BytesIn(int start, int end) const
{
    return {RangePointer({start, end - start}), end - start};
}

// The styles still to go in count as shown: they go in first.
TagColourIndex ScintillaEditor::ShownColourAt(int byte) const
{
    StylePendingUpTo(byte + 1);
    const char style = char(Send(SCI_GETSTYLEAT, byte));
    for (const TagColourIndex index : {TagIndex, TableTagIndex, QuotedIndex}) {
        if (m_tagStyles[size_t(index)] == style)
            return index;
    }
    return PlainIndex;
}

// The new colours go in as a pass's do, and any styles of a pass still to
// go in further on go in first, so that they cannot paint over them. New
// colours for the whole text are a whole pass's, so a pass that follows
// (as on Open) finds them shown.
void ScintillaEditor::ShowColours(int start, const QByteArray &colours)
{
    FlushPendingStyles();
    StyleShownBytesNow(start, colours, 0, int(colours.size()), m_tagStyles);
    if (start == 0 && colours.size() == ByteLength())
        m_shownColours.Shown(colours, TagPalette);
    else
        m_shownColours.Touched(start, int(colours.size()), ByteLength());
}

// The bytes of a stretch of characters.
ScintillaEditor::Stretch ScintillaEditor::InBytes(const Stretch &stretch) const
{
    const int start = m_characters.ByteOf(stretch.Start);
    return {start, m_characters.ByteOf(stretch.Start + stretch.Length) - start};
}

// The control's bytes of a stretch of bytes, made contiguous.
const char *ScintillaEditor::RangePointer(const Stretch &bytes) const
{
    return reinterpret_cast<const char *>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(bytes.Start), long(bytes.Length)));
}

// Replaces the selection through the target (length-taking, so NUL bytes
// survive) and leaves the caret after the new bytes with nothing selected.
// Scintilla makes the removal and the insertion one undo step, which typing
// after it does not join.
void ScintillaEditor::ReplaceSelectionBytes(const QByteArray &bytes)
{
    const int start = int(Send(SCI_GETSELECTIONSTART));
    Send(SCI_SETTARGETRANGE, start, Send(SCI_GETSELECTIONEND));
    SendScintilla(SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.constData());
    Send(SCI_GOTOPOS, start + int(bytes.size()));
}

// A Latin-1 document's matches are put in their replacement straight from
// the control's bytes, one byte to a character; a UTF-8 one's go through
// its characters.
void ScintillaEditor::ReplaceMatches(const std::vector<int> &matches, int length,
                                     const QString &replacement)
{
    if (Encoding().Kind != TextEncoding::Latin1) {
        Editor::ReplaceMatches(matches, length, replacement);
        return;
    }
    const Stretch span{matches.front(), matches.back() + length - matches.front()};
    const QByteArray replacementBytes = BytesOf(replacement);
    const QByteArray spliced =
        SplicedMatches<QByteArray>(QByteArrayView(RangePointer(span), span.Length), matches, length,
                                   QByteArrayView(replacementBytes));
    Send(SCI_SETSEL, span.Start, span.Start + span.Length);
    ReplaceSelectionBytes(spliced);
}

// Searches the control's own buffer. Only the range searched is made
// contiguous, so a search just after an edit does not move the whole text.
int ScintillaEditor::FindText(const QString &needle, int start, bool down, bool matchCase) const
{
    if (Encoding().Kind == TextEncoding::Utf8)
        return FindUtf8BytesIn(needle, start, down, matchCase);
    const int length = TextLength();
    const int from = down ? std::clamp(start, 0, length) : 0;
    const int to = down ? length : std::clamp(start + int(needle.size()), 0, length);
    if (to <= from)
        return -1;
    const auto *range = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), long(to - from)));
    const int found = FindLiteral(QByteArrayView(range, to - from), needle, down ? 0 : start - from,
                                  down, matchCase);
    return found < 0 ? -1 : found + from;
}

// The search of a UTF-8 document, in the bytes of the range searched: no
// character is made of them, and only the match's place is turned back
// into a character position. Upwards the range ends past the last start
// by as many bytes as the search text's characters can take.
int ScintillaEditor::FindUtf8BytesIn(const QString &needle, int start, bool down,
                                     bool matchCase) const
{
    if (!down && start < 0)
        return -1;
    const int length = ByteLength();
    const int at = m_characters.ByteOf(ClampPosition(start));
    const Stretch bytes =
        down ? Stretch{at, length - at} : Stretch{0, std::min(at + 3 * int(needle.size()), length)};
    if (bytes.Length <= 0)
        return -1;
    const int found = FindUtf8(QByteArrayView(RangePointer(bytes), bytes.Length), needle,
                               down ? 0 : at, down, matchCase);
    return found < 0 ? -1 : m_characters.CharacterOf(bytes.Start + found);
}

// Characters of the document's bytes, and bytes of its characters, in its
// encoding. The control holds no byte-order mark, so a U+FEFF at the start
// of its bytes is a character of the text and stays one.
QString ScintillaEditor::TextOf(const QByteArray &bytes) const
{
    return DecodedText(bytes, {Encoding().Kind, false});
}

QByteArray ScintillaEditor::BytesOf(const QString &text) const
{
    if (Encoding().Kind == TextEncoding::Latin1)
        return ToDocumentBytes(text);
    return text.toUtf8();
}

// Every byte of the document, NUL bytes included.
QByteArray ScintillaEditor::Bytes() const
{
    return QByteArray(CharacterPointer(), ByteLength());
}

// The control's whole buffer made contiguous; valid until its next change.
const char *ScintillaEditor::CharacterPointer() const
{
    return static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
}

int ScintillaEditor::ClampPosition(int position) const
{
    return std::clamp(position, 0, TextLength());
}

long ScintillaEditor::Send(unsigned int message, long wParam, long lParam) const
{
    return SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
}
