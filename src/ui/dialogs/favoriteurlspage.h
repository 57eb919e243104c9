#pragma once

#include "ui/dialogs/optionspage.h"
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The Favorite URLs page of the preferences dialog: the fifteen favourite
// addresses, each replaced in turn by the address typed below the list.
class FavoriteUrlsPage : public OptionsPage {
    Q_OBJECT
public:
    explicit FavoriteUrlsPage(QWidget *parent);

    // The list's entries in order.
    QStringList Urls() const;
    void SetUrls(const QStringList &urls);

private:
    void ReplaceOrInsert();

    QListWidget *UrlList;
    QLabel *Explanation;
    QLineEdit *NewUrlBox;
    QPushButton *ReplaceButton;
    DialogButtons m_buttons;
};
