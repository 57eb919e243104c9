#pragma once

#include "core/document.h"
#include "menus/menustate.h"
#include "program/appcontext.h"

#include <QMdiSubWindow>

#include <functional>

class DocumentMenus;
class EndTagCompleter;
class LineNumberMargin;
class QAction;
class ScintillaEditor;
class SpellUnderliner;
struct DocumentRecord;

// A document window: one edit control holding the page source, and the
// state of its menus (the items it hides and checks). The main window's
// menu bar shows the shared document menus, which take on this window's
// state while it is active. Its Tag is the decimal text of its slot.
class DocumentWindow : public QMdiSubWindow, public Document {
    Q_OBJECT
public:
    DocumentWindow(AppContext &context, int slot, const DocumentMenus &menus,
                   QWidget *parent = nullptr);

    ScintillaEditor *RichTextBox1;

    QString Tag() const { return m_tag; }
    DocumentRecord &Record() const;

    Editor &DocumentEditor() override;
    int Slot() const override { return m_tag.toInt(); }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString &caption) override { setWindowTitle(caption); }
    void HideMenuItems(const QStringList &names) override;
    void SetMenuItemChecked(const QString &name, bool checked) override;
    void FocusWindow() override { setFocus(); }
    bool CloseDocument() override { return close(); }

    // True once the window has closed and freed its slot.
    bool IsUnloaded() const { return m_unloaded; }

    // The items this window hides and checks, whether it is active or not.
    const MenuState &MenuItemState() const { return m_menuState; }
    // A menu item (or a submenu's own action) by name, in the shared
    // document menus: its visibility and check mark are this window's
    // while it is the active window.
    QAction *MenuItem(const QString &name) const;

    // Asked before the window closes; returning false keeps it open.
    void SetCloseQuery(std::function<bool(DocumentWindow &)> query)
    {
        m_closeQuery = std::move(query);
    }

    // Shows the document's size, caret position (with its line and column)
    // and encoding in the status bar (on activation).
    void ShowStatusPanels();

    // Takes on the editing aids' switches of the settings, as the window
    // does when it opens and after the preferences change them.
    void ApplyEditingSwitches();
    const LineNumberMargin &LineNumbers() const { return *m_lineNumbers; }
    SpellUnderliner &Spelling() const { return *m_spelling; }

signals:
    // The window has been closed and its slot freed; `lastDocument` is
    // true when no document window is open any more.
    void unloaded(int slot, bool lastDocument);
    // An item of this window's menus was hidden, checked or cleared.
    void menuStateChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ConnectEditorEvents();
    void OnTextChanged();
    void FitEditorToWindow();
    void Unload();

    AppContext &m_context;
    QString m_tag;
    const DocumentMenus &m_menus;
    MenuState m_menuState;
    LineNumberMargin *m_lineNumbers;
    EndTagCompleter *m_endTags;
    SpellUnderliner *m_spelling;
    std::function<bool(DocumentWindow &)> m_closeQuery;
    bool m_unloaded = false;
};
