#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

// The frames a ready-made layout is made of; each takes its source from the
// URL field of its name.
enum class TemplateFrame { Top, Main, Bottom, SideMenu };
constexpr int TemplateFrameKinds = 4;

enum class SplitDirection { Rows, Columns };

// A FRAMESET of a template: how it splits and the percent sizes before the
// rest ({20, 60} writes "20%,60%,*").
struct TemplateSplit {
    SplitDirection Direction;
    QList<int> Sizes;
};

// One ready-made layout: an outer FRAMESET holding frames before, at most
// one nested FRAMESET of frames, and frames after it.
struct FrameTemplate {
    const char *ListLine;
    const char *Description;
    TemplateSplit Outer;
    std::vector<TemplateFrame> Before;
    TemplateSplit Nested;
    std::vector<TemplateFrame> NestedFrames; // empty: no nested FRAMESET
    std::vector<TemplateFrame> After;
};

constexpr int FrameTemplateCount = 10;

// Template 0 to 9 in the order of the list "Frame Configuration:".
const FrameTemplate &FrameTemplateAt(int number);

// Whether a template has a frame of that name, so that its URL field is shown.
bool TemplateUsesFrame(int number, TemplateFrame frame);

// The frame's name in the FRAME tag: "Top", "Main", "Bottom" or "SideMenu".
QString TemplateFrameName(TemplateFrame frame);

// One white box of the layout sketch, in a page of width and height 1.
struct SketchBox {
    TemplateFrame Frame;
    QRectF Area;
};

// The boxes of a template's sketch, placed as its framesets split the page.
QList<SketchBox> SketchOfTemplate(int number);

// The fields of "Custom-Made Frames": the chosen template and the four URL
// fields, as typed.
struct TemplateFramesetFields {
    int Template = 0;
    QString TopUrl;
    QString MainUrl;
    QString BottomUrl;
    QString SideMenuUrl;

    const QString &UrlOf(TemplateFrame frame) const;
};

// The template's frameset with fixed sizes and frame names, each frame's
// source from its URL field: levels of eight spaces, CR LF line ends, the
// NOFRAMES section, and "</FRAMESET>" with no line end after it.
QString BuildTemplateFrameset(const TemplateFramesetFields &fields);
