#pragma once

#include "core/document.h"
#include "program/appcontext.h"

#include <QList>
#include <QMdiSubWindow>

#include <functional>

class QAction;
class QMenu;
class ScintillaEditor;
struct DocumentRecord;

// A document window: one edit control holding the page source, and the
// full menu tree of the program, which the main window's menu bar shows
// while this window is active. Its Tag is the decimal text of its slot.
class DocumentWindow : public QMdiSubWindow, public Document {
    Q_OBJECT
public:
    DocumentWindow(AppContext &context, int slot, QWidget *parent = nullptr);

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

    const QList<QMenu *> &Menus() const { return m_menus; }
    // A menu item (or a submenu's own action) of this window, by name.
    QAction *MenuItem(const QString &name) const;

    // Asked before the window closes; returning false keeps it open.
    void SetCloseQuery(std::function<bool(DocumentWindow &)> query)
    {
        m_closeQuery = std::move(query);
    }

    // Shows the document length in the size panel (on activation).
    void ShowDocumentSize();

signals:
    // The window has been closed and its slot freed; `lastDocument` is
    // true when no document window is open any more.
    void unloaded(int slot, bool lastDocument);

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
    QList<QMenu *> m_menus;
    std::function<bool(DocumentWindow &)> m_closeQuery;
    bool m_unloaded = false;
};
