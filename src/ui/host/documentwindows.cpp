/*
 * Keeps document windows by slot number in guarded pointers, which become null when a window is
 * deleted.
 */
#include "ui/host/documentwindows.h"

#include "ui/host/documentwindow.h"

DocumentWindow *DocumentWindows::At(int slot) const
{
    if (slot < 1 || slot >= int(m_windows.size()))
        return nullptr;
    return m_windows[slot];
}

void DocumentWindows::Set(int slot, DocumentWindow *window)
{
    // Slot 3 in an empty table makes four entries, 0 to 3.
    if (slot >= int(m_windows.size()))
        m_windows.resize(slot + 1);
    m_windows[slot] = window;
}

std::vector<DocumentWindow *> DocumentWindows::Open() const
{
    std::vector<DocumentWindow *> open;
    for (const QPointer<DocumentWindow> &window : m_windows) {
        // A closed window can still await its deletion.
        if (window && !window->IsUnloaded())
            open.push_back(window);
    }
    return open;
}
