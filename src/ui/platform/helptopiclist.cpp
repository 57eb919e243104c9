/*
 * Keeps a filtered list of titles in which each item carries its anchor under AnchorRole, so a
 * choice is reported by anchor and not by row or title. Filtering hides items rather than removing
 * them, which is why marking and choosing a topic both check for hidden items. The keyboard can
 * stay in the filter box: its event filter hands movement keys to the list and treats Enter as a
 * choice of the current item.
 */
#include "ui/platform/helptopiclist.h"

#include "ui/kit/formkit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int AnchorRole = Qt::UserRole;

// The keys the filter box passes on to the list: they move its current row.
bool MovesThroughList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}
} // namespace

HelpTopicList::HelpTopicList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpTopics"));
    FilterBox = AccessiblyNamed(MakeTextBox("TopicFilter", this), QStringLiteral("Find a topic"));
    FilterBox->setPlaceholderText(QStringLiteral("Type part of a title"));
    FilterBox->setClearButtonEnabled(true);
    QLabel *caption = MakeCaption(QStringLiteral("&Topics:"), FilterBox);
    TopicList =
        AccessiblyNamed(Named(new QListWidget(this), "TopicList"), QStringLiteral("Topics"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(FilterBox);
    layout->addWidget(TopicList, 1);

    FilterBox->installEventFilter(this);
    // textChanged also fires when code or the clear button empties the box, so ClearFilter needs
    // no call to Filter.
    connect(FilterBox, &QLineEdit::textChanged, this, &HelpTopicList::Filter);
    connect(TopicList, &QListWidget::itemActivated, this, &HelpTopicList::ChooseCurrent);
}

void HelpTopicList::SetTopics(const QList<HelpTopic> &topics)
{
    TopicList->clear();
    for (const HelpTopic &topic : topics) {
        auto *item = new QListWidgetItem(topic.Title, TopicList);
        item->setData(AnchorRole, topic.Anchor);
    }
    // New items start visible, so the text already in the box has to be applied to them.
    Filter(FilterBox->text());
}

void HelpTopicList::ClearFilter()
{
    FilterBox->clear();
}

// An anchor that is missing or filtered out leaves the current item as it was; if several visible
// items share it, the last one wins. Setting the current item does not activate it, so topicChosen
// is not emitted.
void HelpTopicList::MarkShown(const QString &anchor)
{
    for (int row = 0; row < TopicList->count(); ++row) {
        QListWidgetItem *item = TopicList->item(row);
        if (item->data(AnchorRole).toString() == anchor && !item->isHidden())
            TopicList->setCurrentItem(item);
    }
}

bool HelpTopicList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FilterBox || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (MovesThroughList(key)) {
        QCoreApplication::sendEvent(TopicList, event);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ChooseCurrent();
        return true;
    }
    return false;
}

// The list keeps only the matching titles; the first of them becomes the
// current one unless the current one still matches.
void HelpTopicList::Filter(const QString &text)
{
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < TopicList->count(); ++row) {
        QListWidgetItem *item = TopicList->item(row);
        // An empty text is contained in every title, so it shows them all.
        const bool matches = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && !first)
            first = item;
    }
    QListWidgetItem *current = TopicList->currentItem();
    // With no match `first` is null, which leaves the list without a current item, and Enter then
    // does nothing.
    if (!current || current->isHidden())
        TopicList->setCurrentItem(first);
}

void HelpTopicList::ChooseCurrent()
{
    const QListWidgetItem *current = TopicList->currentItem();
    if (current && !current->isHidden())
        emit topicChosen(current->data(AnchorRole).toString());
}
