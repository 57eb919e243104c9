#pragma once

#include "check/checkmessage.h"

#include <QString>
#include <QStringView>

// The links and images of a page that point at nothing. Every URL in an
// HREF, SRC, BACKGROUND, LOWSRC, DYNSRC, USEMAP or ACTION attribute that
// names a local file (relative, or absolute without a scheme) is resolved
// against the folder of the saved page at `pagePath`: a file that is not
// there, or is there only in another letter case, is reported, and so is a
// "#name" that no anchor of this page, or of the local page it names,
// carries. Addresses with a scheme are never fetched. An untitled page
// (`pagePath` empty) gets one note that its links are checked once it is
// saved. The messages come in the order of the text.
CheckMessages CheckLinks(QStringView text, const QString &pagePath);
