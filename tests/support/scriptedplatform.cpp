/*
 * Answers the program's questions from queues that a test fills beforehand, and records or counts
 * each question before answering it. A test therefore queues its answers, runs the command and
 * reads the records afterwards. An empty queue has a fixed answer, so no call waits for a user.
 */
#include "support/scriptedplatform.h"

MessageAnswer ScriptedPlatform::ShowMessage(const QString &text, MessageButtons buttons,
                                            MessageIcon icon, const QString &title,
                                            std::optional<MessageAnswer> defaultButton)
{
    Messages.append({text, title, buttons, icon, defaultButton});
    if (!Answers.isEmpty())
        return Answers.dequeue();
    return defaultButton.value_or(MessageAnswer::Ok);
}

FileDialogResult ScriptedPlatform::ShowFileDialog(FileDialogMode mode,
                                                  const FileDialogSettings &settings)
{
    FileDialogs.append({mode, settings});
    FileDialogResult result;
    const QString chosen = ChosenFiles.isEmpty() ? QString() : ChosenFiles.dequeue();
    // An empty queue and a queued empty path both end here, with the default result as the
    // cancelled one.
    if (chosen.isEmpty())
        return result;
    result.Cancelled = false;
    result.FileName = chosen;
    // In "/a/b.htm" the last slash is at 2, so the title is "b.htm"; with no slash the index is -1
    // and the whole text stays.
    result.FileTitle = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    return result;
}

long ScriptedPlatform::ChooseColorNumber(long)
{
    ++ColorDialogs;
    return ChosenColors.isEmpty() ? -1 : ChosenColors.dequeue();
}

bool ScriptedPlatform::StartProgram(const QString &program, const QStringList &arguments)
{
    Started.append({program, arguments});
    return StartSucceeds;
}

QStringList ScriptedPlatform::MessageTexts() const
{
    QStringList texts;
    for (const Message &message : Messages)
        texts.append(message.Text);
    return texts;
}

std::optional<FontChoice> ScriptedPlatform::ChooseFont(const FontChoice &initial)
{
    FontDialogs.append(initial);
    return ChosenFonts.isEmpty() ? std::nullopt : ChosenFonts.dequeue();
}
