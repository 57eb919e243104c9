/*
 * Checks the active page's text off the GUI thread and lists the outcome in a panel.
 * CheckActivePage copies the text, halts the previous validator and starts a numbered run on the
 * pool; the worker posts its report back to List on the GUI thread. The run number tells a current
 * report from an outdated one, and the same numbers let WaitForCheck know when to stop.
 */
#include "ui/check/pagechecker.h"

#include "check/markupvalidator.h"
#include "files/documentnames.h"
#include "program/appcontext.h"
#include "ui/check/checkpanel.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>

namespace {

QString PageNameOf(const QString &caption)
{
    return IsUntitledCaption(caption) ? caption : QFileInfo(caption).fileName();
}

} // namespace

PageChecker::PageChecker(AppContext &context, WindowHost &host)
    : QObject(host.Frame()), m_context(context), m_host(host)
{
    // With one thread the runs go one after another, so their reports are posted in the order the
    // checks began.
    m_threads.setMaxThreadCount(1);
}

PageChecker::~PageChecker()
{
    // Halting first keeps the wait below short. The wait itself is needed because the worker uses
    // this object.
    if (m_validator)
        m_validator->Halt();
    m_threads.waitForDone();
}

void PageChecker::CheckActivePage()
{
    DocumentWindow *window = m_host.ActiveDocumentWindow();
    if (!window)
        return;
    const QString caption = window->Caption();
    const QString pageName = PageNameOf(caption);
    PageCheckRequest request{window->DocumentEditor().Text(),
                             IsUntitledCaption(caption) ? QString() : caption,
                             InstalledDtdFolder()};
    if (m_validator)
        m_validator->Halt();
    // Shared with the worker, so a halted validator lives on until its run ends, even after
    // m_validator is replaced.
    auto validator = std::make_shared<MarkupValidator>();
    m_validator = validator;
    const quint64 run = ++m_run;
    ShowPanel();
    m_panel->ShowChecking(pageName);
    WatchForChanges(*window);
    m_threads.start([this, validator, request = std::move(request), run, pageName] {
        const PageCheckReport report = CheckPage(request, *validator);
        // List touches widgets, so it has to run on the GUI thread; the queued call takes it
        // there.
        QMetaObject::invokeMethod(
            this, [this, run, pageName, report] { List(run, pageName, report); },
            Qt::QueuedConnection);
    });
}

void PageChecker::WaitForCheck()
{
    m_threads.waitForDone();
    // The finished worker has only posted its report; events must be processed for List to run.
    while (m_listedRun != m_run)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void PageChecker::ShowPanel()
{
    if (!m_panel) {
        m_panel = new CheckPanel(m_context.Os);
        m_host.DockBelowDocuments(m_panel);
        connect(m_panel, &CheckPanel::placeChosen, this, &PageChecker::GoTo);
        connect(m_panel, &CheckPanel::closeRequested, this, &PageChecker::ClosePanel);
    }
    m_panel->show();
    m_panel->MessageList()->setFocus();
}

void PageChecker::WatchForChanges(DocumentWindow &window)
{
    // Without this, edits in a previously checked page would still mark the panel.
    disconnect(m_changeWatch);
    m_checked = &window;
    m_changeWatch = connect(window.RichTextBox1, &ScintillaEditor::textChanged, m_panel,
                            &CheckPanel::MarkTextChanged);
}

// Only the latest check is listed; one it ended early is dropped.
void PageChecker::List(quint64 run, const QString &pageName, const PageCheckReport &report)
{
    m_listedRun = qMax(m_listedRun, run);
    if (run == m_run && m_panel)
        m_panel->ShowReport(pageName, report);
}

void PageChecker::GoTo(TextPlace place)
{
    // The pointer turns null when the checked window is destroyed.
    if (!m_checked)
        return;
    if (QMdiArea *area = m_checked->mdiArea())
        area->setActiveSubWindow(m_checked);
    Editor &editor = m_checked->DocumentEditor();
    editor.SetSelStart(PositionOf(editor.Text(), place));
    editor.SetFocus();
}

void PageChecker::ClosePanel()
{
    m_panel->hide();
    m_host.FocusActiveEditor();
}
