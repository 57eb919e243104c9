/*
 * Draws a small picture of how an image sits on a line of text, and wraps it in a frame with
 * legends and a description. AlignPreviewFrame::Show passes the placement to AlignPreview, which
 * stores it and repaints; the boxes and the text are computed from that placement on each request,
 * so no geometry is kept that could go stale. ImageTop gives the vertical position, and ImageBox
 * and TextBox build on it.
 */
#include "ui/dialogs/alignpreview.h"

#include "ui/kit/formkit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <QPainter>
#include <algorithm>

namespace {
constexpr int PreviewWidth = 300;
constexpr int PreviewHeight = 96;
constexpr int Gap = 6;
constexpr int ItemLeft = 8;
constexpr int ItemTop = 8;
constexpr int ItemSize = 72;
constexpr int ImageSize = 30;
// Lies inside the red box, which spans 8 to 80, so that top, baseline and bottom alignment put the
// blue box at clearly different heights: 8, 30 and 50.
constexpr int BaselineY = 60;
} // namespace

AlignPreview::AlignPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlignPreview"));
    setFixedSize(PreviewWidth, PreviewHeight);
}

QSize AlignPreview::sizeHint() const
{
    return {PreviewWidth, PreviewHeight};
}

void AlignPreview::SetPlacement(AlignPlacement placement)
{
    m_placement = placement;
    update();
}

bool AlignPreview::AtMargin() const
{
    return m_placement == AlignPlacement::LeftMargin || m_placement == AlignPlacement::RightMargin;
}

int AlignPreview::Baseline() const
{
    return BaselineY;
}

QRect AlignPreview::ItemBox() const
{
    // At a margin the image stands apart from the line, so no red box is drawn; paintEvent skips
    // an empty rectangle.
    if (m_placement == AlignPlacement::None || AtMargin())
        return {};
    return {ItemLeft, ItemTop, ItemSize, ItemSize};
}

int AlignPreview::ImageTop() const
{
    // The text-based placements follow the widget's font. With an ascent of 12 and an x-height of
    // 6, the text top is 48 and the text middle 57, which puts a centred image at 57 - 15 = 42.
    const QFontMetrics metrics(font());
    const int textTop = BaselineY - metrics.ascent();
    const int textMiddle = BaselineY - metrics.xHeight() / 2;
    const int itemBottom = ItemTop + ItemSize;
    switch (m_placement) {
    case AlignPlacement::TopAtItemTop: return ItemTop;
    case AlignPlacement::MiddleAtTextMiddle: return textMiddle - ImageSize / 2;
    case AlignPlacement::TopAtTextTop: return textTop;
    // Gives 8 + 36 - 15 = 29.
    case AlignPlacement::MiddleAtItemMiddle: return ItemTop + ItemSize / 2 - ImageSize / 2;
    case AlignPlacement::BottomAtItemBottom: return itemBottom - ImageSize;
    case AlignPlacement::LeftMargin:
    case AlignPlacement::RightMargin: return ItemTop;
    case AlignPlacement::BottomAtBaseline:
    case AlignPlacement::None: break;
    }
    // The image's bottom edge rests on the baseline: 60 - 30 = 30.
    return BaselineY - ImageSize;
}

QRect AlignPreview::ImageBox() const
{
    switch (m_placement) {
    case AlignPlacement::None: return {};
    case AlignPlacement::LeftMargin: return {0, ImageTop(), ImageSize, ImageSize};
    case AlignPlacement::RightMargin:
        return {PreviewWidth - ImageSize, ImageTop(), ImageSize, ImageSize};
    // Beside the red box, at x = 8 + 72 + 6 = 86.
    default: return {ItemLeft + ItemSize + Gap, ImageTop(), ImageSize, ImageSize};
    }
}

QString AlignPreview::NeighbouringText() const
{
    if (m_placement == AlignPlacement::None)
        return {};
    return AtMargin() ? QStringLiteral("This is neighboring text and more text.")
                      : QStringLiteral("This is neighboring text.");
}

// Beside the image on the line; at a margin the text wraps beside the image.
QRect AlignPreview::TextBox() const
{
    if (m_placement == AlignPlacement::None)
        return {};
    const QRect image = ImageBox();
    // Top-aligned text starting one ascent above the baseline has its first line standing on the
    // baseline.
    const int top = BaselineY - QFontMetrics(font()).ascent();
    if (m_placement == AlignPlacement::LeftMargin)
        return {image.right() + Gap, ItemTop, PreviewWidth - image.width() - Gap, PreviewHeight};
    if (m_placement == AlignPlacement::RightMargin)
        return {0, ItemTop, image.left() - Gap, PreviewHeight};
    // QRect::right() is left + width - 1, so an image at 86 ends at 115. The text then starts at
    // 121 and is 300 - 115 - 6 = 179 wide, which reaches the preview's right edge.
    return {image.right() + Gap, top, PreviewWidth - image.right() - Gap, PreviewHeight - top};
}

void AlignPreview::paintEvent(QPaintEvent *)
{
    if (m_placement == AlignPlacement::None)
        return;
    QPainter painter(this);
    if (const QRect item = ItemBox(); !item.isEmpty())
        painter.fillRect(item, Qt::red);
    painter.fillRect(ImageBox(), Qt::blue);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(TextBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     NeighbouringText());
}

namespace {
// A wrapped label as high as the longest description needs.
QLabel *MakeDescriptionLabel(const std::vector<ImageAlignment> &alignments, QWidget *parent)
{
    QLabel *label = MakeLabel("Label12", QString(), parent);
    label->setWordWrap(true);
    label->setFixedWidth(PreviewWidth);
    // Each description is tried in the label itself, so its real font and wrapping count. An empty
    // list leaves the height at 0.
    int height = 0;
    for (const ImageAlignment &alignment : alignments) {
        label->setText(alignment.Description);
        height = std::max(height, label->heightForWidth(PreviewWidth));
    }
    label->clear();
    label->setFixedHeight(height);
    return label;
}
} // namespace

AlignPreviewFrame::AlignPreviewFrame(AlignPreview *preview, const QString &newItemLegend,
                                     const std::vector<ImageAlignment> &alignments, QWidget *parent)
    : QGroupBox(QStringLiteral("Align Preview"), parent), Preview(preview)
{
    setObjectName(QStringLiteral("Frame2"));
    // The preview must not be null. From here on the frame owns it and deletes it with its other
    // children.
    Preview->setParent(this);
    ItemLegend =
        MakeLabel("Label10",
                  QStringLiteral("Red box is an existing image or object on the same line."), this);
    NewItemLegend = MakeLabel("Label11", newItemLegend, this);
    Description = MakeDescriptionLabel(alignments, this);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *part : Parts()) {
        layout->addWidget(part);
        // Set before hiding, so that the layout reserves the space from the start. The parts begin
        // hidden, in line with the preview's initial None placement.
        KeepPlaceWhenHidden(part);
        part->hide();
    }
}

std::array<QWidget *, 4> AlignPreviewFrame::Parts() const
{
    // The order here is the order from top to bottom in the frame. The constructor and Show both
    // loop over this list, so a part added to it is laid out, hidden and shown with the rest; the
    // array size has to grow with it.
    return {Preview, ItemLegend, NewItemLegend, Description};
}

void AlignPreviewFrame::Show(const ImageAlignment &alignment)
{
    const bool shown = alignment.Placement != AlignPlacement::None;
    Preview->SetPlacement(alignment.Placement);
    Description->setText(alignment.Description);
    for (QWidget *part : Parts())
        part->setVisible(shown);
}
