#include "ui/host/statusband.h"

#include "core/documentevents.h"
#include "core/textencoding.h"
#include "gui/twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
QLabel *MakePanel(QWidget *parent, const char *name, int widthTwips, QBoxLayout *layout)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel's width is its least: a long text (the size of a page over a
    // megabyte) widens it rather than being cut off.
    label->setMinimumWidth(TwipsToPixelsX(widthTwips));
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    label->setTextFormat(Qt::PlainText);
    // A widget without mouse tracking swallows the moves over it; the label
    // passes them on to the bar.
    label->setMouseTracking(true);
    layout->addWidget(label);
    return label;
}

// The width of the encoding panel: its longest text, with the caret on a
// line and in a column of six and five digits.
int EncodingPanelWidth(const QLabel &panel)
{
    const DocumentEncoding encodings[] = {
        {TextEncoding::Latin1, false}, {TextEncoding::Utf8, false}, {TextEncoding::Utf8, true}};
    const LinePlace farCaret{999999, 99999};
    int widest = 0;
    for (const DocumentEncoding &encoding : encodings)
        widest = qMax(widest,
                      panel.fontMetrics().horizontalAdvance(EncodingPanelText(farCaret, encoding)));
    const QMargins margins = panel.contentsMargins();
    return widest + margins.left() + margins.right() + 2 * panel.fontMetrics().averageCharWidth();
}
} // namespace

StatusBand::StatusBand(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBand"));
    setFixedHeight(TwipsToPixelsY(405));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    Panel3D2 = MakePanel(this, "Panel3D2", 4440, layout);
    Panel3D3 = MakePanel(this, "Panel3D3", 1095, layout);
    Panel3D6 = MakePanel(this, "Panel3D6", 1335, layout);
    SSPanel1 = MakePanel(this, "SSPanel1", 1455, layout);
    layout->addStretch(1);
    // The encoding panel takes the free room at the right end up to the
    // width of its longest name, so switching documents never moves it. It
    // asks for no room of its own: a window too narrow for it narrows it
    // rather than being held wider, and the other panels keep their widths.
    EncodingPanel = MakePanel(this, "EncodingPanel", 0, layout);
    EncodingPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    EncodingPanel->setMaximumWidth(EncodingPanelWidth(*EncodingPanel));
    layout->setStretchFactor(EncodingPanel, 1000);
    Panel3D2->setText(QStringLiteral("Press F1 for Help"));
    setMouseTracking(true);
    Panel3D3->installEventFilter(this);
}

void StatusBand::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

bool StatusBand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel3D3 && event->type() == QEvent::MouseButtonPress)
        emit clockClicked();
    return QWidget::eventFilter(watched, event);
}

QLabel *StatusBand::Label(StatusPanel panel) const
{
    switch (panel) {
    case StatusPanel::Panel3D2: return Panel3D2;
    case StatusPanel::Panel3D3: return Panel3D3;
    case StatusPanel::Panel3D6: return Panel3D6;
    case StatusPanel::SSPanel1: return SSPanel1;
    case StatusPanel::Encoding: return EncodingPanel;
    }
    return Panel3D2;
}

void StatusBand::SetPanelText(StatusPanel panel, const QString &text)
{
    Label(panel)->setText(text);
}

QString StatusBand::PanelText(StatusPanel panel) const
{
    return Label(panel)->text();
}
