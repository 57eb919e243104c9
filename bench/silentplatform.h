/*
 * Lets code that needs a platform run with no screen or user: questions get a fixed answer at once
 * and requests for an action do nothing. It keeps no state, so calls may come in any order.
 */
#pragma once

#include "core/platform.h"

// A platform that answers every message with OK and shows nothing.
class SilentPlatform : public Platform {
public:
    MessageAnswer ShowMessage(const QString &, MessageButtons, MessageIcon, const QString &,
                              std::optional<MessageAnswer>) override
    {
        return MessageAnswer::Ok;
    }
    FileDialogResult ShowFileDialog(FileDialogMode, const FileDialogSettings &) override
    {
        return {};
    }
    long ChooseColorNumber(long) override { return -1; }
    QString ClipboardText() override { return {}; }
    // The text is dropped, so ClipboardText() stays empty afterwards.
    void SetClipboardText(const QString &) override {}
    bool StartProgram(const QString &, const QStringList &) override { return false; }
    void Beep() override {}
    void SetBusy(bool) override {}
    // An invalid date and time, which formats as an empty string.
    QDateTime Now() override { return {}; }
    QSize ScreenSizeTwips() override { return {}; }
    QString ProgramFolder() override { return {}; }
    void ShowHelp(int) override {}
    std::optional<FontChoice> ChooseFont(const FontChoice &) override { return std::nullopt; }
};
