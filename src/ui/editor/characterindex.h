#pragma once

class QsciScintillaBase;

// Converts between the character positions of the editor contract and the
// edit control's byte positions. In 8-bit mode they are the same; in UTF-8
// mode it asks the control's own line character index, which the control
// keeps up to date as the text changes, so no conversion copies the text.
// Characters count as QString counts them (UTF-16 code units), so that a
// position means the same in the control and in its Text().
class CharacterIndex {
public:
    explicit CharacterIndex(QsciScintillaBase &control) : m_control(control) {}

    // Switches the conversion on for a control in UTF-8 mode, off for one
    // in 8-bit mode; the control's code page must already be set.
    void UseUtf8(bool utf8);

    // The byte position of a character position from 0 to CharacterCount().
    int ByteOf(int character) const;
    // The character position of a byte position at a character boundary.
    int CharacterOf(int byte) const;
    int CharacterCount() const;

private:
    long Send(unsigned int message, long wParam = 0, long lParam = 0) const;

    QsciScintillaBase &m_control;
    bool m_utf8 = false;
};
