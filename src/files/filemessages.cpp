#include "files/filemessages.h"

QString SaveChangesPromptText(const QString &caption)
{
    return QStringLiteral("The text in [") + caption +
           QStringLiteral("] has changed.\r\nDo you want to save the changes?");
}
