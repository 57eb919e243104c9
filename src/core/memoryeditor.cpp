#include "core/memoryeditor.h"

#include "core/latin1text.h"
#include "core/textsearch.h"

#include <algorithm>

void MemoryEditor::SetText(const QString &text)
{
    m_text = ToDocumentText(text);
    m_colours = QList<Rgb>(m_text.size());
    m_selStart = 0;
    m_selLength = 0;
    m_canUndo = false;
}

void MemoryEditor::SetSelStart(int position)
{
    m_selStart = std::clamp(position, 0, int(m_text.size()));
    m_selLength = 0;
}

void MemoryEditor::SetSelLength(int length)
{
    m_selLength = std::clamp(length, 0, int(m_text.size()) - m_selStart);
}

void MemoryEditor::SetSelText(const QString &text)
{
    const QString inserted = ToDocumentText(text);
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
    const int end = std::clamp(length, 0, int(m_text.size()) - first) + first;
    std::fill(m_colours.begin() + first, m_colours.begin() + end, colour);
}

void MemoryEditor::Undo()
{
    if (!m_canUndo)
        return;
    m_text.replace(m_undoStart, m_undoInsertedLength, m_undoRemoved);
    m_colours.remove(m_undoStart, m_undoInsertedLength);
    m_colours.insert(m_undoStart, m_undoRemoved.size(), Rgb{});
    m_canUndo = false;
    SetSelStart(m_undoCaret);
}

void MemoryEditor::Remember(int insertedLength)
{
    m_undoStart = m_selStart;
    m_undoRemoved = m_text.mid(m_selStart, m_selLength);
    m_undoInsertedLength = insertedLength;
    m_undoCaret = m_selStart;
    m_canUndo = true;
}

int MemoryEditor::FindText(const QString &needle, int start, bool down, bool matchCase) const
{
    return FindLiteral(QStringView(m_text), needle, start, down, matchCase);
}
