#include "ui/files/filebrowserpane.h"

#include "core/editor.h"
#include "core/filedrop.h"
#include "core/platform.h"
#include "core/statuspanels.h"
#include "files/documentfiles.h"
#include "gui/twips.h"
#include "program/contextfiles.h"
#include "shell/filebrowser.h"
#include "ui/files/drivelist.h"
#include "ui/files/filelist.h"
#include "ui/files/folderlist.h"
#include "ui/host/documentwindow.h"
#include "ui/host/filedroptarget.h"
#include "ui/host/windowhost.h"
#include "ui/kit/formkit.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Places in twips, from the top of the pane. The file list ends 15 twips
// above the button, which stands 450 twips above the pane's bottom.
constexpr int PaneWidth = 2025;
constexpr int Gap = 15;
constexpr int FolderListBottom = 1995;
constexpr int FileListTop = FolderListBottom + Gap;
constexpr int FileListHeightLess = 2475;
constexpr int ButtonTopLess = 450;
constexpr int ButtonHeight = 405;
} // namespace

FileBrowserPane::FileBrowserPane(AppContext &context, WindowHost &host, QWidget *parent)
    : QWidget(parent), m_context(context), m_host(host)
{
    setObjectName(QStringLiteral("FileBrowserPane"));
    setFixedWidth(TwipsToPixelsX(PaneWidth));
    Drives = Named(new DriveList(this), "Drive1");
    Folders = Named(new FolderList(this), "Dir1");
    Files = Named(new FileList(this), "File1");
    OpenWebPageButton = MakeButton("Command4", QStringLiteral("&Open Web Page"), this);
    DragToken = MakeLabel("Label1", QString(), this);
    DragToken->hide();
    // Small pictures, so the narrow folder list shows more than a few rows.
    Folders->setIconSize(QSize(16, 16));
    Files->SetPattern(FileBrowserPattern);
    Files->viewport()->setMouseTracking(true);
    Files->viewport()->installEventFilter(this);
    KeepAccessKeyInPane();

    connect(Drives, &DriveList::driveChanged, this, &FileBrowserPane::ChangeDrive);
    connect(Folders, &FolderList::pathChanged, this, &FileBrowserPane::ShowFolderFiles);
    ReportRefusedFolders(*Folders, m_context.Os);
    connect(Files, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { ActivateFile(item->text()); });
    connect(OpenWebPageButton, &QPushButton::clicked, this, &FileBrowserPane::OpenWebPage);
    host.AddDocumentWindowHook(
        [&host](DocumentWindow &window) { AcceptBrowserFileDrops(window, host); });
}

void FileBrowserPane::ShowFolder(const QString &folder)
{
    if (!Folders->SetPath(folder))
        return;
    Drives->SetDrive(Folders->Path());
    ShowFolderFiles();
}

void FileBrowserPane::ChangeDrive(const QString &root)
{
    if (Folders->SetPath(root)) {
        ShowFolderFiles();
        return;
    }
    m_context.Os.Beep();
    m_context.Os.ShowMessage(DriveFailureMessage(DriveFailureOf(root)));
    Drives->SetDrive(Folders->Path());
}

void FileBrowserPane::ShowFolderFiles()
{
    Files->SetPattern(FileBrowserPattern);
    Files->SetPath(Folders->Path());
}

QString FileBrowserPane::PathOf(const QString &fileName) const
{
    return FileBrowserPath(Folders->Path(), fileName);
}

QString FileBrowserPane::SelectedFileName() const
{
    const QStringList selected = Files->SelectedNames();
    return selected.isEmpty() ? QString() : selected.first();
}

void FileBrowserPane::ActivateFile(const QString &fileName)
{
    switch (DoubleClickAction(fileName)) {
    case FileBrowserAction::OpenPage: OpenPage(fileName); return;
    case FileBrowserAction::InsertImage: InsertImage(fileName); break;
    case FileBrowserAction::None: break;
    }
    m_host.FocusActiveEditor();
}

void FileBrowserPane::OpenWebPage()
{
    const QString fileName = SelectedFileName();
    if (!fileName.isEmpty() && OpensAsWebPage(fileName))
        OpenPage(fileName);
    else
        m_host.FocusActiveEditor();
}

