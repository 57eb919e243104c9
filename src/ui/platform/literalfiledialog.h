#pragma once

#include <QFileDialog>

class QFileInfo;
class QLineEdit;
class QPushButton;

// A file dialog that reads its name box as one file name. Qt's own widget
// dialog takes double quotes there as marks around several names
// ("a" "b"), while a Linux file name may hold them: a name typed with
// quotes is taken here as it stands, relative to the folder shown unless
// it is absolute. A platform's native dialog, which has no such box, is
// left as it is.
class LiteralFileDialog : public QFileDialog {
    Q_OBJECT
public:
    LiteralFileDialog(QWidget *parent, const QString &caption, const QString &folder);

    // The full path of the file accepted; empty while none is.
    QString ChosenFile() const;

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *NameBox() const;
    QPushButton *AcceptButton() const;
    void TakeOverNameBox();
    void FollowTypedName(const QString &typed);
    void SelectTypedFileOnly();
    void KeepAcceptButtonForQuotes();
    bool TypedNameHasQuotes() const;
    QString TypedPath() const;
    void AcceptTypedName();
    bool MayReplace(const QFileInfo &file);

    QString m_typedChoice;
    bool m_tookOver = false;
    bool m_qtCompletes = false;
};
