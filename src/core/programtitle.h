#pragma once

#include <QString>

// The title of every message box that names no title of its own.
inline const QString ProgramTitle = QStringLiteral("Tessaly 97 Shareware");

// The caption of the main window.
inline const QString MainWindowCaption = QStringLiteral("Tessaly 97");
