#pragma once

#include <QSettings>

// The settings file's own INI form: "[Section]" lines and "Key=value"
// lines, sections and keys written exactly as named (blanks included).
// A value is written as it is, with backslashes, carriage returns and line
// feeds escaped ("\\", "\r", "\n"), and in double quotes when it has blanks
// at either end or starts with a quote, so every string reads back exactly.
bool ReadIniFile(QIODevice &device, QSettings::SettingsMap &map);
bool WriteIniFile(QIODevice &device, const QSettings::SettingsMap &map);

// The QSettings format that reads and writes that form, files ending ".ini".
QSettings::Format TessalyIniFormat();
