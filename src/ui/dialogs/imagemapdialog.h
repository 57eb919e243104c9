#pragma once

#include "dialogs/imagemap.h"
#include "ui/kit/centreddialog.h"

#include <array>

class Editor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppContext;

// "UseMap - Client Side ImageMap": a client-side MAP built area by area.
// Each Insert writes one AREA line in place of the selection, the first
// one after the MAP start tag; Done writes the end tag and closes, Cancel
// closes without it. The coordinate fields show only once a shape is
// picked, with the captions of that shape.
class ImageMapDialog : public CentredDialog {
    Q_OBJECT
public:
    ImageMapDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // Circle, rectangle, polygon: in the order of MapShapes().

    ImageMapFields Fields() const;
    void SetFields(const ImageMapFields &fields);

private:
    QGroupBox *BuildShapeFrame();
    QLayout *BuildCoordinateFields();
    QLayout *BuildLinkFields();
    void ChooseShape(int shape);
    void Insert();
    void Finish();

    AppContext &m_context;
    Editor *m_editor;
    // The shape picked in this opening; empty until one is.
    QString m_shape;
    // The MAP start tag was written in this opening.
    bool m_mapOpened = false;

    QLineEdit *MapNameBox;
    QLabel *Hint;
    QGroupBox *ShapeFrame;
    QComboBox *AddressBox;
    QLineEdit *TargetFrameBox;
    QPushButton *InsertButton;
    QPushButton *DoneButton;
    QPushButton *CancelButton;

    std::array<QRadioButton *, 3> ShapeButtons;
    std::array<QLabel *, MapCoordinateFields> CoordinateCaptions;
    std::array<QLineEdit *, MapCoordinateFields> CoordinateBoxes;
};

// The "&UseMap - Client Side ImageMap" command: shows the dialog modally.
void ShowImageMap(AppContext &context, Editor *activeEditor, QWidget *parent);
