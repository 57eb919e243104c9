#include "settings/settingskeys.h"

#include "settings/settingsstore.h"

#include <QDir>

// The home folder, or the root folder for a user whose home is not there
// (such as a service account's "/nonexistent"), so the pane always lists one.
QString DefaultDirectory()
{
    const QDir home = QDir::home();
    return home.exists() ? home.path() + QLatin1Char('/') : QDir::rootPath();
}

bool IsUnsetProgramPath(const QString &path)
{
    return path.compare(UnsetProgramPath, Qt::CaseInsensitive) == 0;
}

QString KeyName(const Setting &setting, int number)
{
    // Key "URL" with number 3 gives "URL3".
    return KeyName(setting.Where) + QString::number(number);
}

QString DefaultOf(const Setting &setting)
{
    // The home folder is known only at run time, so the constexpr table cannot hold it and leaves
    // a Folder row's default empty.
    if (setting.Form == SettingForm::Folder)
        return DefaultDirectory();
    return QLatin1String(setting.Default);
}

QString StoredText(const SettingsStore &store, const Setting &setting)
{
    return store.Get(setting.Where, DefaultOf(setting));
}
