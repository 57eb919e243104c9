#pragma once

#include <QString>

#include <array>
#include <vector>

class Document;
class Editor;

// What the commands need of the window that holds the documents: the
// active document, the open documents, opening a window for a slot and
// the tools and menus that follow the documents. The main window
// implements it; logic tests script it. Use OpenUntitledDocument and
// OpenFileDocument (files/documentslots.h) to open a document in a free
// slot, so that every new document takes its slot the same way.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The active document, looked up afresh; null while none is open.
    virtual Document *ActiveDocument() const = 0;
    // The active document's editor, or null.
    Editor *ActiveEditor() const;
    // Every open document, in slot order.
    virtual std::vector<Document *> OpenDocuments() const = 0;

    // Creates, maximises and shows the empty window of a slot the caller
    // has taken; it becomes the active document.
    virtual Document &OpenDocumentWindow(int slot, const QString &caption) = 0;
    // Enables the palette buttons that need a document.
    virtual void EnableDocumentTools() = 0;
    // Closes every document in turn, the active one first, each with its
    // own question; false when one refused.
    virtual bool CloseAllDocuments() = 0;
    // Shows the recent-file entries 1 to 4 in every File menu.
    virtual void ShowRecentFiles(const std::array<QString, 5> &entries) = 0;
};
