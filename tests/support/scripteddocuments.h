#pragma once

#include "core/document.h"
#include "core/documenthost.h"
#include "core/documenttable.h"
#include "core/memoryeditor.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A document held in memory, with the menu items it was asked to hide or
// check, for logic tests of the commands.
class MemoryDocument : public Document {
public:
    MemoryDocument(int slot, const QString &caption) : m_slot(slot), m_caption(caption) {}

    Editor &DocumentEditor() override { return TextEditor; }
    int Slot() const override { return m_slot; }
    QString Caption() const override { return m_caption; }
    void SetCaption(const QString &caption) override { m_caption = caption; }
    void HideMenuItems(const QStringList &names) override { HiddenItems += names; }
    void SetMenuItemChecked(const QString &name, bool checked) override;
    void FocusWindow() override {}
    bool CloseDocument() override;

    MemoryEditor TextEditor;
    QStringList HiddenItems;
    QStringList CheckedItems;
    // Asked before the document closes; empty means yes.
    std::function<bool(MemoryDocument &)> CloseQuery;
    bool Closed = false;
    // Run once the document has closed.
    std::function<void()> Freed;

private:
    int m_slot;
    QString m_caption;
};

// A document host whose windows are memory documents. It records how often
// the document tools were enabled and the recent files it was shown; the
// newest document is the active one until it closes.
class ScriptedHost : public DocumentHost {
public:
    // Closing a document frees its slot in the table, as a window does.
    explicit ScriptedHost(DocumentTable &table) : m_table(table) {}

    Document *ActiveDocument() const override;
    std::vector<Document *> OpenDocuments() const override;
    Document &OpenDocumentWindow(int slot, const QString &caption) override;
    void EnableDocumentTools() override { ++ToolEnablings; }
    bool CloseAllDocuments() override;
    void ShowRecentFiles(const std::array<QString, 5> &entries) override { RecentFiles = entries; }

    MemoryDocument *Active() const { return static_cast<MemoryDocument *>(ActiveDocument()); }

    int ToolEnablings = 0;
    std::array<QString, 5> RecentFiles;
    std::vector<std::unique_ptr<MemoryDocument>> Documents;

private:
    DocumentTable &m_table;
};
