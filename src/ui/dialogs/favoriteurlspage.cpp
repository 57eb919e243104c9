/*
 * Shows a list of addresses and lets the user overwrite or add one at a time from a text box. The
 * list widget itself holds the data: each edit copies its texts into a QStringList, changes that
 * copy and refills the widget from it. The caller supplies the addresses with SetUrls() and
 * collects the result with Urls(), so edits stay on the page until then.
 */
#include "ui/dialogs/favoriteurlspage.h"

#include "settings/favoriteurls.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FavoriteUrlsPage::FavoriteUrlsPage(QWidget *parent) : OptionsPage(parent)
{
    UrlList =
        AccessiblyNamed(Named(new QListWidget(this), "List1"), QStringLiteral("Favorite URLs"));
    Explanation = MakeLabel(
        "Label15",
        QStringLiteral("Select a URL or empty space above, type a new URL in the text box below "
                       "and click the 'Replace/Insert URL' button.  Click OK when finished."),
        this);
    Explanation->setWordWrap(true);
    NewUrlBox = AccessiblyNamed(MakeTextBox("Text12", this), QStringLiteral("New URL"));
    ReplaceButton = MakeButton("Command13", QStringLiteral("&Replace/Insert URL"), this);
    m_buttons = MakePageButtons({"Command14", "Command15", nullptr});

    auto *entry = new QHBoxLayout;
    entry->addWidget(NewUrlBox, 1);
    entry->addWidget(ReplaceButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(UrlList, 1);
    layout->addWidget(Explanation);
    layout->addLayout(entry);
    layout->addLayout(MakeButtonRow(m_buttons));

    connect(ReplaceButton, &QPushButton::clicked, this, &FavoriteUrlsPage::ReplaceOrInsert);
}

QStringList FavoriteUrlsPage::Urls() const
{
    QStringList urls;
    for (int row = 0; row < UrlList->count(); ++row)
        urls.append(UrlList->item(row)->text());
    return urls;
}

void FavoriteUrlsPage::SetUrls(const QStringList &urls)
{
    UrlList->clear();
    UrlList->addItems(urls);
}

// The typed address takes the selected entry's place, or joins the end of
// a list with room; the box is emptied either way.
void FavoriteUrlsPage::ReplaceOrInsert()
{
    const QList<QListWidgetItem *> selected = UrlList->selectedItems();
    // A row of -1 tells ReplaceOrInsertUrl that nothing is selected. The row is worked out before
    // SetUrls(), which clears the list and so deletes the items that `selected` points to.
    const int row = selected.isEmpty() ? -1 : UrlList->row(selected.constFirst());
    QStringList urls = Urls();
    ReplaceOrInsertUrl(urls, row, NewUrlBox->text());
    // Refilling the list drops the selection, so another click on the button passes -1 until the
    // user selects a row again.
    SetUrls(urls);
    NewUrlBox->clear();
}
