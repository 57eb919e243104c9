#pragma once

#include "colour/livecolouring.h"
#include "core/editor.h"
#include "ui/editor/characterindex.h"
#include "ui/editor/pendingstyles.h"
#include "ui/editor/showncolours.h"

#include <Qsci/qsciscintilla.h>

#include <QHash>
#include <QTimer>

#include <functional>
#include <optional>

// The document's edit control: QScintilla in 8-bit mode for a Latin-1
// document and in UTF-8 mode for a UTF-8 one, holding the document's bytes
// exactly (lone CR, lone LF, NUL and 0x80..0xFF included). Enter inserts
// CR LF. In a Latin-1 document, characters that one byte cannot hold,
// whether typed, pasted, dropped or inserted, arrive as numeric character
// references. Positions are characters; the control's own character index
// turns them into its byte positions.
// Colour goes through Scintilla styles, which are display only and never
// on the undo stack; the page shows in its own colours, not the desktop's
// (ui/editor/pagecolours.h), and each change of the text can colour the
// lines it touches as the full tag colouring pass would. Selections are
// plain streams of text: rectangular and multiple selection are off, from
// the keys and the mouse alike.
class ScintillaEditor : public QsciScintilla, public Editor, private ColourableText {
    Q_OBJECT
public:
    // The options of the full tag colouring pass, or none where changed
    // lines are to keep the colours they get.
    using ColouringOptions = std::function<std::optional<TagScanOptions>()>;

    explicit ScintillaEditor(QWidget *parent = nullptr);

    // After every change of the text, by the user or by a program edit,
    // colours the changed lines and what they recolour as the full pass
    // would, with the options `options` gives at that moment. Never an undo
    // step; the text, caret and selection stay as they are.
    void ColourChangedLinesWith(ColouringOptions options)
    {
        m_changeColouring = std::move(options);
    }

    void SetEncoding(const DocumentEncoding &encoding) override;
    QString Text() const override;
    void CopyBytesInto(QByteArray &bytes) const override;
    int TextLength() const override;
    int ByteLength() const override;
    void SetText(const QString &text) override;
    void SetFileBytes(const QByteArray &bytes, const DocumentEncoding &encoding) override;
    int SelStart() const override;
    void SetSelStart(int position) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    QString SelText() const override;
    void SetSelText(const QString &text) override;
    void InsertFileBytes(const QByteArray &bytes) override;
    int LineCount() const override;
    LinePlace CaretPlace() const override;
    void GoToLine(int line) override;

    void SetSelColor(const Rgb &colour) override;
    void SetRangeColor(int start, int length, const Rgb &colour) override;
    void SetRangeColors(const QList<PaintedRange> &ranges) override;
    void SetTextColours(const QByteArray &colours, const QList<Rgb> &palette) override;
    void ReadBytes(const std::function<void(QByteArrayView)> &read) const override;
    void SetByteColours(const QByteArray &colours, const QList<Rgb> &palette) override;
    void SetSelFontName(const QString &name) override;
    void SetSelFontSize(int points) override;
    void SetSelBold(bool bold) override;
    void SetFontName(const QString &name) override;
    void SetFontSize(int points) override;
    void SetRightMargin(int width) override;
    void SetVisible(bool visible) override;
    void SetFocus() override;

    bool CanUndo() const override;
    void Undo() override;
    void BeginUndoStep() override;
    void EndUndoStep() override;
    void ReleaseButton() override;
    int FindText(const QString &needle, int start, bool down, bool matchCase) const override;
    void ReplaceMatches(const std::vector<int> &matches, int length,
                        const QString &replacement) override;

    // The display colour at a position (what a test reads back).
    Rgb ColorAt(int position) const;

    // A stretch of the text: where it starts and how many characters.
    struct Stretch {
        int Start = 0;
        int Length = 0;
        bool operator==(const Stretch &o) const { return Start == o.Start && Length == o.Length; }
    };

