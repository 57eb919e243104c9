#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "ui/mainwindow.h"
#include "ui/qtplatform.h"
#include "ui/startup.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(tessaly);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setOrganizationName(QStringLiteral("Tessaly"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly.png")));

    ProgramState state;
    QtPlatform platform;
    SettingsStore store;
    MainWindow window(state, platform, store);
    platform.SetDialogParent(&window);

    // The whole command line, its arguments joined by blanks, is one path.
    const QStringList arguments = QApplication::arguments().mid(1);
    StartUp(window.Context(), window, arguments.join(QLatin1Char(' ')));
    return QApplication::exec();
}
