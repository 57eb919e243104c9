/*
 * Builds the message texts that carry a caption, a path or an error, by joining them unchanged
 * into fixed wording.
 */
#include "files/filemessages.h"

QString SaveChangesPromptText(const QString &caption)
{
    return QStringLiteral("The text in [") + caption +
           QStringLiteral("] has changed.\r\nDo you want to save the changes?");
}

QString NotRegularFileMessage(const QString &path)
{
    return path + QStringLiteral(" is not a regular file (it is a device, a pipe or a socket), "
                                 "so Tessaly cannot read it.");
}

QString ChangedOnDiskQuestion(const QString &path)
{
    return path + QStringLiteral(" has been changed by another program. Overwrite it?");
}

// The full stop after the error is added here, so the error text should come without one: "No
// space left" becomes "No space left." on its own line.
QString WriteFailedMessage(const QString &path, const QString &error)
{
    return QStringLiteral("Tessaly could not write ") + path + QStringLiteral(":\r\n") + error +
           QStringLiteral(".\r\nThe file on disk is as it was, and the document keeps its "
                          "changes.");
}
