/*
 * Locates the help file, names the anchors inside it and passes help requests on to Platform.
 */
#include "shell/helpfile.h"

#include "core/platform.h"
#include "shell/helpcontexts.h"

#include <QFileInfo>

QString HelpFilePath(const QString &programFolder)
{
    const QString name = QLatin1String(HelpFileName);
    // The copy beside the program wins. For "/opt/bin/" the second try is
    // "/opt/bin/../share/tessaly/quorlan.hlp"; a folder of that name does not count.
    for (const QString &candidate :
         {programFolder + name, programFolder + QStringLiteral("../share/tessaly/") + name}) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return QString();
}

QString HelpAnchor(int context)
{
    if (context == HelpContents)
        return QStringLiteral("contents");
    return QStringLiteral("context-%1").arg(context);
}

void ShowHelpContents(Platform &platform)
{
    platform.ShowHelp(HelpContents);
}

void ShowHelpTopic(Platform &platform, int context)
{
    platform.ShowHelp(context);
}
