/*
 * Declares the Qt implementation of the platform interface, which keeps only a dialog parent, the
 * busy state and a reusable help viewer between calls.
 */
#pragma once

#include "core/platform.h"

#include <QPointer>

class HelpViewer;
class QWidget;

// The platform of the real program, built on Qt.
class QtPlatform : public Platform {
public:
    // Message boxes are centred over the given window (the main window).
    void SetDialogParent(QWidget *parent) { m_parent = parent; }

    MessageAnswer ShowMessage(const QString &text, MessageButtons buttons, MessageIcon icon,
                              const QString &title,
                              std::optional<MessageAnswer> defaultButton) override;
    FileDialogResult ShowFileDialog(FileDialogMode mode,
                                    const FileDialogSettings &settings) override;
    long ChooseColorNumber(long initial) override;
    QString ClipboardText() override;
    void SetClipboardText(const QString &text) override;
    bool StartProgram(const QString &program, const QStringList &arguments) override;
    void Beep() override;
    void SetBusy(bool busy) override;
    QDateTime Now() override;
    QSize ScreenSizeTwips() override;
    QString ProgramFolder() override;
    void ShowHelp(int context) override;
    std::optional<FontChoice> ChooseFont(const FontChoice &initial) override;

private:
    // Not owned. While it is null, dialogs open without a parent.
    QWidget *m_parent = nullptr;
    bool m_busy = false;
    // True only while an hourglass set by SetBusy is in place; it can be false although m_busy is
    // true.
    bool m_hourglassShown = false;
    // Made by the first ShowHelp that finds the help file; becomes null if the viewer is deleted
    // elsewhere.
    QPointer<HelpViewer> m_helpViewer;
};
