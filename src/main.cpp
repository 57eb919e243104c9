#include "files/commandline.h"
#include "program/heapmemory.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "ui/host/programicon.h"
#include "ui/mainwindow.h"
#include "ui/platform/qtplatform.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

int main(int argc, char *argv[])
{
    // Before anything can change folder: a relative path on the command
    // line is meant from here.
    const QString startFolder = QDir::currentPath();
    KeepLargeTextsInHeap();
    Q_INIT_RESOURCE(tessaly);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setOrganizationName(QStringLiteral("Tessaly"));
    QApplication::setWindowIcon(ProgramIcon());
    // The menu entry's name: a desktop takes the windows' icon and name from it.
    QApplication::setDesktopFileName(QStringLiteral(TESSALY_APP_ID));

    ProgramState state;
    QtPlatform platform;
    SettingsStore store;
    MainWindow window(state, platform, store);
    platform.SetDialogParent(&window);

    StartUp(window.Context(), window,
            CommandLineFiles(QApplication::arguments().mid(1), startFolder));
    return QApplication::exec();
}
