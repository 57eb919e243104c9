#pragma once

#include "ui/platform/helptopics.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

// The list of the help's topics beside the text, under a box that narrows
// it to the titles holding the box's text, without regard to case. Up and
// Down in the box move through the list; Enter in the box or the list, or a
// double-click on a title, shows that topic.
class HelpTopicList : public QWidget {
    Q_OBJECT
public:
    explicit HelpTopicList(QWidget *parent);

    void SetTopics(const QList<HelpTopic> &topics);
    // Empties the filter box: the list holds every topic again.
    void ClearFilter();
    // Makes the topic with the anchor the list's current one, when shown.
    void MarkShown(const QString &anchor);

    QLineEdit *FilterBox;
    QListWidget *TopicList;

signals:
    void topicChosen(const QString &anchor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Filter(const QString &text);
    void ChooseCurrent();
};
