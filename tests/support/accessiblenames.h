#pragma once

#include <QStringList>

class QWidget;

// What a screen reader would stumble over under `root`: every control a
// user can reach (a button, box, list, editor or anything Tab stops at)
// whose accessible name is missing or not plain text (an access-key "&",
// a trailing colon, blanks around it), and every list item whose name
// carries blanks around it. Each line names the control by its objectName
// and says what is wrong; none when all is well.
QStringList AccessibleNameFaults(const QWidget *root);
