#pragma once

#include "core/editor.h"

#include <QList>

#include <vector>

// An editor that holds its document in memory: the buffer of global replace
// and the editor of logic tests. It keeps the display colours of its
// characters apart from the text so that colouring can be checked.
class MemoryEditor : public Editor {
public:
    QString Text() const override { return m_text; }
    int TextLength() const override { return int(m_text.size()); }
    void SetText(const QString &text) override;
    int SelStart() const override { return m_selStart; }
    void SetSelStart(int position) override;
    int SelLength() const override { return m_selLength; }
    void SetSelLength(int length) override;
    QString SelText() const override { return m_text.mid(m_selStart, m_selLength); }
    void SetSelText(const QString &text) override;

    void SetSelColor(const Rgb &colour) override;
    void SetRangeColor(int start, int length, const Rgb &colour) override;
    void SetSelFontName(const QString &name) override { m_fontName = name; }
    void SetSelFontSize(int points) override { m_fontSize = points; }
    void SetSelBold(bool bold) override { m_bold = bold; }
    void SetFontName(const QString &name) override { m_fontName = name; }
    void SetFontSize(int points) override { m_fontSize = points; }
    void SetRightMargin(int width) override { m_rightMargin = width; }
    void SetVisible(bool visible) override { m_visible = visible; }
    void SetFocus() override { ++m_focusCount; }

    bool CanUndo() const override { return !m_history.empty(); }
    void Undo() override;
    void BeginUndoStep() override { ++m_stepDepth; }
    void EndUndoStep() override;
    void ReleaseButton() override {}

    // What a test reads back.
    Rgb ColorAt(int position) const { return m_colours.value(position); }
    QString FontName() const { return m_fontName; }
    int FontSize() const { return m_fontSize; }
    bool Bold() const { return m_bold; }
    bool IsVisible() const { return m_visible; }
    int FocusCount() const { return m_focusCount; }
    int FindText(const QString &needle, int start, bool down, bool matchCase) const override;
    // Loses the undo history, as the real control does when its whole
    // text is replaced.
    void ForgetUndoHistory();

private:
    // One replacement, enough to take it back: where it happened, the text
    // it removed, the length it inserted and the caret before it.
    struct Change {
        int Start = 0;
        QString Removed;
        int InsertedLength = 0;
        int Caret = 0;
    };
    // The changes one Undo takes back, in the order they were made.
    using Step = std::vector<Change>;

    void Remember(int insertedLength);
    void TakeBack(const Change &change);

    QString m_text;
    int m_selStart = 0;
    int m_selLength = 0;
    QList<Rgb> m_colours;
    QString m_fontName;
    int m_fontSize = 0;
    bool m_bold = false;
    int m_rightMargin = 0;
    bool m_visible = true;
    int m_focusCount = 0;
    // The steps Undo can take back, the latest last, like the real control.
    std::vector<Step> m_history;
    // Open BeginUndoStep brackets; while one is open, changes join the
    // latest step.
    int m_stepDepth = 0;
    bool m_stepStarted = false;
};
