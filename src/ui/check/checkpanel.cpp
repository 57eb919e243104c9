/*
 * Lists the messages of a page check and turns keys and clicks in the list into signals. A check
 * calls ShowChecking first, which remembers the old list's length and row and empties it, then
 * ShowReport, which fills it and picks the current row. The heading and the changed-text mark are
 * kept apart, and ShowTitle joins them whenever either changes.
 */
#include "ui/check/checkpanel.h"

#include "check/checklist.h"
#include "core/platform.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The place of a message is stored on its list item under these roles, for ChooseItem to read
// back.
constexpr int LineRole = Qt::UserRole;
constexpr int ColumnRole = Qt::UserRole + 1;

} // namespace

CheckPanel::CheckPanel(Platform &platform, QWidget *parent) : QWidget(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("CheckPanel"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("CheckTitle"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("CheckMessages"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setUniformItemSizes(true);
    // The list has the keyboard, so its key presses are caught here before it handles them itself.
    m_list->installEventFilter(this);
    m_title->setBuddy(m_list);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("CloseCheck"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(QStringLiteral("Close the check (Esc)"));
    AccessiblyNamed(close, QStringLiteral("Close the check"));
    // A click on the button leaves the keyboard in the list.
    close->setFocusPolicy(Qt::NoFocus);

    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(4, 2, 2, 0);
    heading->addWidget(m_title, 1);
    heading->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(heading);
    column->addWidget(m_list, 1);

    connect(close, &QToolButton::clicked, this, &CheckPanel::closeRequested);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CheckPanel::ChooseItem);
}

void CheckPanel::ShowChecking(const QString &pageName)
{
    // Must be taken before the list is cleared below. For another page the default of -1 lines
    // matches no list, so ShowReport starts at the first row.
    m_previous =
        pageName == m_pageName ? Listing{m_list->count(), m_list->currentRow()} : Listing{};
    m_pageName = pageName;
    m_heading = QStringLiteral("Checking %1...").arg(pageName);
    // Reset here and not in ShowReport, so a change made while the check runs still shows in the
    // report's title.
    m_textChanged = false;
    m_list->clear();
    ShowTitle();
}

void CheckPanel::ShowReport(const QString &pageName, const PageCheckReport &report)
{
    m_heading = report.DtdName.isEmpty()
                    ? QStringLiteral("Check of %1").arg(pageName)
                    : QStringLiteral("Check of %1 against %2").arg(pageName, report.DtdName);
    m_list->clear();
    for (const CheckMessage &message : report.Messages) {
        auto *item = new QListWidgetItem(MessageLineText(message), m_list);
        item->setData(LineRole, message.Line);
        item->setData(ColumnRole, message.Column);
    }
    // The totals item gets no line data, which reads back as 0, so ChooseItem ignores it.
    new QListWidgetItem(TotalsLineText(report.Messages), m_list);
    // Checking the same page again and finding as many messages, most
    // likely the same ones, keeps the row the user was working down.
    m_list->setCurrentRow(m_list->count() == m_previous.Lines ? qMax(0, m_previous.Row) : 0);
    ShowTitle();
}

void CheckPanel::MarkTextChanged()
{
    // Repeated edits after the first leave the title alone.
    if (m_textChanged)
        return;
    m_textChanged = true;
    ShowTitle();
}

void CheckPanel::ShowTitle()
{
    const QString changed =
        m_textChanged ? QStringLiteral(" (the text has changed since)") : QString();
    m_title->setText(m_heading + changed);
    AccessiblyNamed(m_list, m_heading + changed);
}

QString CheckPanel::SelectedText() const
{
    QStringList lines;
    // Walking the rows gives the lines in list order, whatever order they were selected in.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            lines << m_list->item(row)->text();
    }
    return lines.join(QLatin1Char('\n'));
}

void CheckPanel::ChooseItem(QListWidgetItem *item)
{
    // There may be no current item when Enter is pressed, and a line of 0 or less means there is
    // no place to go to.
    if (!item || item->data(LineRole).toInt() <= 0)
        return;
    emit placeChosen({item->data(LineRole).toInt(), item->data(ColumnRole).toInt()});
}

bool CheckPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        ChooseItem(m_list->currentItem());
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        emit closeRequested();
        return true;
    }
    // The list's own copy would take just the current item, so it is replaced here. Other keys,
    // such as the arrows and Ctrl+A, go on to the list.
    if (key->matches(QKeySequence::Copy)) {
        m_platform.SetClipboardText(SelectedText());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
