#include "ui/helpviewer.h"

#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "ui/formkit.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Tessaly Help"));
    Browser = Named(new QTextBrowser(this), "HelpText");
    Browser->setOpenExternalLinks(false);
    ContentsButton = MakeButton("ContentsButton", QStringLiteral("C&ontents"), this);
    BackButton = MakeButton("BackButton", QStringLiteral("&Back"), this);
    CloseButton = MakeButton("CloseButton", QStringLiteral("C&lose"), this);
    BackButton->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);
    resize(760, 640);

    connect(ContentsButton, &QPushButton::clicked, this,
            [this] { ShowContext(m_helpFile, HelpContents); });
    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::ShowContext(const QString &helpFile, int context)
{
    m_helpFile = helpFile;
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(HelpAnchor(context));
    Browser->setSource(url, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    Browser->setFocus();
}
