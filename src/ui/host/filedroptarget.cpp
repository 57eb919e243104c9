/*
 * Carries a file name from a drag into a document's editor. The name travels as UTF-8 bytes under
 * a private type; an event filter on the editor's viewport recognises that type, accepts the drag
 * and, on the drop, inserts the file. Other events and other data pass through untouched.
 */
#include "ui/host/filedroptarget.h"

#include "core/filedrop.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"

#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>

QMimeData *BrowserFileMimeData(const QString &fileName)
{
    auto *data = new QMimeData;
    data->setData(BrowserFileMimeType, fileName.toUtf8());
    return data;
}

void AcceptBrowserFileDrops(DocumentWindow &window, WindowHost &host)
{
    // The filter is a child of the window, which deletes it.
    window.RichTextBox1->viewport()->installEventFilter(new BrowserFileDropTarget(window, host));
}

BrowserFileDropTarget::BrowserFileDropTarget(DocumentWindow &window, WindowHost &host)
    : QObject(&window), m_window(window), m_host(host)
{
}

// Drags of the pane's files stop here, before the edit control would move
// its caret to the mouse or refuse data that holds no text.
bool BrowserFileDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // The enter and move events derive from QDropEvent, so one cast serves all three types.
    auto *drag = static_cast<QDropEvent *>(event);
    if (!drag->mimeData()->hasFormat(BrowserFileMimeType))
        return QObject::eventFilter(watched, event);
    drag->acceptProposedAction();
    if (type == QEvent::Drop)
        Drop(QString::fromUtf8(drag->mimeData()->data(BrowserFileMimeType)));
    return true;
}

void BrowserFileDropTarget::Drop(const QString &fileName)
{
    // Activated first, so that the focus call below finds this window's editor.
    if (QMdiArea *area = m_window.mdiArea())
        area->setActiveSubWindow(&m_window);
    DropFileOnEditor(m_window.RichTextBox1, fileName);
    m_host.FocusActiveEditor();
}
