/*
 * Writes a client-side image map into the editor one area at a time while the dialog stays open.
 * Picking a shape button runs ChooseShape, which records the shape's name and relabels the shared
 * coordinate boxes. Insert() sends a snapshot from Fields() to BuildMapArea and writes the result;
 * Finish() writes the end tag and closes. m_mapOpened links successive inserts, telling
 * BuildMapArea whether an area has already been written. Shape numbers index both MapShapes() and
 * ShapeButtons, so the two must keep the same order.
 */
#include "ui/dialogs/imagemapdialog.h"

#include "dialogs/tagoutcome.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/formkit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Used for both the pixmap and the icon size, so the pictures are asked for at the size they were
// drawn.
constexpr int PictureSize = 28;
constexpr int HintWidth = 380;

enum class Outline { Circle, Rectangle, Triangle };

// The picture beside a shape button.
QPixmap ShapePicture(Outline outline)
{
    QPixmap picture(PictureSize, PictureSize);
    // A new pixmap has undefined contents, so it must be filled before anything is painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0, 128, 128));
    // The inset of 3 leaves room for the pen, which is 2 wide and straddles the outline. With a
    // size of 28 the box runs from 3 to 25, 22 each way.
    const QRectF box(3, 3, PictureSize - 6, PictureSize - 6);
    switch (outline) {
    case Outline::Circle: painter.drawEllipse(box); break;
    // Taking 4 off the top and bottom leaves 22 by 14, so the shape reads as a rectangle and not
    // as a square.
    case Outline::Rectangle: painter.drawRect(box.adjusted(0, 4, 0, -4)); break;
    case Outline::Triangle:
        // The corners are the middle of the top edge and the two bottom corners: (14, 3), (25, 25)
        // and (3, 25).
        painter.drawPolygon(
            QPolygonF{{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()});
        break;
    }
    return picture;
}

QRadioButton *MakeShapeButton(const char *name, Outline outline, const QString &shape,
                              QWidget *parent)
{
    // The button has no text, only a picture, so the shape's name goes into the accessible name
    // for screen readers and into the tooltip for everyone else.
    QRadioButton *button = MakeOptionButton(name, QString(), parent);
    button->setIcon(ShapePicture(outline));
    button->setIconSize({PictureSize, PictureSize});
    button->setAccessibleName(shape);
    button->setToolTip(shape);
    return button;
}
} // namespace

