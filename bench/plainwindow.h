// A main window built with plain Qt that holds what the program's window
// shows at start-up: the document menus, the palette band's two rows and
// first page with their pictures, the tab strip, a maximised document
// window with an edit control holding the start page, the file pane and
// the status panels. None of the program's own logic runs: it is the
// reference for how much of start-up is the program's and how much is Qt
// building and painting those widgets.
#pragma once

#include "gui/twips.h"
#include "menus/menutree.h"
#include "shell/palettebuttons.h"
#include "ui/host/menubuilder.h"
#include "ui/palette/svgicon.h"

#include <Qsci/qsciscintilla.h>

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace benchscreen {

// The pictures of the band's rows and first page, drawn before any timing:
// the plain window gets them for nothing.
inline const std::vector<QPixmap> &ShownPalettePictures()
{
    static const std::vector<QPixmap> pictures = [] {
        std::vector<QPixmap> drawn;
        for (int index = 0; index < int(PaletteButtons().size()); ++index) {
            const PaletteButton &row = PaletteButtons()[index];
            const QSize size = TwipsToPixels(PaletteButtonRect(index)).size() - QSize(6, 6);
            const QString resource = QStringLiteral(":/palette/%1.svg").arg(row.Picture);
            drawn.push_back(*row.Picture ? SvgIcon(resource, size).pixmap(size) : QPixmap());
        }
        return drawn;
    }();
    return pictures;
}

inline QWidget *PlainPaletteBand()
{
    auto *band = new QWidget;
    band->setFixedHeight(TwipsToPixelsY(PaletteBandHeight));
    auto *tabs = new QTabBar(band);
    for (const char *caption : {"Character", "Paragraph", "Tables", "Forms", "Lists", "Custom"})
        tabs->addTab(QLatin1String(caption));
    tabs->move(TwipsToPixels(TabStripRect).topLeft());
    auto *page = new QWidget(band);
    page->setGeometry(TwipsToPixels(TabStripRect).adjusted(0, tabs->sizeHint().height(), 0, 0));
    for (int index = 0; index < int(PaletteButtons().size()); ++index) {
        const PaletteButton &row = PaletteButtons()[index];
        const int onPage = PalettePageOf(row.Group);
        if (onPage > 0)
            continue;
        auto *button = new QToolButton(onPage < 0 ? band : page);
        button->setGeometry(TwipsToPixels(PaletteButtonRect(index)));
        if (*row.Picture) {
            button->setIcon(QIcon(ShownPalettePictures()[index]));
            button->setIconSize(button->size() - QSize(6, 6));
        } else {
            button->setText(QLatin1String(row.Caption));
        }
    }
    return band;
}

// The pane lists the current folder, as the program's lists the working
// folder: its volume, its folders and its pages and pictures.
inline QWidget *PlainFilePane()
{
    auto *pane = new QWidget;
    pane->setFixedWidth(TwipsToPixelsX(2025));
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    const QDir folder = QDir::current();
    auto *drives = new QComboBox;
    drives->addItem(QStorageInfo(folder.path()).rootPath());
    column->addWidget(drives);
    auto *folders = new QListWidget;
    static const QIcon folderIcon = folders->style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        new QListWidgetItem(folderIcon, name, folders);
    column->addWidget(folders);
    auto *files = new QListWidget;
    files->addItems(folder.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html"),
                                      QStringLiteral("*.gif"), QStringLiteral("*.jpg")},
                                     QDir::Files, QDir::Name | QDir::IgnoreCase));
    column->addWidget(files, 1);
    column->addWidget(new QPushButton(QStringLiteral("&Open Web Page")));
    return pane;
}

inline QWidget *PlainStatusPanels()
{
    auto *panels = new QWidget;
    auto *row = new QHBoxLayout(panels);
    row->setContentsMargins(2, 2, 2, 2);
    for (const char *text : {"Latin-1", "", "208 bytes", "Pos: 186", "11:35 AM"}) {
        auto *panel = new QLabel(QLatin1String(text));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        row->addWidget(panel);
    }
    return panels;
}

// The window, shown and painted, with the page in its document window.
inline QMainWindow *PlainProgramWindow(const QByteArray &page)
{
    auto *window = new QMainWindow;
    auto *menus = new QWidget(window);
    menus->hide();
    for (QMenu *menu : BuildMenus(DocumentMenuTree(), menus))
        window->menuBar()->addMenu(menu);
    auto *frame = new QWidget;
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PlainPaletteBand());
    auto *middle = new QHBoxLayout;
    auto *area = new QMdiArea;
    middle->addWidget(area, 1);
    middle->addWidget(PlainFilePane());
    column->addLayout(middle, 1);
    column->addWidget(PlainStatusPanels());
    window->setCentralWidget(frame);
    auto *control = new QsciScintilla;
    control->setWrapMode(QsciScintilla::WrapWord);
    control->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t(page.size()),
                           page.constData());
    QMdiSubWindow *document = area->addSubWindow(control);
    document->setWindowTitle(QStringLiteral("Untitled:1"));
    document->showMaximized();
    return window;
}

} // namespace benchscreen
