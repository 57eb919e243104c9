#pragma once

#include "settings/toolboxpage.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The Toolbox page of the preferences dialog: the captions and inserted
// texts of the Custom palette's five buttons.
class ToolboxPage : public QWidget {
    Q_OBJECT
public:
    explicit ToolboxPage(QWidget *parent);

    QLabel *Explanation;
    std::array<QLineEdit *, 5> CaptionBoxes{};
    std::array<QLineEdit *, 5> InsertedTextBoxes{};
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    ToolboxPageFields Fields() const;
    void SetFields(const ToolboxPageFields &fields);
};