ImageMapDialog::ImageMapDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("UseMap"));
    setWindowTitle(QStringLiteral("UseMap - Client Side ImageMap"));
    // Built in the order Tab visits them.
    MapNameBox = MakeTextBox("Text1", this);
    Hint = MakeLabel("Label10",
                     QStringLiteral("Pick the area shape and input the pixel coordinates which "
                                    "bound that area.  The pixel coordinates can be found using "
                                    "a graphics application of your choice."),
                     this);
    Hint->setWordWrap(true);
    Hint->setFixedWidth(HintWidth);

    auto *layout = new QVBoxLayout(this);
    auto *name = new QFormLayout;
    name->addRow(MakeCaption(QStringLiteral("Map Name:"), MapNameBox), MapNameBox);
    layout->addLayout(name);
    layout->addWidget(Hint);
    auto *shape = new QHBoxLayout;
    shape->addWidget(BuildShapeFrame(), 0, Qt::AlignTop);
    shape->addLayout(BuildCoordinateFields());
    layout->addLayout(shape);
    layout->addLayout(BuildLinkFields());

    InsertButton = MakeButton("Command3", QStringLiteral("&Insert"), this);
    DoneButton = MakeButton("Command2", QStringLiteral("&Done"), this);
    CancelButton = MakeButton("Command1", QStringLiteral("&Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {InsertButton, DoneButton, CancelButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(InsertButton, &QPushButton::clicked, this, &ImageMapDialog::Insert);
    connect(DoneButton, &QPushButton::clicked, this, &ImageMapDialog::Finish);
    // Cancel only closes the dialog; areas already inserted stay in the editor.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    MapNameBox->setFocus();
}

QGroupBox *ImageMapDialog::BuildShapeFrame()
{
    ShapeFrame = MakeFrame("SSFrame1", QStringLiteral("Shape"), this);
    const auto &shapes = MapShapes();
    // The position in this list is the shape number passed to ChooseShape, so each button must
    // stand at the index of its entry in MapShapes().
    ShapeButtons = {MakeShapeButton("SSOption1", Outline::Circle, shapes[0].Name, ShapeFrame),
                    MakeShapeButton("SSOption2", Outline::Rectangle, shapes[1].Name, ShapeFrame),
                    MakeShapeButton("SSOption3", Outline::Triangle, shapes[2].Name, ShapeFrame)};
    auto *layout = new QVBoxLayout(ShapeFrame);
    for (int shape = 0; shape < int(ShapeButtons.size()); ++shape) {
        layout->addWidget(ShapeButtons[shape]);
        // Switching shapes fires toggled twice, once for the button going off and once for the one
        // going on. Only the latter may choose, or the old shape could overwrite the new one.
        connect(ShapeButtons[shape], &QRadioButton::toggled, this, [this, shape](bool checked) {
            if (checked)
                ChooseShape(shape);
        });
    }
    return ShapeFrame;
}

QLayout *ImageMapDialog::BuildCoordinateFields()
{
    auto *layout = new QFormLayout;
    for (int field = 0; field < MapCoordinateFields; ++field) {
        // Text1 is already the map name box, so numbering starts at 2: field 0 becomes Text2 with
        // caption Label2, field 1 becomes Text3 with Label3.
        const QByteArray number = QByteArray::number(field + 2);
        CoordinateBoxes[field] = MakeTextBox(("Text" + number).constData(), this);
        // Captions start empty because their wording depends on the shape; ChooseShape fills them
        // in.
        CoordinateCaptions[field] = MakeCaption(QString(), CoordinateBoxes[field]);
        CoordinateCaptions[field]->setObjectName(QLatin1String("Label" + number));
        layout->addRow(CoordinateCaptions[field], CoordinateBoxes[field]);
        for (QWidget *part : {static_cast<QWidget *>(CoordinateCaptions[field]),
                              static_cast<QWidget *>(CoordinateBoxes[field])}) {
            KeepPlaceWhenHidden(part);
            part->hide();
        }
    }
    // Room for the longest caption, which appears only when its shape is picked.
    CoordinateCaptions[0]->setMinimumWidth(CoordinateCaptions[0]->fontMetrics().horizontalAdvance(
                                               QStringLiteral("Second vertex X-coordinate:")) +
                                           8);
    return layout;
}

QLayout *ImageMapDialog::BuildLinkFields()
{
    AddressBox = MakeAddressBox("Combo1", m_context.State.Settings, this);
    TargetFrameBox = MakeTextBox("Text9", this);
    auto *layout = new QFormLayout;
    layout->addRow(MakeCaption(QStringLiteral("Link to URL:"), AddressBox), AddressBox);
    layout->addRow(MakeCaption(QStringLiteral("Target frame:"), TargetFrameBox), TargetFrameBox);
    return layout;
}

ImageMapFields ImageMapDialog::Fields() const
{
    ImageMapFields fields;
    fields.MapName = MapNameBox->text();
    // The shape comes from m_shape, not from the buttons, and is empty until ChooseShape has run.
    fields.Shape = m_shape;
    for (int field = 0; field < MapCoordinateFields; ++field)
        fields.Coordinates[field] = CoordinateBoxes[field]->text();
    fields.Address = AddressBox->currentText();
    fields.TargetFrame = TargetFrameBox->text();
    return fields;
}

// Checking a shape's button fires toggled and so runs ChooseShape, which sets m_shape, the
// captions and the visible boxes. A shape name that matches no entry leaves the current choice as
// it was.
void ImageMapDialog::SetFields(const ImageMapFields &fields)
{
    MapNameBox->setText(fields.MapName);
    const auto &shapes = MapShapes();
    for (size_t shape = 0; shape < shapes.size(); ++shape)
        if (shapes[shape].Name == fields.Shape)
            ShapeButtons[shape]->setChecked(true);
    for (int field = 0; field < MapCoordinateFields; ++field)
        CoordinateBoxes[field]->setText(fields.Coordinates[field]);
    AddressBox->setEditText(fields.Address);
    TargetFrameBox->setText(fields.TargetFrame);
}

// Fits the shared row of boxes to one shape. Only captions and visibility change; text already
// typed in the boxes is kept.
void ImageMapDialog::ChooseShape(int shape)
{
    const MapShape &chosen = MapShapes().at(shape);
    m_shape = chosen.Name;
    for (int field = 0; field < MapCoordinateFields; ++field) {
        // A field is in use while the shape has a label for it. A shape with three labels shows
        // fields 0 to 2 and hides the rest, and the check also keeps the lookup below within the
        // label list.
        const bool used = field < chosen.CoordinateLabels.size();
        SetCaptionText(CoordinateCaptions[field],
                       used ? chosen.CoordinateLabels[field] : QString());
        CoordinateCaptions[field]->setVisible(used);
        CoordinateBoxes[field]->setVisible(used);
    }
}

void ImageMapDialog::Insert()
{
    // The flag is still false for the first area, which is how BuildMapArea can tell that the
    // start tag is due.
    const TagOutcome outcome = BuildMapArea(Fields(), m_mapOpened);
    if (!InsertTagOutcome(m_context.State.Tags, m_context.Os, m_editor, outcome)) {
        // On failure the outcome names the control to correct by its object name, so renaming a
        // control here can break this lookup. The typed values stay, and so does m_mapOpened, so a
        // refused first area is still treated as the first on the next try.
        if (auto *field = findChild<QWidget *>(outcome.FocusField))
            field->setFocus();
        return;
    }
    m_mapOpened = true;
    // Only the coordinates are cleared. Map name, shape, address and target frame carry over to
    // the next area.
    for (QLineEdit *box : CoordinateBoxes)
        box->clear();
    CoordinateBoxes[0]->setFocus();
}

// Writes just the end tag. Coordinates still in the boxes are not turned into an area; only
// Insert() does that.
void ImageMapDialog::Finish()
{
    InsertTagOutcome(m_context.State.Tags, m_context.Os, m_editor, Inserting(MapEndTag));
    accept();
}

void ShowImageMap(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    ImageMapDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
