#pragma once

#include <QByteArray>

#include <array>

// Styles laid out for the edit control's bytes but not handed to it yet:
// one stretch of byte positions, each byte's colour index and the style of
// each index. The styles are worked out only as they are taken, so a
// stretch nobody looks at costs nothing. Text that comes or goes before or
// inside the stretch moves the styles with the bytes they belong to;
// inserted bytes get none (style 0), as the control gives them.
class PendingStyles {
public:
    using StyleTable = std::array<char, 256>;

    bool IsEmpty() const { return m_length == 0; }
    int Start() const { return m_start; }
    int End() const { return m_start + m_length; }

    // The control's bytes [start, start + length) are to get the styles of
    // `colours[first..]`, each colour index's style given by `styleOf`.
    void Set(int start, const QByteArray &colours, int first, int length,
             const StyleTable &styleOf);
    void Clear();
    // The styles from Start() up to `end` (clipped to the stretch), taken
    // off the front.
    QByteArray TakeUpTo(int end);

    void Inserted(int position, int length);
    void Deleted(int position, int length);

private:
    void UseStylesAsIndexes();

    int m_start = 0;
    int m_length = 0;
    QByteArray m_colours;
    int m_first = 0; // where the stretch's first byte is in m_colours
    StyleTable m_styleOf{};
};
