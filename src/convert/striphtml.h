#pragma once

#include <QString>

// The plain text of an HTML page, as the HTML stripper writes it to a file:
// tags dropped (a few become line breaks, a rule of hyphens or an image
// marker), a few character entities replaced, the source's own line breaks
// removed, and the result cut into lines. A line is written whenever the
// text collected since the last one is exactly 80 characters long; the rest
// is written as the last line, even when it is empty. Every line written is
// followed by CR LF.
QString StripHtmlText(const QString &page);
