// The real platform with the two things a benchmark cannot wait for
// answered at once: every file dialog chooses one given file, and every
// message is answered with OK without showing.
#pragma once

#include "ui/platform/qtplatform.h"

#include <QFileInfo>

class BenchPlatform : public QtPlatform {
public:
    void ChooseFile(const QString &path) { m_chosen = path; }
    int Messages() const { return m_messages; }

    MessageAnswer ShowMessage(const QString &, MessageButtons, MessageIcon, const QString &,
                              std::optional<MessageAnswer>) override
    {
        ++m_messages;
        return MessageAnswer::Ok;
    }
    FileDialogResult ShowFileDialog(FileDialogMode, const FileDialogSettings &) override
    {
        return {false, m_chosen, QFileInfo(m_chosen).fileName()};
    }

private:
    QString m_chosen;
    int m_messages = 0;
};
