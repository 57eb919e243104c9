#pragma once

#include <QString>

// The page properties shared by the page dialog and the new-page commands.
struct PageState {
    // 1 while a new-page command shows the page properties dialog.
    int NewPageMode = 0;
    QString PageTitle;
    // The BODY attributes, each with its leading blank, no closing ">".
    QString BodyAttributes;
    // Complete META lines, each ending with CR LF, or empty.
    QString MetaDescriptionLine;
    QString MetaKeywordsLine;
    QString MetaRefreshLine;
};
