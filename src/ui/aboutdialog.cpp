/*
 * Builds a fixed-size box with a picture from the program's resources, centred credits and an OK
 * button that closes it through accept; the constructor does all of it.
 */
#include "ui/aboutdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("AboutFrm"));
    setWindowTitle(QStringLiteral("About Tessaly..."));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProductPicture"));
    picture->setPixmap(QPixmap(QStringLiteral(":/tessaly.png")));
    auto *credits = new QLabel(QStringLiteral("Tessaly 97\nAn editor for hand-written HTML pages.\n"
                                              "Free software under the GNU GPL, version 3 or later."),
                               this);
    credits->setAlignment(Qt::AlignCenter);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addWidget(credits);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The layout holds the dialog at its size hint, so it fits the picture and text and the user
    // can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
