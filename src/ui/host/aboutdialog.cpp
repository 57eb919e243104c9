/*
 * Stacks a picture, a credits text and an OK button in one column and runs the result as a modal
 * dialog.
 */
#include "ui/host/aboutdialog.h"

#include "ui/host/programicon.h"
#include "ui/kit/formkit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("AboutFrm"));
    setWindowTitle(QStringLiteral("About Tessaly..."));

    QLabel *picture = MakeLabel("ProductPicture", QString(), this);
    // The pixmap is made for the screen's pixel density: at a ratio of 2, a 64 by 64 picture can
    // use 128 by 128 device pixels.
    picture->setPixmap(ProgramIcon().pixmap(ProgramPictureSize, devicePixelRatioF()));
    QLabel *credits =
        MakeLabel("Credits",
                  QStringLiteral("Tessaly 97\nAn editor for hand-written HTML pages.\n"
                                 "Free software under the GNU GPL, version 3 or later."),
                  this);
    credits->setAlignment(Qt::AlignCenter);
    QPushButton *ok = MakeButton("OKButton", QStringLiteral("&OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addWidget(credits);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

void ShowAbout(QWidget *parent)
{
    // exec() returns only when the box is closed, so the dialog can live on the stack.
    AboutDialog about(parent);
    about.exec();
}
