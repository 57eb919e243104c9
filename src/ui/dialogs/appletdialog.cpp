/*
 * Lets the user compose an APPLET element while a small picture shows how the chosen alignment
 * places it. The constructor builds the input fields, then the preview frame, and only then
 * connects the alignment list to the preview. Both the list and the frame take their alignments
 * from AppletAlignments(), so a row number in the list serves as an index there. Fields() gathers
 * the widgets' texts into an AppletFields, which Outcome() hands to BuildApplet; SetFields() goes
 * the other way.
 */
#include "ui/dialogs/appletdialog.h"

#include "dialogs/applet.h"
#include "ui/dialogs/alignpreview.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// Pixels kept free on each side of the caption, so a box 60 wide leaves 56 for the text.
constexpr int CaptionMargin = 2;

// The alignment preview with the applet's blue box captioned "Applet".
class AppletPreview : public AlignPreview {
public:
    using AlignPreview::AlignPreview;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The base class paints first because the caption goes on top of the box it draws.
        AlignPreview::paintEvent(event);
        const QRect box = ImageBox();
        if (box.isEmpty())
            return;
        QPainter painter(this);
        painter.setFont(FittingFont(box.width() - 2 * CaptionMargin));
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, Caption());
    }

private:
    static QString Caption() { return QStringLiteral("Applet"); }

    // The widget's font, made smaller until the caption fits the box.
    QFont FittingFont(int width) const
    {
        QFont small = font();
        // Steps down one point at a time from the widget's own size and stops at the first size
        // that fits: from 9 it tries 9, 8, 7 and so on. If nothing fits, the font ends at 2 points
        // and the caption may overrun. A font set in pixels reports a point size of -1, so the
        // loop is skipped and the font is returned unchanged.
        for (int size = small.pointSize(); size > 1; --size) {
            small.setPointSize(size);
            if (QFontMetrics(small).horizontalAdvance(Caption()) <= width)
                break;
        }
        return small;
    }
};

} // namespace

AppletDialog::AppletDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("Applet"));
    setWindowTitle(QStringLiteral("Java Applet"));
    // Built in the order Tab visits them: the fields, then the buttons.
    QLayout *fields = BuildFields();
    QGroupBox *preview = BuildPreviewFrame();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(preview, 0, Qt::AlignTop);
    layout->addLayout(MakeButtons());

    MakeOkFields(OkButton(), {NameBox, AltBox, CodebaseBox, HeightBox, WidthBox, VerticalSpaceBox,
                              HorizontalSpaceBox, AlignList});
    // Connected after BuildPreviewFrame has set PreviewFrame, which ChooseAlignment dereferences,
    // and after the list is filled, so filling it does not call the slot.
    connect(AlignList, &QComboBox::currentIndexChanged, this, &AppletDialog::ChooseAlignment);
    NameBox->setFocus();
}

QLayout *AppletDialog::BuildFields()
{
    NameBox = MakeTextBox("Text1", this);
    AltBox = MakeTextBox("Text4", this);
    CodebaseBox = MakeTextBox("Text5", this);
    HeightBox = MakeTextBox("Text2", this);
    WidthBox = MakeTextBox("Text3", this);
    VerticalSpaceBox = MakeTextBox("Text6", this);
    HorizontalSpaceBox = MakeTextBox("Text7", this);
    AlignList =
        MakeComboBox("Combo1", this, ComboKind::DropDownList, AlignmentItems(AppletAlignments()));
    NameBox->setMinimumWidth(320);

    auto *layout = new QVBoxLayout;
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // bare braces after it convert to that type.
    for (auto [caption, box] : {std::pair{"Enter name of Java Applet:", NameBox},
                                {"ALTernative text for browsers not supporting Java:", AltBox},
                                {"Codebase (Applet directory):", CodebaseBox}}) {
        layout->addWidget(MakeCaption(QLatin1String(caption), box));
        layout->addWidget(box);
    }
    auto *sizes = new QFormLayout;
    sizes->addRow(MakeCaption(QStringLiteral("Height:"), HeightBox), HeightBox);
    sizes->addRow(MakeCaption(QStringLiteral("Width:"), WidthBox), WidthBox);
    sizes->addRow(MakeCaption(QStringLiteral("Vspace:"), VerticalSpaceBox), VerticalSpaceBox);
    sizes->addRow(MakeCaption(QStringLiteral("Hspace:"), HorizontalSpaceBox), HorizontalSpaceBox);
    sizes->addRow(MakeCaption(QStringLiteral("Align:"), AlignList), AlignList);
    layout->addLayout(sizes);
    layout->addStretch();
    return layout;
}

AppletFields AppletDialog::Fields() const
{
    AppletFields fields;
    fields.Name = NameBox->text();
    fields.Alt = AltBox->text();
    fields.Codebase = CodebaseBox->text();
    fields.Height = HeightBox->text();
    fields.Width = WidthBox->text();
    fields.VerticalSpace = VerticalSpaceBox->text();
    fields.HorizontalSpace = HorizontalSpaceBox->text();
    fields.Align = AlignList->currentText();
    return fields;
}

void AppletDialog::SetFields(const AppletFields &fields)
{
    NameBox->setText(fields.Name);
    AltBox->setText(fields.Alt);
    CodebaseBox->setText(fields.Codebase);
    HeightBox->setText(fields.Height);
    WidthBox->setText(fields.Width);
    VerticalSpaceBox->setText(fields.VerticalSpace);
    HorizontalSpaceBox->setText(fields.HorizontalSpace);
    // findText gives -1 for a text that is not in the list, and index -1 leaves nothing chosen. If
    // the index changes, ChooseAlignment runs and the preview follows.
    AlignList->setCurrentIndex(AlignList->findText(fields.Align));
}

QGroupBox *AppletDialog::BuildPreviewFrame()
{
    PreviewFrame = new AlignPreviewFrame(
        new AppletPreview, QStringLiteral("Blue box is Java Applet."), AppletAlignments(), this);
    return PreviewFrame;
}

void AppletDialog::ChooseAlignment(int item)
{
    const auto &alignments = AppletAlignments();
    // A cleared list reports item -1, which falls back to the first alignment, so
    // AppletAlignments() must have at least one entry. The cast keeps the comparison signed.
    const bool chosen = item >= 0 && item < int(alignments.size());
    const ImageAlignment &alignment = chosen ? alignments[item] : alignments.front();
    PreviewFrame->Show(alignment);
}

TagOutcome AppletDialog::Outcome() const
{
    return BuildApplet(Fields());
}

void ShowApplet(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    AppletDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
