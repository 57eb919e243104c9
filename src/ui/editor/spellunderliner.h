#pragma once

#include "spell/prosewords.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QContextMenuEvent;
class Platform;
class QMenu;
class ScintillaEditor;
class SpellBook;
class Speller;

// Underlines the misspelt words of an edit control's page with a red
// squiggle, an indicator of the control's that is display only: the text
// and its undo history stay as they are. A pass goes through the page
// line by line, the lines on screen first and the rest in the control's
// idle time a stretch at a time; each line's scan state at its start is
// kept as the control's line state, so a change is checked again from its
// first line until the scan reaches a line that starts as it did. The
// context menu of an underlined word offers Hunspell's suggestions,
// "Ignore All" and "Add to Dictionary" above the control's own items.
class SpellUnderliner : public QObject {
    Q_OBJECT
public:
    // The language chosen for pages that declare none (a dictionary code,
    // or empty for the user's locale's), asked at the start of each pass.
    using ChosenLanguage = std::function<QString()>;

    // A personal word list that cannot be written is told through the
    // platform.
    SpellUnderliner(ScintillaEditor &editor, SpellBook &book, Platform &platform,
                    ChosenLanguage chosen);

    void SwitchOn(bool on);
    bool IsOn() const { return m_on; }
    // Whether the last pass has reached the end of the page.
    bool IsDone() const;
    // Whether the character at the position is underlined.
    bool IsUnderlinedAt(int position) const;
    // Checks the whole page again, as after a word became right.
    void Restart();

    // The indicator the underlines are drawn with; no other code uses it.
    static constexpr int Indicator = 20;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Misspelt {
        int ByteStart = 0;
        int ByteEnd = 0;
        QString Word;
    };

    void DefineIndicator();
    void OnModified(int position, int modification, int length, int linesAdded);
    void RecheckChangedLines(int firstLine, int lastLine);
    bool LineMentionsLanguage(int line) const;
    QByteArrayView HeadBytes() const;
    QByteArrayView Bytes(int start, int end) const;
    void CheckInIdleTime();
    void CheckShownLines();
    bool ChooseDictionary();
    ProseState StateAtLine(int line) const;
    ProseState CheckLine(int line, ProseState state, bool spell);
    void Underline(int byteStart, int byteEnd);
    std::optional<Misspelt> MisspeltAtByte(int byte) const;
    bool ShowWordMenu(const QContextMenuEvent &event);
    void AddWordItems(QMenu &menu, const Misspelt &misspelt);
    void Replace(const Misspelt &misspelt, const QString &replacement);
    long Send(unsigned int message, long wParam = 0, long lParam = 0) const;

    ScintillaEditor &m_editor;
    SpellBook &m_book;
    Platform &m_platform;
    ChosenLanguage m_chosen;
    Speller *m_speller = nullptr;
    QString m_language; // the language the page declared at the pass's start
    bool m_on = false;
    // The first line the pass has still to check; every line before it is
    // checked and the line state of each line up to it is its scan state.
    int m_passLine = 0;
    int m_generation = 0;
    QTimer m_idle;
};
