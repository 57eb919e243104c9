#include "support/scriptedplatform.h"

MessageAnswer ScriptedPlatform::ShowMessage(const QString &text, MessageButtons buttons,
                                            MessageIcon icon, const QString &title)
{
    Messages.append({text, title, buttons, icon});
    return Answers.isEmpty() ? MessageAnswer::Ok : Answers.dequeue();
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
