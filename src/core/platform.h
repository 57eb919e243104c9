#pragma once

#include "core/programtitle.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The common file dialog: the properties a command sets before showing it.
// They persist from one dialog to the next, as on one shared dialog control.
struct FileDialogSettings {
    QString DialogTitle;
    QString FileName;
    // Pairs of description and pattern, all separated by "|"; a pattern
    // may list several globs separated by ";" ("*.htm;*.html").
    QString Filter;
    int FilterIndex = 1; // 1-based
    QString InitDir;
    int Flags = 0;
};

// Flag: ask before replacing an existing file.
constexpr int FileDialogOverwritePrompt = 2;

enum class FileDialogMode { Open, Save };

struct FileDialogResult {
    bool Cancelled = true;
    QString FileName;  // the chosen full path
    QString FileTitle; // the name without its folder
};

// A font as the font chooser offers and returns it.
struct FontChoice {
    QString Family;
    int PointSize = 0;
};

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Everything that talks to the user or to the operating system and that a
// test must be able to script: the real program uses QtPlatform, tests use
// ScriptedPlatform.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; returns the button pressed. Enter presses
    // `defaultButton`, one of `buttons`; without it, the first of them.
    virtual MessageAnswer
    ShowMessage(const QString &text, MessageButtons buttons = MessageButtons::Ok,
                MessageIcon icon = MessageIcon::None, const QString &title = ProgramTitle,
                std::optional<MessageAnswer> defaultButton = std::nullopt) = 0;

    // Shows the file dialog; the caller keeps the settings for the next one.
    virtual FileDialogResult ShowFileDialog(FileDialogMode mode,
                                            const FileDialogSettings &settings) = 0;

    // The colour chooser, starting at a colour number (red in the low byte,
    // blue in the high byte); the chosen colour number, or -1 when cancelled.
    virtual long ChooseColorNumber(long initial) = 0;

    virtual QString ClipboardText() = 0;
    virtual void SetClipboardText(const QString &text) = 0;

    // Starts a program without waiting for it; the arguments are passed as
    // they are, never through a shell. False when it could not be started.
    virtual bool StartProgram(const QString &program, const QStringList &arguments) = 0;

    virtual void Beep() = 0;
    virtual void SetBusy(bool busy) = 0;
    virtual QDateTime Now() = 0;

    // The primary screen's size in twips (1440 per inch).
    virtual QSize ScreenSizeTwips() = 0;
    // The folder that holds the program.
    virtual QString ProgramFolder() = 0;

    // Opens the program's help file at a context of shell/helpcontexts.h
    // (HelpContents for its contents).
    virtual void ShowHelp(int context) = 0;
    // The font chooser, starting at `initial`; the chosen font, or nothing
    // when cancelled.
    virtual std::optional<FontChoice> ChooseFont(const FontChoice &initial) = 0;
};
