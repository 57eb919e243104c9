#include "core/editor.h"

#include "core/textsearch.h"

#include <atomic>

Editor::Editor()
{
    static std::atomic<quint64> lastId{0};
    m_documentId = ++lastId;
}

int Editor::FindText(const QString &needle, int start, bool down, bool matchCase) const
{
    return FindLiteral(QStringView(Text()), needle, start, down, matchCase);
}
