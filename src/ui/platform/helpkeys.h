#pragma once

#include <QObject>

class Platform;

// F1 anywhere in the program opens help: at the topic of the dialog (or
// dialog page) it was pressed in, found by the objectName of the form or
// of the nearest parent that has a topic, and at the contents elsewhere.
// Dialog help buttons send F1 from themselves, so they open the same topic.
class HelpKeys : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application while the parent lives.
    HelpKeys(Platform &platform, QObject *parent);

    // The context for F1 pressed in this widget.
    static int ContextAt(const QObject *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Platform &m_platform;
};
