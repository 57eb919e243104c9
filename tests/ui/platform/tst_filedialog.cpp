/*
 * Runs QtPlatform::ShowFileDialog on a temporary folder and checks which path comes back, above
 * all for names that hold double quotes. A test creates the files it needs, then hands Show a
 * callback that works the open dialog with keys and clicks; Show returns once the dialog is
 * closed, and the test compares the result. Message boxes get a watch of their own inside that
 * callback. The folder serves the whole run and is emptied before a test or data row starts.
 */
#include "support/modaldialogs.h"
#include "ui/platform/qtplatform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The file dialog of the real program, driven through its name box: what
// is typed there is one file name, double quotes and all.
class tst_FileDialog : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so its path never changes during the run. The _data
    // functions rely on that: they run before init() and already build absolute names with Path().
    QTemporaryDir m_dir;

    QString Path(const QString &name) const { return m_dir.filePath(name); }
    void MakeFile(const QString &name) const;
    FileDialogResult Show(FileDialogMode mode, const std::function<void(QFileDialog *)> &answer,
                          int flags = 0);

private slots:
    void init();
    void typedNameIsTakenLiterally_data();
    void typedNameIsTakenLiterally();
    void pickedFileIsTaken_data();
    void pickedFileIsTaken();
    void quotedNameOfMissingFileIsNotOpened();
    void quotedNameOfFolderEntersIt();
    void quotedNameOfExistingFileAsksBeforeReplacing_data();
    void quotedNameOfExistingFileAsksBeforeReplacing();
};

namespace {
QLineEdit *NameBox(QFileDialog *dialog)
{
    // An object name inside Qt's own widget dialog, as are the view names below. A native system
    // dialog has no such child, and findChild then returns null.
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Types the name as a user does, key by key, and presses Enter.
void TypeAndEnter(QFileDialog *dialog, const QString &typed)
{
    QLineEdit *box = NameBox(dialog);
    // A failed check returns from this helper alone: the callback goes on, Show closes the dialog,
    // and the failure stays recorded.
    QVERIFY(box);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, typed);
    // The name box's completer may list matches once the folder is read,
    // and Enter then takes the match instead of the name; the name is what
    // these tests press Enter on.
    if (QCompleter *completer = box->completer())
        completer->popup()->hide();
    QTest::keyClick(box, Qt::Key_Return);
}

// The view of the folder's files that the dialog shows: a list, or a
// table in its detail view.
QAbstractItemView *FilesView(QFileDialog *dialog)
{
    return dialog->findChild<QAbstractItemView *>(dialog->viewMode() == QFileDialog::Detail
                                                      ? QStringLiteral("treeView")
                                                      : QStringLiteral("listView"));
}

// The view's entry of that name, once the folder is read.
QModelIndex EntryNamed(QAbstractItemView *list, const QString &name)
{
    // Column 0 carries the file name. The compare is exact, and an invalid index means that the
    // entry is missing or not read yet.
    const QModelIndex folder = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(folder); ++row) {
        const QModelIndex entry = list->model()->index(row, 0, folder);
        if (entry.data().toString() == name)
            return entry;
    }
    return {};
}

// Clicks the file in the list; the name box then shows its name.
void PickInList(QFileDialog *dialog, const QString &name)
{
    QAbstractItemView *list = FilesView(dialog);
    QVERIFY(list);
    // The dialog's model reads the folder in the background, so the entry is polled for. It is
    // looked up again for the click, since a model index is not meant to be kept while the model
    // may change.
    QTRY_VERIFY(EntryNamed(list, name).isValid());
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(EntryNamed(list, name)).center());
    QCOMPARE(NameBox(dialog)->text(), name);
}

FileDialogMode ModeOf(bool save)
{
    return save ? FileDialogMode::Save : FileDialogMode::Open;
}
} // namespace

