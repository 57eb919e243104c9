/*
 * Keeps a document in memory as text, one colour per character, a selection and an undo history.
 * SetSelText records each change before making it, and Undo takes the latest step back. Text and
 * colours must change together, at the same positions, so that their lengths stay equal.
 */
#include "core/memoryeditor.h"

#include "core/charactersearch.h"
#include "core/textsearch.h"

#include <algorithm>

void MemoryEditor::SetText(const QString &text)
{
    m_text = DocumentText(text, Encoding().Kind);
    // Sized from the converted text, which can be longer than the text passed in.
    m_colours = QList<Rgb>(m_text.size());
    m_selStart = 0;
    m_selLength = 0;
    ForgetUndoHistory();
}

void MemoryEditor::SetSelStart(int position)
{
    m_selStart = std::clamp(position, 0, int(m_text.size()));
    m_selLength = 0;
}

void MemoryEditor::SetSelLength(int length)
{
    // The limit depends on the selection start, so set the start first.
    m_selLength = std::clamp(length, 0, int(m_text.size()) - m_selStart);
}

void MemoryEditor::SetSelText(const QString &text)
{
    const QString inserted = DocumentText(text, Encoding().Kind);
    // Must come before the replacement, since Remember copies the text about to be removed.
    Remember(inserted.size());
    m_text.replace(m_selStart, m_selLength, inserted);
    m_colours.remove(m_selStart, m_selLength);
    m_colours.insert(m_selStart, inserted.size(), Rgb{});
    m_selStart += inserted.size();
    m_selLength = 0;
}

void MemoryEditor::SetSelColor(const Rgb &colour)
{
    for (int i = m_selStart; i < m_selStart + m_selLength; ++i)
        m_colours[i] = colour;
}

void MemoryEditor::SetRangeColor(int start, int length, const Rgb &colour)
{
    const int first = std::clamp(start, 0, int(m_text.size()));
    // Clamping the length before adding keeps a huge length from overflowing.
    const int end = std::clamp(length, 0, int(m_text.size()) - first) + first;
    std::fill(m_colours.begin() + first, m_colours.begin() + end, colour);
}

void MemoryEditor::Undo()
{
    if (m_history.empty())
        return;
    const Step step = std::move(m_history.back());
    m_history.pop_back();
    // Newest first, because the positions of a later change assume the earlier ones are in place.
    for (auto change = step.rbegin(); change != step.rend(); ++change)
        TakeBack(*change);
    SetSelStart(step.front().Caret);
}

void MemoryEditor::EndUndoStep()
{
    if (m_stepDepth > 0 && --m_stepDepth == 0)
        m_stepStarted = false;
}

void MemoryEditor::ForgetUndoHistory()
{
    m_history.clear();
    // Without this, a change inside an open bracket would join a step that has just been cleared.
    m_stepStarted = false;
    StartNewUndoHistory();
}

// A change outside any bracket is a step of its own; inside one, the first
// change starts the step and the others join it.
void MemoryEditor::Remember(int insertedLength)
{
    if (m_stepDepth == 0 || !m_stepStarted)
        m_history.emplace_back();
    m_stepStarted = m_stepDepth > 0;
    m_history.back().push_back(
        {m_selStart, m_text.mid(m_selStart, m_selLength), insertedLength, m_selStart});
}

void MemoryEditor::TakeBack(const Change &change)
{
    // If "ab" replaced "xyz" at 4, the two characters at 4 become "xyz" again, in the default
    // colour.
    m_text.replace(change.Start, change.InsertedLength, change.Removed);
    m_colours.remove(change.Start, change.InsertedLength);
    m_colours.insert(change.Start, change.Removed.size(), Rgb{});
}

int MemoryEditor::FindText(const QString &needle, int start, bool down, bool matchCase) const
{
    if (Encoding().Kind == TextEncoding::Utf8)
        return FindCharacters(m_text, needle, start, down, matchCase);
    return FindLiteral(QStringView(m_text), needle, start, down, matchCase);
}
