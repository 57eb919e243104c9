#pragma once

#include <QDateTime>
#include <QString>

struct PageState;

// The page skeletons that new documents start with.
enum class Skeleton {
    NewFromDocumentWindow, // the document window's File > New
    NewFromMainWindow,     // the main window's File > New
    NewFromPalette,        // the palette's New button
    FrameMaker,            // a frameset page for the frame maker
    StartupDefault,        // the start-up page without the chooser
    StartupNew,            // the start-up page after "Start a New HTML Document?"
};

// The whole text of a skeleton, CR LF line ends, no line end after the
// closing "</HTML>". The page title, BODY attributes and META lines come
// from the page state; the creation comment from the clock.
QString PageSkeleton(Skeleton skeleton, const PageState &page, const QDateTime &now);

// How far before the end of the text the caret goes: the start of the first
// empty line inside the BODY, or below the comment of a frameset page.
int SkeletonCaretFromEnd(Skeleton skeleton);
