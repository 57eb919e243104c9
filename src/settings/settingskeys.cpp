#include "settings/settingskeys.h"

#include "settings/settingsstore.h"

#include <QDir>

QString DefaultDirectory()
{
    return QDir::homePath() + QLatin1Char('/');
}

QString KeyName(const Setting &setting, int number)
{
    return KeyName(setting.Where) + QString::number(number);
}

QString DefaultOf(const Setting &setting)
{
    if (setting.Form == SettingForm::Folder)
        return DefaultDirectory();
    return QLatin1String(setting.Default);
}

QString StoredText(const SettingsStore &store, const Setting &setting)
{
    return store.Get(setting.Where, DefaultOf(setting));
}