    // What input methods and screen readers ask, in characters, each answer
    // from the control's line and character indexes: the caret and the
    // selection's anchor, the line holding a position (its line end left
    // out) and the text of a stretch, where a character shows in the
    // viewport and which one shows at a viewport point (-1 for none).
    int CaretPosition() const;
    int AnchorPosition() const;
    Stretch LineAt(int position) const;
    QString TextIn(const Stretch &stretch) const;
    QRect CharacterRect(int position) const;
    int PositionAt(const QPoint &point) const;
    void ScrollToShow(const Stretch &stretch);
    // The control's byte position of a character position, and back.
    int ByteOfPosition(int position) const { return m_characters.ByteOf(ClampPosition(position)); }
    int PositionOfByte(int byte) const { return m_characters.CharacterOf(byte); }

signals:
    void editorMouseDown();
    void editorMouseUp();
    void editorClicked();
    void editorKeyUp();
    void editorGotFocus();
    // A key press of character code 2 that no menu item took.
    void editMenuRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override;
    QMimeData *toMimeData(const QByteArray &text, bool rectangular) const override;

private:
    static Stretch Clipped(int start, int length, int textLength);
    static Stretch SpanOf(const QList<PaintedRange> &ranges, int textLength);
    QByteArray StylesIn(const Stretch &stretch) const;
    void LayStyles(QByteArray &styles, int offset, const QList<PaintedRange> &ranges,
                   int textLength);

    void UsePageColours();
    void FreeKeysForMenus();
    void UseStreamSelectionOnly();
    void WrapInIdleTime();
    void KeepLayoutsOfShownLinesOnly();
    int StyleForColor(const Rgb &colour);
    void ApplyFontToStyles();
    void ApplyFontToStyle(int style);
    void ReplaceAllBytes(const QByteArray &bytes);
    void ReplaceSelectionBytes(const QByteArray &bytes);
    Stretch InBytes(const Stretch &stretch) const;
    const char *RangePointer(const Stretch &bytes) const;
    void StyleBytes(const Stretch &stretch, const QByteArray &styles);
    void SendStyles(int byteStart, const QByteArray &byteStyles) const;
    void StyleShownBytesNow(int start, const QByteArray &byteColours, int first, int length,
                            const PendingStyles::StyleTable &styleOf);
    void StylePendingUpTo(int byteEnd) const;
    void StylePendingInIdleTime();
    void FlushPendingStyles() const;
    int EndOfShownBytes() const;
    PendingStyles::StyleTable StyleTableOf(const QList<Rgb> &palette);
    void PressKey(QKeyEvent *event);
    void TakeInputMethodEvent(QInputMethodEvent *event);
    template <typename Typing>
    void HoldingChangeNotices(Typing &&typing);
    void HoldBack(int position, int modification, int length);
    void ReleaseHeldChange();
    void TellScreenReaderOfChange(int position, int modification, const QByteArray &text);
    void NoteModified(int position, int modification, int length);
    void TellScreenReaderOfCaret(int updated);
    void ColourChange(int byteStart, int byteEnd);
    int ByteCount() const override { return ByteLength(); }
    int LineStartOf(int byte) const override;
    int NextLineStart(int byte) const override;
    QByteArrayView BytesIn(int start, int end) const override;
    TagColourIndex ShownColourAt(int byte) const override;
    void ShowColours(int start, const QByteArray &colours) override;
    int FindUtf8BytesIn(const QString &needle, int start, bool down, bool matchCase) const;
    QString TextOf(const QByteArray &bytes) const;
    QByteArray BytesOf(const QString &text) const;
    QByteArray Bytes() const;
    const char *CharacterPointer() const;
    int ClampPosition(int position) const;
    long Send(unsigned int message, long wParam = 0, long lParam = 0) const;

    CharacterIndex m_characters{*this};
    QHash<quint32, int> m_styleOfColor;
    ShownColours m_shownColours;
    // Styles of a large pass that lie beyond the screen go in on demand
    // (when the control is about to draw or print them, or anything reads
    // them) and in the control's idle time, a stretch at a time.
    mutable PendingStyles m_pendingStyles;
    QTimer m_idleStyling;
    mutable bool m_styling = false;
    ColouringOptions m_changeColouring;
    // The styles of TagPalette's colours while a change is being coloured.
    PendingStyles::StyleTable m_tagStyles{};
    QString m_fontName;
    int m_fontSize = 10;
    bool m_bold = false;
    int m_rightMargin = 0;
    bool m_pressed = false;
    // A change of the text made by a key or an input method, noticed by
    // the control just before it happened, waiting to be told as done.
    struct HeldChange {
        int Position = 0;
        int Modification = 0;
        int Length = 0;
        QByteArray Text;
        int LinesBefore = 0;
    };
    bool m_holdingChanges = false;
    std::optional<HeldChange> m_heldChange;
};
