#pragma once

#include <QString>

// Reading the "on" / "off" switches of the settings, without regard to case.
inline bool SwitchIsOn(const QString &value)
{
    return value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
}

inline bool SwitchIsOff(const QString &value)
{
    return value.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0;
}

// An empty switch counts as "on" where the default is on.
inline bool SwitchIsOnOrEmpty(const QString &value)
{
    return value.isEmpty() || SwitchIsOn(value);
}

inline bool SwitchIsOffOrEmpty(const QString &value)
{
    return value.isEmpty() || SwitchIsOff(value);
}
