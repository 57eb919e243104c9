#pragma once

#include <QDialog>

// The base of the program's dialogs: fixed in the size its layout asks for,
// without minimise or maximise buttons, transient for its parent (the main
// window) and centred on the screen when it first shows. On a screen too
// small for it, it takes the screen's room and its body scrolls (see
// screenfit.h). It opens with its focus shown. Modal unless made modeless,
// as Replace is.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    enum class Modality { Modal, Modeless };

    explicit CentredDialog(QWidget *parent = nullptr, Modality modality = Modality::Modal);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

    // Whether the place, in the dialog's coordinates, shows no control: the
    // dialog's own background, or that of its body where the body scrolls.
    bool IsBackground(const QPoint &place) const;

private:
    bool m_sized = false;
    bool m_placed = false;
};
