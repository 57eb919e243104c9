#pragma once

#include "check/checkmessage.h"

#include <QString>

// The lines of the message list: "Line 12, column 5: " and the message, or
// the message alone for one about the whole page.
QString MessageLineText(const CheckMessage &message);

// The list's last line: "1 error, 1 missing file, 1 missing bookmark", the
// counts that are not zero; a page with nothing to report says so.
QString TotalsLineText(const CheckMessages &messages);
