#pragma once

#include <QString>

class Platform;

// The help file's name beside the program.
inline constexpr char HelpFileName[] = "quorlan.hlp";

// The help file of the program in `programFolder` (with its trailing "/"):
// beside the executable, or in ../share/tessaly/ of an installed program;
// "" when neither holds it.
QString HelpFilePath(const QString &programFolder);

// The anchor of a context in the help file: "contents" or "context-N".
QString HelpAnchor(int context);

// The Help menu's "&Contents..." and the topics the menus and the start
// screen open.
void ShowHelpContents(Platform &platform);
void ShowHelpTopic(Platform &platform, int context);
