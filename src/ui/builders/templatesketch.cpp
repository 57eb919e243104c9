/*
 * Draws a small sketch of a frame layout out of captioned labels. The constructor makes one label
 * per frame kind, then ShowTemplate stores the chosen template and PlaceBoxes lays out its frames.
 * A resize runs PlaceBoxes again with the stored number, so the sketch follows both the template
 * and the size.
 */
#include "ui/builders/templatesketch.h"

#include "builders/frametemplates.h"
#include "ui/kit/formkit.h"

#include <QLabel>

namespace {
struct BoxLook {
    const char *Name;
    const char *Caption;
};
// In the order of TemplateFrame.
const BoxLook Looks[TemplateFrameKinds] = {
    {"Label2", "Top Banner"},
    {"Label3", "Main Content"},
    {"Label4", "Bottom Banner"},
    {"Label5", "Side Menu Bar"},
};
constexpr int Gap = 3;

QLabel *MakeBox(const BoxLook &look, QWidget *parent)
{
    QLabel *box = MakeLabel(look.Name, QLatin1String(look.Caption), parent);
    box->setAlignment(Qt::AlignCenter);
    box->setWordWrap(true);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    return box;
}
} // namespace

TemplateSketch::TemplateSketch(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(sizeHint()); // the same on every page of the wizard
    for (int frame = 0; frame < TemplateFrameKinds; ++frame)
        m_boxes[std::size_t(frame)] = MakeBox(Looks[frame], this);
    ShowTemplate(0);
}

void TemplateSketch::ShowTemplate(int number)
{
    m_template = number;
    PlaceBoxes();
}

QSize TemplateSketch::sizeHint() const
{
    return {220, 170};
}

void TemplateSketch::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    PlaceBoxes();
}

void TemplateSketch::PlaceBoxes()
{
    // Templates can differ in the frames they use, so the boxes are hidden first; a frame the
    // template lacks then stays hidden.
    for (QLabel *box : m_boxes)
        box->hide();
    const QRect page = contentsRect().adjusted(Gap, Gap, -Gap, -Gap);
    for (const SketchBox &sketch : SketchOfTemplate(m_template)) {
        const QRectF &area = sketch.Area;
        // The area is in fractions of the page: with a page 212 pixels wide, a left of 0.25 lands
        // 53 pixels in from its left edge.
        const QRect place(page.left() + qRound(area.left() * page.width()),
                          page.top() + qRound(area.top() * page.height()),
                          qRound(area.width() * page.width()),
                          qRound(area.height() * page.height()));
        QLabel *box = Box(int(sketch.Frame));
        // Gap / 2 is an integer division, 1 here, so boxes that share an edge stand about two
        // pixels apart.
        box->setGeometry(place.adjusted(Gap / 2, Gap / 2, -Gap / 2, -Gap / 2));
        box->show();
    }
}
