#pragma once

#include "core/documenthost.h"
#include "ui/host/windowarrangement.h"

#include <functional>

class DocumentWindow;
class QString;
class QWidget;

// The document host as the interface's commands see it: the main window
// that parents every dialog, and the document windows themselves.
class WindowHost : public DocumentHost {
public:
    // The main window, parent of the program's dialogs.
    virtual QWidget *Frame() = 0;
    // The active document window, looked up afresh; null while none is open.
    virtual DocumentWindow *ActiveDocumentWindow() const = 0;
    virtual void ArrangeDocuments(Arrangement arrangement) = 0;
    // Activates the main window and its active document window and gives
    // that document's editor the keyboard focus, as after a dialog closes.
    virtual void FocusActiveEditor() = 0;
    // Runs for every document window as it opens, so a feature can hook
    // into its events.
    virtual void AddDocumentWindowHook(std::function<void(DocumentWindow &)> hook) = 0;
    // Places the main window where it was last left (centred at four
    // fifths of the screen on a first start) and shows it. `meanwhile` runs
    // once the window is asked for and before any event is handled, so its
    // work is done while the window manager frames the window and is in the
    // window's first paint.
    virtual void PlaceAndShow(const std::function<void()> &meanwhile = {}) = 0;
    // Points the file browser pane at a folder.
    virtual void ShowFolderInFileBrowser(const QString &folder) = 0;
    // Puts a panel below the document area, across its width; the user
    // can drag the border between them.
    virtual void DockBelowDocuments(QWidget *panel) = 0;
};
