#pragma once

#include "check/pagecheck.h"
#include "check/textplaces.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <memory>

class CheckPanel;
class DocumentWindow;
class MarkupValidator;
class WindowHost;
struct AppContext;

// Checks the active document's page on a thread of its own, so that the
// window answers while a large page is parsed, and lists the outcome in
// the panel below the documents. A new check ends the one still running;
// the document is only read.
class PageChecker : public QObject {
    Q_OBJECT
public:
    PageChecker(AppContext &context, WindowHost &host);
    ~PageChecker() override;

    void CheckActivePage();
    // Null until the first check.
    CheckPanel *Panel() const { return m_panel; }
    // Waits for the running check's outcome to be listed.
    void WaitForCheck();

private:
    void ShowPanel();
    void WatchForChanges(DocumentWindow &window);
    void List(quint64 run, const QString &pageName, const PageCheckReport &report);
    void GoTo(TextPlace place);
    void ClosePanel();

    AppContext &m_context;
    WindowHost &m_host;
    CheckPanel *m_panel = nullptr;
    QPointer<DocumentWindow> m_checked;
    QMetaObject::Connection m_changeWatch;
    QThreadPool m_threads;
    std::shared_ptr<MarkupValidator> m_validator;
    quint64 m_run = 0;
    quint64 m_listedRun = 0;
};