void tst_FileDialog::MakeFile(const QString &name) const
{
    // The destructor closes the file, so it is complete before a dialog opens. Double quotes in
    // the name need a file system that allows them, which Windows does not.
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<P>");
}

// Shows the dialog on the test folder; `answer` drives it, and a dialog
// still open afterwards is cancelled so that the test goes on.
FileDialogResult tst_FileDialog::Show(FileDialogMode mode,
                                      const std::function<void(QFileDialog *)> &answer, int flags)
{
    QtPlatform platform;
    FileDialogSettings settings;
    settings.DialogTitle = QStringLiteral("Save As");
    settings.Filter = QStringLiteral("All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html");
    settings.FilterIndex = 1;
    settings.InitDir = m_dir.path();
    settings.Flags = flags;
    // The watch has to exist before ShowFileDialog, which does not return while the dialog is
    // open. An accepted dialog is hidden by the time `answer` returns, so reject() is for one that
    // stayed open, and the tests then see Cancelled.
    ModalWatch<QFileDialog> watch([&answer](QFileDialog *dialog) {
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    const FileDialogResult result = platform.ShowFileDialog(mode, settings);
    if (!watch.WasShown())
        qWarning("the file dialog did not show");
    return result;
}

void tst_FileDialog::init()
{
    // Folders need their own branch because QFile::remove does not delete them, and
    // quotedNameOfFolderEntersIt leaves one behind. m_dir itself stays.
    for (const QString &name :
         QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY(QFileInfo(Path(name)).isDir() ? QDir(Path(name)).removeRecursively()
                                              : QFile::remove(Path(name)));
}

void tst_FileDialog::typedNameIsTakenLiterally_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // Splitting this text at its quotes would yield b as the file name. Rows that also create a
    // file b let that wrong reading succeed without a message, so the path compare has to catch
    // it.
    const QString quoted = QStringLiteral("a \"b\" c.htm");
    QTest::newRow("save, quotes") << true << QStringList() << quoted << quoted;
    QTest::newRow("save, quotes, the quoted word a file too")
        << true << QStringList{"b"} << quoted << quoted;
    // An absolute name is typed, yet `chosen` stays the bare name: the test adds the folder for
    // FileName and compares FileTitle without it.
    QTest::newRow("save, quotes, absolute") << true << QStringList() << Path(quoted) << quoted;
    QTest::newRow("save, quotes only") << true << QStringList() << "\"x\""
                                       << "\"x\"";
    QTest::newRow("save, plain") << true << QStringList() << "plain.htm"
                                 << "plain.htm";
    QTest::newRow("save, plain, absolute")
        << true << QStringList() << Path("plain.htm") << "plain.htm";
    QTest::newRow("open, quotes") << false << QStringList{quoted, "b"} << quoted << quoted;
    QTest::newRow("open, quotes, absolute")
        << false << QStringList{quoted} << Path(quoted) << quoted;
    QTest::newRow("open, plain") << false << QStringList{"plain.htm"} << "plain.htm"
                                 << "plain.htm";
    QTest::newRow("open, plain, absolute")
        << false << QStringList{"plain.htm"} << Path("plain.htm") << "plain.htm";
}

void tst_FileDialog::typedNameIsTakenLiterally()
{
    QFETCH(bool, save);
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    for (const QString &name : existing)
        MakeFile(name);
    QString said;
    const FileDialogResult result = Show(ModeOf(save), [&](QFileDialog *dialog) {
        // No message is expected, but an unanswered box would hold up the test. The watch closes
        // it and keeps its text, which the first compare below then reports.
        ModalWatch<QMessageBox> noMessage([&said](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        TypeAndEnter(dialog, typed);
    });
    QCOMPARE(said, QString());
    QVERIFY(!result.Cancelled);
    QCOMPARE(result.FileName, Path(chosen));
    QCOMPARE(result.FileTitle, chosen);
}

void tst_FileDialog::pickedFileIsTaken_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");
    QTest::newRow("open, plain") << false << "page.htm";
    QTest::newRow("open, quotes") << false << "my \"best\" page.htm";
    QTest::newRow("save, quotes") << true << "my \"best\" page.htm";
}

// A file picked in the list (the name box then shows its name) is the one
// chosen.
void tst_FileDialog::pickedFileIsTaken()
{
    QFETCH(bool, save);
    QFETCH(QString, name);
    MakeFile(name);
    // The word between the quotes is a file too, so taking it for the picked name would give a
    // wrong path instead of an error.
    MakeFile(QStringLiteral("best"));
    const FileDialogResult result = Show(ModeOf(save), [&name](QFileDialog *dialog) {
        PickInList(dialog, name);
        // Enter goes to the view, not to the name box, so this covers the other way of accepting a
        // file.
        QTest::keyClick(FilesView(dialog), Qt::Key_Return);
    });
    QVERIFY(!result.Cancelled);
    QCOMPARE(result.FileName, Path(name));
}

// Open wants a file that is there: the dialog says so and stays open.
void tst_FileDialog::quotedNameOfMissingFileIsNotOpened()
{
    MakeFile(QStringLiteral("b"));
    bool stayedOpen = false;
    QString said;
    const FileDialogResult result = Show(FileDialogMode::Open, [&](QFileDialog *dialog) {
        ModalWatch<QMessageBox> warning([&said](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        TypeAndEnter(dialog, QStringLiteral("a \"b\" c.htm"));
        QTRY_VERIFY(warning.WasShown());
        // Has to be read inside the callback: Show cancels an open dialog as soon as the callback
        // returns. That cancelling is also what makes result.Cancelled true below.
        stayedOpen = dialog->isVisible();
    });
    QVERIFY(result.Cancelled);
    QVERIFY(stayedOpen);
    QVERIFY(said.contains(QStringLiteral("a \"b\" c.htm")));
}

void tst_FileDialog::quotedNameOfFolderEntersIt()
{
    const QString folder = QStringLiteral("my \"old\" pages");
    QVERIFY(QDir(m_dir.path()).mkdir(folder));
    const FileDialogResult result = Show(FileDialogMode::Save, [&](QFileDialog *dialog) {
        TypeAndEnter(dialog, folder);
        QCOMPARE(QDir::cleanPath(dialog->directory().absolutePath()), Path(folder));
        QVERIFY(dialog->isVisible());
        // The second name is bare and must resolve against the folder just entered, not against
        // the one the dialog started in.
        TypeAndEnter(dialog, QStringLiteral("new.htm"));
    });
    QCOMPARE(result.FileName, Path(folder + QStringLiteral("/new.htm")));
}

void tst_FileDialog::quotedNameOfExistingFileAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("replace") << int(QMessageBox::Yes) << true;
    QTest::newRow("keep") << int(QMessageBox::No) << false;
}

void tst_FileDialog::quotedNameOfExistingFileAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    const QString name = QStringLiteral("a \"b\" c.htm");
    MakeFile(name);
    bool asked = false;
    const FileDialogResult result = Show(
        FileDialogMode::Save,
        [&](QFileDialog *dialog) {
            ModalWatch<QMessageBox> question([&](QMessageBox *box) {
                asked = true;
                // The question must offer both Yes and No, as button() returns null for a button
                // the box lacks.
                box->button(QMessageBox::StandardButton(answer))->click();
            });
            TypeAndEnter(dialog, name);
            QTRY_VERIFY(question.WasShown());
        },
        FileDialogOverwritePrompt);
    QVERIFY(asked);
    // After No there is no chosen file: if the dialog is still open, Show cancels it, so Cancelled
    // is the opposite of `chosen` in both rows.
    QCOMPARE(!result.Cancelled, chosen);
    if (chosen)
        QCOMPARE(result.FileName, Path(name));
}

QTEST_MAIN(tst_FileDialog)
#include "tst_filedialog.moc"
