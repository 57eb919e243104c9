#pragma once

#include <QString>
#include <QStringList>

class Editor;

// One open document as the commands see it: its editor, its slot in the
// document table, its caption and the menu items of its window. The
// document window implements it; logic tests use an in-memory document.
class Document {
public:
    virtual ~Document() = default;

    virtual Editor &DocumentEditor() = 0;
    // The document table slot, which is also the window's tag.
    virtual int Slot() const = 0;
    // The window caption: the file's path, or "Untitled:" and the slot.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString &caption) = 0;

    // Hides menu items of this document's own menus by name; a hidden
    // submenu hides everything in it. Unknown names are skipped.
    virtual void HideMenuItems(const QStringList &names) = 0;
    // Checks or clears a checkable menu item of this document's menus.
    virtual void SetMenuItemChecked(const QString &name, bool checked) = 0;
    // Gives the document's window the keyboard focus.
    virtual void FocusWindow() = 0;
    // Closes the window with the save-changes question; false when refused.
    virtual bool CloseDocument() = 0;
};
