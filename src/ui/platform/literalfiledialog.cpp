#include "ui/platform/literalfiledialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
bool HasQuotes(const QString &typed)
{
    return typed.contains(QLatin1Char('"'));
}
} // namespace

LiteralFileDialog::LiteralFileDialog(QWidget *parent, const QString &caption, const QString &folder)
    : QFileDialog(parent, caption, folder)
{
}

QString LiteralFileDialog::ChosenFile() const
{
    if (!m_typedChoice.isEmpty())
        return m_typedChoice;
    if (result() != Accepted)
        return {};
    return selectedFiles().value(0);
}

void LiteralFileDialog::accept()
{
    if (TypedNameHasQuotes())
        AcceptTypedName();
    else
        QFileDialog::accept();
}

// The widget dialog builds its controls when it first shows.
void LiteralFileDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    if (m_tookOver || !NameBox() || !AcceptButton())
        return;
    m_tookOver = true;
    TakeOverNameBox();
    AcceptButton()->installEventFilter(this);
}

// Qt's completion selects in the list every file it reads between quotes,
// and a file picked there then fills the box with its own name and those
// files' names. It runs here only for names without quotes, before Qt
// judges the accept button by the selection.
void LiteralFileDialog::TakeOverNameBox()
{
    QLineEdit *box = NameBox();
    m_qtCompletes =
        disconnect(box, SIGNAL(textChanged(QString)), this, SLOT(_q_autoCompleteFileName(QString)));
    const bool qtJudges =
        disconnect(box, SIGNAL(textChanged(QString)), this, SLOT(_q_updateOkButton()));
    connect(box, &QLineEdit::textChanged, this, &LiteralFileDialog::FollowTypedName);
    if (qtJudges)
        connect(box, SIGNAL(textChanged(QString)), this, SLOT(_q_updateOkButton()));
}

void LiteralFileDialog::FollowTypedName(const QString &typed)
{
    if (HasQuotes(typed))
        SelectTypedFileOnly();
    else if (m_qtCompletes)
        QMetaObject::invokeMethod(this, "_q_autoCompleteFileName", Q_ARG(QString, typed));
}

void LiteralFileDialog::SelectTypedFileOnly()
{
    auto *files = findChild<QFileSystemModel *>(QStringLiteral("qt_filesystem_model"));
    auto *view = findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!files || !view || view->model() != files)
        return;
    const QModelIndex typed = files->index(TypedPath());
    if (typed.isValid() && typed.parent() == view->rootIndex())
        view->selectionModel()->select(typed, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    else
        view->selectionModel()->clearSelection();
}

// Qt judges the button by the names it reads between the quotes; a name
// with quotes is judged when it is accepted.
bool LiteralFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == AcceptButton() && event->type() == QEvent::EnabledChange)
        KeepAcceptButtonForQuotes();
    return QFileDialog::eventFilter(watched, event);
}

void LiteralFileDialog::KeepAcceptButtonForQuotes()
{
    QPushButton *button = AcceptButton();
    if (button && !button->isEnabled() && TypedNameHasQuotes())
        button->setEnabled(true);
}

QLineEdit *LiteralFileDialog::NameBox() const
{
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QPushButton *LiteralFileDialog::AcceptButton() const
{
    const auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!buttons)
        return nullptr;
    return buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save
                                                      : QDialogButtonBox::Open);
}

bool LiteralFileDialog::TypedNameHasQuotes() const
{
    const QLineEdit *box = NameBox();
    return box && box->isVisible() && HasQuotes(box->text());
}

// "~" stands for the home folder, as in a name typed without quotes.
QString LiteralFileDialog::TypedPath() const
{
    const QString typed = NameBox()->text();
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        return QDir::homePath() + typed.mid(1);
    return directory().absoluteFilePath(typed);
}

// What Qt does with one typed name: a folder is entered, Open wants a file
// that is there, Save asks before replacing one unless told not to.
void LiteralFileDialog::AcceptTypedName()
{
    const QFileInfo file(TypedPath());
    if (file.isDir()) {
        setDirectory(file.absoluteFilePath());
        NameBox()->clear();
        return;
    }
    if (fileMode() == ExistingFile && !file.exists()) {
        QMessageBox::warning(this, windowTitle(),
                             QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                             "correct file name was given.")
                                 .arg(file.fileName()));
        return;
    }
    if (acceptMode() == AcceptSave && file.exists() && !MayReplace(file))
        return;
    m_typedChoice = QDir::cleanPath(file.absoluteFilePath());
    QDialog::accept();
}

bool LiteralFileDialog::MayReplace(const QFileInfo &file)
{
    if (testOption(DontConfirmOverwrite))
        return true;
    return QMessageBox::warning(this, windowTitle(),
                                QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                    .arg(file.fileName()),
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}
