#pragma once

#include "core/editor.h"

#include <QByteArray>
#include <QList>

// What the edit control shows of the last whole-text colouring: the colour
// index of each byte and the palette, and how much of it still stands. An
// edit or another styling leaves a head and a tail of the text as they
// were; only what lies between has to be looked at afresh. With this, a
// pass that finds the colours as they are restyles only what changed, and
// the control keeps its line layouts.
class ShownColours {
public:
    // A stretch of bytes: where it starts and how many.
    struct Span {
        int Start = 0;
        int Length = 0;
    };

    // The control's bytes [position, position + length) are new or newly
    // styled in a text now `textLength` bytes long; a deletion has length 0.
    void Touched(int position, int length, int textLength);

    // The stretch, from the first byte to the last, where `colours` (one
    // index into `palette` per byte of the whole text) differs from what the
    // control shows, or an empty span when it shows them all already.
    Span Changed(const QByteArray &colours, const QList<Rgb> &palette) const;

    // The control now shows `colours` in `palette` over the whole text.
    void Shown(const QByteArray &colours, const QList<Rgb> &palette);

private:
    QByteArray m_colours;
    QList<Rgb> m_palette;
    // Bytes at the start and at the end of the text whose colours are
    // still the ones recorded (the tail against the record's own end).
    int m_cleanHead = 0;
    int m_cleanTail = 0;
};
