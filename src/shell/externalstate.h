#pragma once

#include <QSet>
#include <QString>

// What the hand-off to the external programs remembers during a run: the
// preview copies this run wrote, which a later preview may replace without
// asking. A file of that name found anywhere else belongs to the user.
struct ExternalState {
    QSet<QString> PreviewCopiesWritten;
};
