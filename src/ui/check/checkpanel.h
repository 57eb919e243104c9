#pragma once

#include "check/pagecheck.h"
#include "check/textplaces.h"

#include <QWidget>

class Platform;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The panel below the documents that lists a page check's messages. The
// list takes the keyboard: Up and Down move, Enter or a double-click asks
// to go to the message's place, Esc closes the panel, Ctrl+C copies the
// selected lines (Ctrl+A selects them all).
class CheckPanel : public QWidget {
    Q_OBJECT
public:
    CheckPanel(Platform &platform, QWidget *parent = nullptr);

    // While a check of the page runs. A new check of the same page that
    // lists as many lines keeps the current row.
    void ShowChecking(const QString &pageName);
    void ShowReport(const QString &pageName, const PageCheckReport &report);
    // The page's text has changed since the check listed here.
    void MarkTextChanged();
    // The lines of the selected messages, one per line.
    QString SelectedText() const;

    QListWidget *MessageList() const { return m_list; }

signals:
    void placeChosen(TextPlace place);
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowTitle();
    void ChooseItem(QListWidgetItem *item);

    Platform &m_platform;
    QLabel *m_title;
    QListWidget *m_list;
    // The lines of the list before the check now running, and the row that
    // was current.
    struct Listing {
        int Lines = -1;
        int Row = 0;
    };
    QString m_pageName;
    Listing m_previous;
    QString m_heading;
    bool m_textChanged = false;
};