// The page opens as a document and joins the recent files; the keyboard
// goes to the new document.
void FileBrowserPane::OpenPage(const QString &fileName)
{
    DocumentFiles files(FileServicesOf(m_context), m_host);
    const QString path = PathOf(fileName);
    files.OpenDocumentFile(path);
    files.AddRecentFile(path);
    m_host.FocusActiveEditor();
}

void FileBrowserPane::InsertImage(const QString &fileName)
{
    if (Editor *editor = m_host.ActiveEditor())
        editor->SetSelText(ImageTagFor(fileName));
}

void FileBrowserPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOutControls();
}

// The drive and folder lists keep their places at the top; the file list
// and the button follow the pane's height.
void FileBrowserPane::LayOutControls()
{
    const int paneWidth = width();
    const int paneHeight = height();
    const int gap = TwipsToPixelsY(Gap);
    const int driveHeight = Drives->sizeHint().height();
    Drives->setGeometry(0, 0, paneWidth, driveHeight);
    const int folderTop = driveHeight + gap;
    Folders->setGeometry(0, folderTop, paneWidth, TwipsToPixelsY(FolderListBottom) - folderTop);
    Files->setGeometry(0, TwipsToPixelsY(FileListTop), paneWidth,
                       qMax(0, paneHeight - TwipsToPixelsY(FileListHeightLess)));
    OpenWebPageButton->setGeometry(0, paneHeight - TwipsToPixelsY(ButtonTopLess), paneWidth,
                                   TwipsToPixelsY(ButtonHeight));
}

// The button's access key is also the Options menu's. The menu keeps it
// everywhere else; while the keyboard is in the pane it presses the button.
void FileBrowserPane::KeepAccessKeyInPane()
{
    m_accessKey = QKeySequence::mnemonic(OpenWebPageButton->text());
    OpenWebPageButton->setShortcut(QKeySequence());
    for (QWidget *control :
         {static_cast<QWidget *>(Drives), static_cast<QWidget *>(Folders),
          static_cast<QWidget *>(Files), static_cast<QWidget *>(OpenWebPageButton)})
        control->installEventFilter(this);
}

bool FileBrowserPane::PressOnAccessKey(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (QKeySequence(key->keyCombination()) != m_accessKey)
        return false;
    key->accept();
    if (event->type() == QEvent::KeyPress)
        OpenWebPageButton->click();
    return true;
}

bool FileBrowserPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Files->viewport() && PressOnAccessKey(event))
        return true;
    if (watched == Files->viewport() && FollowFileListMouse(event))
        return true;
    if (watched == Files && ActivateOnEnter(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Over the file list the hint tells what can be done with a file; a press
// picks the file up and moving it far enough starts the drag.
bool FileBrowserPane::FollowFileListMouse(QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        m_context.Panels.SetPanelText(StatusPanel::Panel3D2, FileListHint);
        return false;
    }
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton))
        m_context.Panels.SetPanelText(StatusPanel::Panel3D2, FileListHint);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_pressPosition = mouse->position().toPoint();
        const QListWidgetItem *item = Files->itemAt(m_pressPosition);
        m_pressedFile = item ? item->text() : QString();
        return false;
    }
    if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) &&
        !m_pressedFile.isEmpty() &&
        (mouse->position().toPoint() - m_pressPosition).manhattanLength() >=
            QApplication::startDragDistance()) {
        const QString fileName = m_pressedFile;
        m_pressedFile.clear();
        StartDrag(fileName);
        return true;
    }
    return false;
}

// Enter on a file does what a double-click does, so the keyboard alone
// reaches every action of the list.
bool FileBrowserPane::ActivateOnEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (const QListWidgetItem *item = Files->currentItem())
        ActivateFile(item->text());
    return true;
}

// The token, showing the file's name, hangs centred on the mouse pointer.
void FileBrowserPane::StartDrag(const QString &fileName)
{
    DragToken->setText(fileName);
    DragToken->adjustSize();
    auto *drag = new QDrag(this);
    drag->setMimeData(BrowserFileMimeData(fileName));
    drag->setPixmap(DragToken->grab());
    drag->setHotSpot(DragToken->rect().center());
    drag->exec(Qt::CopyAction);
}
