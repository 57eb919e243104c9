#pragma once

#include <QPointer>

#include <vector>

class DocumentWindow;

// The windows of the document slots, indexed from 1 like the document
// table and grown with it. A slot whose window was never opened or has
// been closed holds no window.
class DocumentWindows {
public:
    DocumentWindow *At(int slot) const;
    void Set(int slot, DocumentWindow *window);
    // Every open document window, in slot order.
    std::vector<DocumentWindow *> Open() const;

private:
    std::vector<QPointer<DocumentWindow>> m_windows;
};
