#pragma once

#include "files/skeletons.h"
#include "program/appcontext.h"

class DocumentWindow;
class MainWindow;

// New documents: the empty untitled window, the new-page commands with
// their page skeletons, and the first document at start-up.
class NewDocumentCommands {
public:
    NewDocumentCommands(MainWindow &main, AppContext &context);

    // An empty untitled window in the lowest free slot, trimmed to the
    // user's level; it becomes the active document window.
    DocumentWindow *NewDocument();
    // The page properties dialog, then a new page built from its answers.
    void NewPage(Skeleton skeleton);
    // The first document, in slot 1, through the start chooser or directly.
    void CreateStartupDocument();

private:
    DocumentWindow *OpenStartupWindow();
    void BuildStartupPage(Skeleton skeleton);
    void FillWithSkeleton(DocumentWindow &window, Skeleton skeleton);
    void ShowPagePropertiesForNewPage();
    void LeaveToolbox();

    MainWindow &m_main;
    AppContext &m_context;
};
