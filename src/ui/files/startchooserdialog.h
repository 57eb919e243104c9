#pragma once

#include "ui/kit/centreddialog.h"

class QPushButton;

// What the start chooser chose.
enum class StartChoice { NewDocument, ExistingDocument };

// "Starting your document": a new page or an existing one. It has no
// Cancel; closing it by its frame counts as opening an existing document.
class StartChooserDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit StartChooserDialog(QWidget *parent = nullptr);

    StartChoice Choice() const { return m_choice; }

private:
    StartChoice m_choice = StartChoice::ExistingDocument;

    QPushButton *NewButton;
    QPushButton *OpenButton;
};

// Shows the start chooser modally and tells what was chosen.
StartChoice ShowStartChooser(QWidget *parent);
