#include "core/editor.h"

#include <atomic>

Editor::Editor()
{
    static std::atomic<quint64> lastId{0};
    m_documentId = ++lastId;
}
