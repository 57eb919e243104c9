#pragma once

#include "core/textencoding.h"
#include "core/textlines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// A display colour, each component 0..255.
struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const Rgb &o) const
    {
        return Red == o.Red && Green == o.Green && Blue == o.Blue;
    }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

// One range to paint, 0-based. Ranges may overlap; they are painted in
// order, so a later range wins.
struct PaintedRange {
    int Start = 0;
    int Length = 0;
    Rgb Colour;
    bool operator==(const PaintedRange &o) const
    {
        return Start == o.Start && Length == o.Length && Colour == o.Colour;
    }
};

// The operations the logic performs on a document's edit control.
//
// Positions and lengths count the document's characters (QChars), 0-based.
// Each document has a text encoding (core/textencoding.h). In a Latin-1
// document, the default, every QChar that crosses this interface is one
// byte (0..255), and text handed in that holds characters beyond one byte
// arrives as numeric character references ("&#8364;"), never as "?". A
// UTF-8 document holds every character as it is.
class Editor {
public:
    Editor();
    virtual ~Editor() = default;
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    // A number that no other editor of this run has, so that state taken
    // from one document (the undo snapshot) is never applied to another.
    quint64 DocumentId() const { return m_documentId; }
    // A number that changes whenever the editor forgets its undo history
    // (SetText), so that the undo snapshot can tell whether the history
    // still reaches back to the moment it was taken.
    quint64 UndoHistoryId() const { return m_undoHistoryId; }

    // How the document's characters are stored as bytes. Set it before the
    // text (SetText), since the control reads its bytes in the encoding.
    const DocumentEncoding &Encoding() const { return m_encoding; }
    virtual void SetEncoding(const DocumentEncoding &encoding) { m_encoding = encoding; }

    virtual QString Text() const = 0;
    // The whole text into `bytes`, as the bytes of its encoding without a
    // byte-order mark. Editors that hold those bytes override it to copy
    // them as they are and to reuse the array's storage, so that a copy
    // kept and taken again and again (the undo snapshot) costs neither a
    // conversion nor new memory.
    virtual void CopyBytesInto(QByteArray &bytes) const;
    virtual int TextLength() const { return int(Text().size()); }
    // The text's length in the bytes of its encoding, without a byte-order
    // mark: what the size panel shows and the editing limit counts.
    virtual int ByteLength() const;
    // Replaces the whole content and forgets the control's undo history.
    virtual void SetText(const QString &text) = 0;
    // Replaces the whole content by a file's bytes, which are valid in
    // `encoding` (as EncodingOfBytes gives it), as SetEncoding and then
    // SetText with their characters would. Editors that hold the document's
    // bytes override it to take them as they are, sparing the round trip
    // through characters.
    virtual void SetFileBytes(const QByteArray &bytes, const DocumentEncoding &encoding);

    virtual int SelStart() const = 0;
    // Collapses the selection to the caret; beyond the end means the end.
    virtual void SetSelStart(int position) = 0;
    virtual int SelLength() const = 0;
    // Selects from SelStart on; clipped to the end of the text.
    virtual void SetSelLength(int length) = 0;
    virtual QString SelText() const = 0;
    // Replaces the selection (or inserts at the caret); afterwards the caret
    // stands after the inserted text and nothing is selected.
    virtual void SetSelText(const QString &text) = 0;
    // Replaces the selection by the text of a file's bytes, read by the
    // open rule and put into this document's encoding, as SetSelText does.
    virtual void InsertFileBytes(const QByteArray &bytes);

    // The text by lines (core/textlines.h), as the control shows them.
    // These read Text(); editors that keep their own line index override
    // them, so that none walks the whole text.
    virtual int LineCount() const;
    // The line and column of the caret: the end of the selection the user
    // moves, or, in an editor that keeps no caret apart from its
    // selection, the selection's start.
    virtual LinePlace CaretPlace() const;
    // Puts the caret at the start of a line (1 to LineCount()) with
    // nothing selected, and scrolls the line into view.
    virtual void GoToLine(int line);

    // Display colour of the selected characters; never part of Text and
    // never an undo step.
    virtual void SetSelColor(const Rgb &colour) = 0;
    // Display colour of a range, clipped to the text, for painting many
    // ranges fast. Through the selection here, so the range is left
    // selected; editors that can colour directly leave the selection alone.
    virtual void SetRangeColor(int start, int length, const Rgb &colour)
    {
        SetSelStart(start);
        SetSelLength(length);
        SetSelColor(colour);
    }
    // Paints the ranges in order, each as SetRangeColor paints it, for a
    // whole colouring pass at once. Editors that can style their text in
    // one pass override it.
    virtual void SetRangeColors(const QList<PaintedRange> &ranges);
    // Paints the whole text at once: `colours` holds one index into
    // `palette` per character. The same as painting its runs of one colour
    // in order; editors that can compare it with what they show override it
    // to restyle only what changed. A buffer of another length paints the
    // characters it covers.
    virtual void SetTextColours(const QByteArray &colours, const QList<Rgb> &palette);
    // Hands `read` the whole text as the bytes of its encoding, as
    // CopyBytesInto gives them, valid for the call. Editors that hold those
    // bytes override it to hand them over in place, without a copy.
    virtual void ReadBytes(const std::function<void(QByteArrayView)> &read) const;
    // Paints the whole text at once as SetTextColours does, from one index
    // into `palette` per byte of the bytes ReadBytes hands over: each
    // character takes its first byte's colour. Editors that style bytes
    // override it to take the colours as they are.
    virtual void SetByteColours(const QByteArray &colours, const QList<Rgb> &palette);
    virtual void SetSelFontName(const QString &name) = 0;
    virtual void SetSelFontSize(int points) = 0;
    virtual void SetSelBold(bool bold) = 0;
    virtual void SetFontName(const QString &name) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetRightMargin(int width) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFocus() = 0;

    // The editor's own history: whether it holds a change to take back, and
    // taking back the latest step.
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    // Bracket a program edit made of several changes, so that one Undo
    // takes the whole of it back. Brackets nest; the outermost one counts.
    // UndoStep (core/undostep.h) pairs them.
    virtual void BeginUndoStep() = 0;
    virtual void EndUndoStep() = 0;
    virtual void ReleaseButton() = 0;

    // The 0-based position of the search text, searched literally from
    // `start` on (down) or back from `start` (up), or -1. Editors that can
    // search their own buffer override it to spare a copy of the text.
    virtual int FindText(const QString &needle, int start, bool down, bool matchCase) const;

    // Puts the replacement in place of `length` characters at each of the
    // positions, given from first to last and not overlapping, in one edit
    // of the stretch they span; afterwards the caret stands after the last
    // replacement and nothing is selected. Editors that hold their own
    // buffer override it to build the new stretch without copies of the
    // text on the way.
    virtual void ReplaceMatches(const std::vector<int> &matches, int length,
                                const QString &replacement);

protected:
    // Called by an editor that has just forgotten its undo history.
    void StartNewUndoHistory();

private:
    quint64 m_documentId;
    quint64 m_undoHistoryId = 0;
    DocumentEncoding m_encoding;
};
