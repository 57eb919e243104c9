#include "ui/search/replaceprogress.h"

namespace {
constexpr int ShowAfterMilliseconds = 500;
// Wide enough for the whole caption.
constexpr int DialogWidth = 360;
} // namespace

ReplaceProgress::ReplaceProgress(int total, QWidget *parent)
    : m_dialog(QStringLiteral("Replacing text in the chosen files..."), QStringLiteral("&Cancel"),
               0, total, parent)
{
    m_dialog.setObjectName(QStringLiteral("GlobalReplaceProgress"));
    m_dialog.setWindowTitle(QStringLiteral("Global Find and Replace"));
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(ShowAfterMilliseconds);
    m_dialog.setMinimumWidth(DialogWidth);
    m_dialog.setValue(0); // the clock of the half second starts here
}

// A window-modal progress dialog handles the events waiting (a press of
// Cancel among them) each time its value is set.
bool ReplaceProgress::operator()(int done, int total)
{
    m_dialog.setMaximum(total);
    m_dialog.setValue(done);
    return !m_dialog.wasCanceled();
}
