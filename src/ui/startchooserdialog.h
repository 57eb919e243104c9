#pragma once

#include "ui/centreddialog.h"

class QPushButton;

// "Starting your document": a new page or an existing one. It has no
// Cancel; closing it by its frame counts as opening an existing document.
class StartChooserDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit StartChooserDialog(QWidget *parent = nullptr);

    // True after "Start a New HTML Document?".
    bool NewDocumentChosen() const { return m_newChosen; }

    QPushButton *NewButton;
    QPushButton *OpenButton;

private:
    bool m_newChosen = false;
};
