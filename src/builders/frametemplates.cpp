/*
 * Holds the ready-made frame layouts and derives both the HTML and the sketch from the same table,
 * so the two agree. A layout is an outer split whose parts are the frames before, an optional
 * nested frameset and the frames after, in that order. BuildTemplateFrameset writes these parts as
 * text with the URLs from the fields, while SketchOfTemplate walks them in the same order and
 * gives each frame a rectangle. Both find their layout through FrameTemplateAt, which brings a
 * number outside the table to its nearest end.
 */
#include "builders/frametemplates.h"

#include "builders/framedividers.h"
#include "core/lineend.h"

#include <algorithm>

namespace {
using F = TemplateFrame;
constexpr SplitDirection Rows = SplitDirection::Rows;
constexpr SplitDirection Columns = SplitDirection::Columns;

const char *const TopDescription =
    "Useful for putting a logo in the top frame,  menu items in the Side Menu bar and having the "
    "content display in the Main frame.";
const char *const BottomDescription =
    "Useful for putting a logo, advertisement, or footnotes in the bottom frame,  menu items in "
    "the Side Menu bar and having the content display in the Main frame.";
const char *const TopAndBottomDescription =
    "Useful for putting a logo in the top frame, advertisements or footnotes in the bottom frame,  "
    "menu items in the Side Menu bar and having the content display in the Main frame.";

// The position in this table is the template number, so reordering entries changes what a number
// means. In each entry the outer split has one size fewer than its parts, where a nested frameset
// counts as one part, and the nested split has one size fewer than its frames. The last part takes
// the rest. Where the nested frame list is empty, the nested split beside it is only a filler that
// nothing reads.
const FrameTemplate Templates[FrameTemplateCount] = {
    {"Top banner only",
     "Useful for putting a logo, advertisement or menu items in the top frame and having the "
     "content display in the Main frame.",
     {Rows, {20}},
     {F::Top, F::Main},
     {},
     {},
     {}},
    {"Bottom banner only",
     "Useful for putting a logo, advertisement, footnotes or menu items in the bottom frame and "
     "having the content display in the Main frame.",
     {Rows, {80}},
     {F::Main, F::Bottom},
     {},
     {},
     {}},
    {"Top and bottom banners",
     "Useful for putting a logo and/or menu items in the top frame,  an advertisement , footnotes "
     "and/or menu items in the bottom frame and having the content display in the Main frame.",
     {Rows, {20, 60}},
     {F::Top, F::Main, F::Bottom},
     {},
     {},
     {}},
    {"Side Menu bar only",
     "Useful for putting menu items in the Side Menu bar and having the content display in the "
     "Main frame.",
     {Columns, {20}},
     {F::SideMenu, F::Main},
     {},
     {},
     {}},
    {"Top banner with Side Menu bar",
     TopDescription,
     {Columns, {20}},
     {F::SideMenu},
     {Rows, {20}},
     {F::Top, F::Main},
     {}},
    {"Full Top banner with Side Menu bar",
     TopDescription,
     {Rows, {20}},
     {F::Top},
     {Columns, {20}},
     {F::SideMenu, F::Main},
     {}},
    {"Bottom banner with Side Menu bar",
     BottomDescription,
     {Columns, {20}},
     {F::SideMenu},
     {Rows, {80}},
     {F::Main, F::Bottom},
     {}},
    {"Full Bottom banner with Side Menu bar",
     BottomDescription,
     {Rows, {80}},
     {},
     {Columns, {20}},
     {F::SideMenu, F::Main},
     {F::Bottom}},
    {"Top and Bottom banners w/ Side Menu bar",
     TopAndBottomDescription,
     {Columns, {20}},
     {F::SideMenu},
     {Rows, {20, 60}},
     {F::Top, F::Main, F::Bottom},
     {}},
    {"Full Top and Bottom banners w/ Side Menu bar",
     TopAndBottomDescription,
     {Rows, {20, 60}},
     {F::Top},
     {Columns, {20}},
     {F::SideMenu, F::Main},
     {F::Bottom}},
};

// Frames of the outer frameset and the nested frameset's own tags stand at the first level, the
// nested frames at the second.
const QString Level1 = QString(8, QLatin1Char(' '));
const QString Level2 = QString(16, QLatin1Char(' '));

bool Holds(const std::vector<TemplateFrame> &frames, TemplateFrame frame)
{
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

// Writes no indent of its own: the outer tag starts at the margin, and NestedFrameset puts the
// first level in front of its tag.
QString StartTag(const TemplateSplit &split)
{
    return (split.Direction == Rows ? QStringLiteral("<FRAMESET ROWS=\"")
                                    : QStringLiteral("<FRAMESET COLS=\"")) +
           SizeList(split.Sizes) + QStringLiteral("\">") + CrLf;
}

QString FrameLines(const QString &indent, const std::vector<TemplateFrame> &frames,
                   const TemplateFramesetFields &fields)
{
    QString lines;
    // The source attribute is written even when the frame's URL is empty, so every frame keeps its
    // place in the split.
    for (TemplateFrame frame : frames)
        lines += indent + QStringLiteral("<FRAME SRC=\"") + fields.UrlOf(frame) +
                 QStringLiteral("\" NAME=") + TemplateFrameName(frame) + QLatin1Char('>') + CrLf;
    return lines;
}

QString NestedFrameset(const FrameTemplate &layout, const TemplateFramesetFields &fields)
{
    // An empty frame list is the only mark of a layout without nesting; the split itself can't
    // show it, since its direction always holds some value.
    if (layout.NestedFrames.empty())
        return QString();
    return Level1 + StartTag(layout.Nested) + FrameLines(Level2, layout.NestedFrames, fields) +
           Level1 + QStringLiteral("</FRAMESET>") + CrLf;
}

QString NoFramesSection()
{
    return QStringLiteral("<NOFRAMES>") + CrLf + QStringLiteral("<BODY>") + CrLf + Level1 +
           QStringLiteral(
               "Enter HTML code and text here to be read by browsers that can't display frames") +
           CrLf + QStringLiteral("</BODY>") + CrLf + QStringLiteral("</NOFRAMES>") + CrLf;
}

// The area split in the direction of `split`: one slice per part, the
// percent sizes first and the last part taking the rest.
QList<QRectF> Slices(const QRectF &area, const TemplateSplit &split, int parts)
{
    QList<QRectF> slices;
    const bool rows = split.Direction == Rows;
    const qreal length = rows ? area.height() : area.width();
    qreal start = 0;
    for (int part = 0; part < parts; ++part) {
        // Sizes are percentages of the whole area, not of what is left. For sizes 20 and 60 on a
        // length of 1, the slices are 0.2, 0.6 and then 1 - 0.8 = 0.2. The rest is right only if
        // there is exactly one part more than there are sizes.
        const qreal size =
            part < split.Sizes.size() ? length * split.Sizes[part] / 100.0 : length - start;
        slices.append(rows ? QRectF(area.left(), area.top() + start, area.width(), size)
                           : QRectF(area.left() + start, area.top(), size, area.height()));
        start += size;
    }
    return slices;
}

// The slice counter is passed by reference and moves on with each frame, so successive calls on
// the same slices continue where the last one stopped. There must be a slice left for every frame.
void AddBoxes(QList<SketchBox> &boxes, const std::vector<TemplateFrame> &frames,
              const QList<QRectF> &slices, int &slice)
{
    for (TemplateFrame frame : frames)
        boxes.append({frame, slices[slice++]});
}
} // namespace

const FrameTemplate &FrameTemplateAt(int number)
{
    // A number below 0 gives template 0 and one above 9 gives template 9. The reference stays
    // valid for the whole run, as it points into the constant table.
    return Templates[std::clamp(number, 0, FrameTemplateCount - 1)];
}

bool TemplateUsesFrame(int number, TemplateFrame frame)
{
    const FrameTemplate &layout = FrameTemplateAt(number);
    return Holds(layout.Before, frame) || Holds(layout.NestedFrames, frame) ||
           Holds(layout.After, frame);
}

QString TemplateFrameName(TemplateFrame frame)
{
    switch (frame) {
    case TemplateFrame::Top: return QStringLiteral("Top");
    case TemplateFrame::Main: return QStringLiteral("Main");
    case TemplateFrame::Bottom: return QStringLiteral("Bottom");
    // SideMenu leaves the switch to reach the final return, which gives the function a result on
    // every path.
    case TemplateFrame::SideMenu: break;
    }
    return QStringLiteral("SideMenu");
}

QList<SketchBox> SketchOfTemplate(int number)
{
    const FrameTemplate &layout = FrameTemplateAt(number);
    const bool nested = !layout.NestedFrames.empty();
    // The nested frameset takes one slice of the outer split, however many frames it holds.
    const int parts = int(layout.Before.size() + layout.After.size()) + (nested ? 1 : 0);
    const QList<QRectF> slices = Slices(QRectF(0, 0, 1, 1), layout.Outer, parts);
    QList<SketchBox> boxes;
    int slice = 0;
    AddBoxes(boxes, layout.Before, slices, slice);
    // The nested part must take its slice between the two outer groups. For template 7, the outer
    // rows are 0.8 and 0.2 high; the first is split into SideMenu, 0.2 wide, and Main, 0.8 wide,
    // and Bottom then gets the second row at full width.
    if (nested) {
        const QRectF inner = slices[slice++];
        int innerSlice = 0;
        AddBoxes(boxes, layout.NestedFrames,
                 Slices(inner, layout.Nested, int(layout.NestedFrames.size())), innerSlice);
    }
    AddBoxes(boxes, layout.After, slices, slice);
    return boxes;
}

const QString &TemplateFramesetFields::UrlOf(TemplateFrame frame) const
{
    switch (frame) {
    case TemplateFrame::Top: return TopUrl;
    case TemplateFrame::Main: return MainUrl;
    case TemplateFrame::Bottom: return BottomUrl;
    case TemplateFrame::SideMenu: break;
    }
    return SideMenuUrl;
}

QString BuildTemplateFrameset(const TemplateFramesetFields &fields)
{
    const FrameTemplate &layout = FrameTemplateAt(fields.Template);
    // The browser assigns sizes by order, so the parts must follow the outer size list: in
    // template 7 the nested frameset comes first and takes the 80%, and Bottom takes the rest.
    return StartTag(layout.Outer) + FrameLines(Level1, layout.Before, fields) +
           NestedFrameset(layout, fields) + FrameLines(Level1, layout.After, fields) + CrLf +
           NoFramesSection() + QStringLiteral("</FRAMESET>");
}
