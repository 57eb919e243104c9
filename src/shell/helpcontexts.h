#pragma once

#include <QString>

// The help contexts of the help file: its contents, the four topics the
// menus open, and one topic for each dialog of the program.
inline constexpr int HelpContents = 0;
inline constexpr int HelpTutorial = 10;
inline constexpr int HelpToolboxPage = 18;
inline constexpr int HelpTagReference = 33;
inline constexpr int HelpHowToUse = 40;

struct DialogHelpContext {
    const char *Form; // the dialog's objectName
    int Context;
};

// Every dialog with its own topic, by the objectName of its form or page.
extern const DialogHelpContext DialogHelpContexts[];
extern const int DialogHelpContextCount;

// The context of a form or page, or -1 when it has no topic of its own.
int HelpContextOf(const QString &formName);
