#pragma once

#include "files/fileservices.h"
#include "pages/skeletons.h"

#include <functional>

class Document;
class DocumentHost;
class DocumentFiles;
struct PageState;
struct ShellState;

// The forms a new page asks its questions in. The interface shows the real
// dialogs; logic tests answer them.
struct NewPageForms {
    // The page properties dialog; in new-page mode it only stores answers.
    std::function<void()> AskPageProperties;
    // The start chooser: true for a new page, false to open an existing one.
    std::function<bool()> AskStartWithNewPage;
};

// New documents: the empty untitled document, the new-page commands with
// their page skeletons, and the first document at start-up.
class NewPages {
public:
    // The page state carries the page properties into the skeleton; the
    // shell state learns the new document's slot and loses the toolbox.
    NewPages(FileServices services, PageState &page, ShellState &shell, DocumentHost &host,
             NewPageForms forms);

    // An empty untitled document in the lowest free slot, trimmed to the
    // user's level; it becomes the active document.
    Document &NewDocument();
    // The page properties dialog, then a new page built from its answers.
    void NewPage(Skeleton skeleton);
    // The first document, in slot 1, through the start chooser or directly;
    // opening an existing one goes through `files`.
    void CreateStartupDocument(DocumentFiles &files);
    // A new document holding the frameset skeleton, always coloured, with
    // the caret on the empty line below its comment, for the frame maker.
    Document &NewFramesetPage();

private:
    Document &OpenStartupWindow();
    void BuildStartupPage(Skeleton skeleton);
    void FillWithSkeleton(Document &document, Skeleton skeleton);
    void FinishPage(Document &document, Skeleton skeleton, bool colour);
    void LeaveToolbox();

    FileServices m_services;
    PageState &m_page;
    ShellState &m_shell;
    DocumentHost &m_host;
    NewPageForms m_forms;
};
