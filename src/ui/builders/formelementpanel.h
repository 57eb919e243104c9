#pragma once

#include "builders/formfielduse.h"

#include <QWidget>

#include <array>

class Editor;
class FormSampleFrame;
class Platform;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct FormElementFields;

// The element part that the two form dialogs share: the element fields
// with their "Required" and "Optional" marks, the "Preview/Example" frame,
// the insert button and the option entry of a selection list. Each press
// writes its piece at once into the editor.
class FormElementPanel : public QWidget {
    Q_OBJECT
public:
    // The captions that differ between the dialogs: the form text box's
    // and the insert button's.
    FormElementPanel(Platform &platform, Editor *editor, const QString &formTextCaption,
                     const QString &insertCaption, QWidget *parent);

    // "Maxlength:", or for a selection list "Option:".
    // "Checked:", or for a selection list "Selected:".
    // "Src:", or for a selection list the option's "Value:".

    FormElementFields Fields() const;
    void SetFields(const FormElementFields &fields);

    // Shows the fields the type uses, marked, and the type's sample; a
    // selection list starts without option entry.
    void ShowType(const QString &type);
    QString Type() const { return m_type; }
    // Between a selection list's start line and "Done with Select".
    bool InOptionEntry() const { return m_optionEntry; }

signals:
    // "Done with Select" wrote the end of the selection list.
    void selectDone();

private:
    // One field's caption (none for a check box), control and mark.
    struct FieldRow {
        QLabel *Caption;
        QWidget *Control;
        QLabel *Mark;
    };

    // One element control: its field, name and caption (a check box's
    // text), and the member that holds it, a box or a check box.
    struct FieldControl {
        FormField Field;
        const char *Name;
        const char *Caption;
        QLineEdit *FormElementPanel::*Box;
        QCheckBox *FormElementPanel::*Check;
    };
    static const FieldControl FieldControls[];

    QLayout *BuildFields(const QString &formTextCaption);
    void AddControl(QGridLayout *grid, const FieldControl &control);
    QLayout *BuildButtons(const QString &insertCaption);
    void AddRow(QGridLayout *grid, FormField field, QLabel *caption, QWidget *control);
    void ShowField(FormField field, FieldUse use);
    void ShowCaptions();
    void SetOptionEntry(bool on);
    void HideStartFields();
    void FocusFirstField();

    void InsertElement();
    void InsertOption();
    void DoneWithSelect();

    Platform &m_platform;
    Editor *m_editor;
    QString m_type;
    bool m_optionEntry = false;
    std::array<FieldRow, FormFieldCount> m_rows{};

    QLineEdit *FormTextBox;
    QLineEdit *NameBox;
    QLineEdit *ValueBox;
    QLineEdit *SizeBox;
    QLineEdit *MaxLengthBox;
    QCheckBox *CheckedCheck;
    QLineEdit *SourceBox;
    QLineEdit *RowsBox;
    QLineEdit *ColumnsBox;
    QCheckBox *MultipleCheck;
    FormSampleFrame *SampleFrame;
    QPushButton *InsertButton;
    QPushButton *InsertOptionButton;
    QPushButton *DoneWithSelectButton;
};
