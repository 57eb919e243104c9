#pragma once

#include <QString>

class Platform;

// The filter of the program "Browse..." buttons.
inline const QString ProgramFilter =
    QStringLiteral("All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");

// Shows the Open dialog titled `title` for choosing a program, with "All
// Files" preselected: programs here rarely end in ".exe". The chosen full
// path, or empty after a cancel.
QString BrowseForProgram(Platform &platform, const QString &title);
