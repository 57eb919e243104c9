#pragma once

#include <QSettings>

// The settings file's own INI form: "[Section]" lines and "Key=value"
// lines, sections and keys written exactly as named (blanks included),
// in UTF-8.
//
// A value is written as it is, backslashes included, so a hand-typed path
// such as c:\new\browser.exe reads back exactly as typed. Only a value that
// would not survive that (blanks of any kind at either end, a line end, or
// an opening double quote) is written in double quotes, and inside quotes
// alone "\\", "\r" and "\n" stand for a backslash, a CR and an LF.
//
// Writing succeeds only once every byte has reached the file, so that the
// settings file is replaced only by a complete one.
//
// Reading takes lines ending in CR LF, LF or a lone CR, each in UTF-8 or,
// where it is not valid UTF-8, in Latin-1.
bool ReadIniFile(QIODevice &device, QSettings::SettingsMap &map);
bool WriteIniFile(QIODevice &device, const QSettings::SettingsMap &map);

// The QSettings format that reads and writes that form, files ending ".ini".
QSettings::Format TessalyIniFormat();
