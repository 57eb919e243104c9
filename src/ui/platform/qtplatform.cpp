/*
 * Serves the program's platform calls by turning its own enums, numbers and strings into Qt calls
 * and the answers back into its own types. Dialogs run modally over the shared parent window and
 * hold the caller until they close; a dismissed one comes back as a marked result, such as -1 or
 * an empty optional, not as an error. Two things outlast a call: the busy state, which pairs each
 * hourglass set with one restore, and the help viewer, which is kept and reused between requests.
 * The Qt application object must exist before these methods are used.
 */
#include "ui/platform/qtplatform.h"

#include "gui/twips.h"
#include "shell/helpfile.h"
#include "ui/platform/filedialogfilter.h"
#include "ui/platform/helpviewer.h"
#include "ui/platform/literalfiledialog.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {
QMessageBox::StandardButtons ToStandardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator is left out.
    return QMessageBox::Ok;
}

QMessageBox::Icon ToIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToStandardButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Takes an int because that is what QMessageBox::exec() returns. A button not named here counts as
// Ok, so a new kind of answer needs its own case.
MessageAnswer ToAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}

// Only a window on screen shows the mouse pointer the program sets.
bool AnyWindowOnScreen()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // With no windows yet the list is empty and any_of gives false. A window that was created but
    // is not yet shown is not exposed and does not count either.
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWindow *window) { return window->isExposed(); });
}
} // namespace

MessageAnswer QtPlatform::ShowMessage(const QString &text, MessageButtons buttons, MessageIcon icon,
                                      const QString &title,
                                      std::optional<MessageAnswer> defaultButton)
{
    QMessageBox box(ToIcon(icon), title, text, ToStandardButtons(buttons), m_parent);
    // Messages quote tags ("<HTML></HTML>"), which must show as written.
    box.setTextFormat(Qt::PlainText);
    // Where there is a Cancel button, Escape and the close box answer Cancel.
    if (buttons == MessageButtons::OkCancel || buttons == MessageButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // Without a given default the choice is left to Qt. The default must be one of the buttons
    // shown, or it has no effect.
    if (defaultButton)
        box.setDefaultButton(ToStandardButton(*defaultButton));
    return ToAnswer(box.exec());
}

// Sets the dialog up from the settings, runs it and reads back the one path accepted. The modes go
// in before the filter and the file name, so that these land in a dialog already set for opening
// or saving.
FileDialogResult QtPlatform::ShowFileDialog(FileDialogMode mode, const FileDialogSettings &settings)
{
    LiteralFileDialog dialog(m_parent, settings.DialogTitle, settings.InitDir);
    const bool save = mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // QFileDialog asks before overwriting unless told otherwise, so it is the missing flag that
    // needs an option here.
    if (save && !(settings.Flags & FileDialogOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(settings.Filter);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1: with three filters, 2 picks filters.at(1), while 0 or 4 leaves
    // the dialog's own first choice.
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(settings.FilterIndex - 1));
    if (!settings.FileName.isEmpty())
        dialog.selectFile(settings.FileName);

    FileDialogResult result;
    // The return value is not used: ChosenFile() is empty unless a file was accepted, and it also
    // covers names typed with quotes.
    dialog.exec();
    const QString chosen = dialog.ChosenFile();
    if (chosen.isEmpty())
        return result;
    result.Cancelled = false;
    result.FileName = QDir::toNativeSeparators(chosen);
    // The title is the name without its folder: "/home/pages/a.html" gives "a.html".
    result.FileTitle = QFileInfo(result.FileName).fileName();
    return result;
}

// Colours travel as one number with red in the lowest byte, then green, then blue: 0xFF8040 is red
// 64, green 128, blue 255. This is the reverse of the HTML order. A negative number stands for no
// colour, so the -1 returned on Cancel can be passed in again and starts the dialog on white.
long QtPlatform::ChooseColorNumber(long initial)
{
    const QColor start = initial < 0 ? QColor(Qt::white)
                                     : QColor(int(initial & 0xFF), int((initial >> 8) & 0xFF),
                                              int((initial >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start, m_parent);
    // QColorDialog gives an invalid colour when the user cancels.
    if (!chosen.isValid())
        return -1;
    // Red 255, green 128, blue 0 give 255 + 128 * 256 = 33023.
    return long(chosen.red()) | (long(chosen.green()) << 8) | (long(chosen.blue()) << 16);
}

QString QtPlatform::ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtPlatform::SetClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// The program runs on its own and is not waited for; true means only that it started. The
// arguments go over as a list without a shell, so spaces in a path need no quotes.
bool QtPlatform::StartProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

void QtPlatform::Beep()
{
    QApplication::beep();
}

// A start opens the files named on the command line before its window is
// on screen: the hourglass would show nowhere then, and loading its cursor
// would cost a good part of the opening.
void QtPlatform::SetBusy(bool busy)
{
    // Qt stacks override cursors, so a repeated SetBusy(true) must not push a second one. Calls do
    // not nest: the first SetBusy(false) ends the busy state.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        // Decided once, as the busy state begins; a window that appears later in the same stretch
        // gets no hourglass.
        m_hourglassShown = AnyWindowOnScreen();
        if (m_hourglassShown)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (std::exchange(m_hourglassShown, false)) {
        QApplication::restoreOverrideCursor();
    }
}

QDateTime QtPlatform::Now()
{
    return QDateTime::currentDateTime();
}

QSize QtPlatform::ScreenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1024 by 768 pixels is assumed, so callers still get a
    // usable size.
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return QSize(PixelsToTwipsX(pixels.width()), PixelsToTwipsY(pixels.height()));
}

// Ends in a slash, so a file name can be appended directly.
QString QtPlatform::ProgramFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
}

// The viewer belongs to the modal dialog that asks for help, if any;
// otherwise to the main window.
void QtPlatform::ShowHelp(int context)
{
    const QString helpFile = HelpFilePath(ProgramFolder());
    if (helpFile.isEmpty()) {
        // Both values go in through one arg() call, so a "%1" inside the folder's path is not
        // replaced in its turn.
        ShowMessage(QStringLiteral("The help file %1 cannot be found in %2")
                        .arg(QLatin1String(HelpFileName), ProgramFolder()),
                    MessageButtons::Ok, MessageIcon::Warning, ProgramTitle, std::nullopt);
        return;
    }
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = m_parent;
    // The pointer clears itself when the viewer is deleted, and the next request then makes a new
    // one.
    if (!m_helpViewer)
        m_helpViewer = new HelpViewer;
    // The owner is set on each request, before the page is shown, because the same viewer may be
    // asked for from a dialog now and from the main window later.
    m_helpViewer->SetOwner(owner);
    m_helpViewer->ShowContext(helpFile, context);
}

std::optional<FontChoice> QtPlatform::ChooseFont(const FontChoice &initial)
{
    QFont start(initial.Family);
    // QFont accepts only sizes above zero; otherwise the default size stays.
    if (initial.PointSize > 0)
        start.setPointSize(initial.PointSize);
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, start, m_parent, QStringLiteral("Font"));
    if (!chosen)
        return std::nullopt;
    // The size is rounded to whole points: 10.5 becomes 11.
    return FontChoice{font.family(), qRound(font.pointSizeF())};
}
