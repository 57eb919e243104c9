#pragma once

#include "core/platform.h"

#include <QList>
#include <QQueue>

// A platform whose answers a test queues up in advance and which records
// every message it was asked to show and every program it was asked to start.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString Text;
        QString Title;
        MessageButtons Buttons;
        MessageIcon Icon;
        std::optional<MessageAnswer> DefaultButton;
    };
    struct StartedProgram {
        QString Program;
        QStringList Arguments;
    };

    MessageAnswer ShowMessage(const QString &text, MessageButtons buttons, MessageIcon icon,
                              const QString &title,
                              std::optional<MessageAnswer> defaultButton) override;
    FileDialogResult ShowFileDialog(FileDialogMode mode,
                                    const FileDialogSettings &settings) override;
    long ChooseColorNumber(long) override;
    QString ClipboardText() override { return Clipboard; }
    void SetClipboardText(const QString &text) override { Clipboard = text; }
    bool StartProgram(const QString &program, const QStringList &arguments) override;
    void Beep() override { ++Beeps; }
    void SetBusy(bool busy) override { Busy = busy; }
    QDateTime Now() override { return Clock; }
    QSize ScreenSizeTwips() override { return ScreenTwips; }
    QString ProgramFolder() override { return Folder; }
    void ShowHelp(int context) override { HelpShown.append(context); }
    std::optional<FontChoice> ChooseFont(const FontChoice &initial) override;

    // Answers given to message boxes in turn. Once the queue is empty, a
    // box is answered as Enter answers it where it names a default button,
    // and with Ok where it names none.
    QQueue<MessageAnswer> Answers;
    QList<Message> Messages;
    // Paths chosen in file dialogs in turn ("" cancels); cancelled once empty.
    QQueue<QString> ChosenFiles;
    struct FileDialog {
        FileDialogMode Mode;
        FileDialogSettings Settings;
    };
    QList<FileDialog> FileDialogs;
    // Colour numbers chosen in turn (-1 cancels); cancelled once empty.
    QQueue<long> ChosenColors;
    int ColorDialogs = 0;
    QList<StartedProgram> Started;
    bool StartSucceeds = true;
    QString Clipboard;
    int Beeps = 0;
    bool Busy = false;
    QDateTime Clock = QDateTime(QDate(2026, 12, 5), QTime(21, 5));
    QSize ScreenTwips = QSize(19200, 10800);
    QString Folder = QStringLiteral("/opt/tessaly/");
    // The help contexts opened, in turn.
    QList<int> HelpShown;

    // Fonts chosen in turn (nothing cancels); cancelled once empty.
    QQueue<std::optional<FontChoice>> ChosenFonts;
    QList<FontChoice> FontDialogs;

    QStringList MessageTexts() const;
};
