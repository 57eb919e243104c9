#include "ui/palette/paletteband.h"

#include "core/documenttools.h"
#include "core/statuspanels.h"
#include "gui/twips.h"
#include "settings/settingsvalues.h"
#include "shell/palettebuttons.h"
#include "shell/palettestate.h"
#include "shell/tooltips.h"
#include "ui/kit/accessiblename.h"
#include "ui/palette/svgicon.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {
struct TabRow {
    const char *Caption;
    const char *Tooltip;
};
constexpr TabRow Tabs[] = {
    {"Character", "Character Formatting"},
    {"Paragraph", "Paragraph Formatting"},
    {"Tables", "Table Tools"},
    {"Forms", "Form Tools"},
    {"Lists", "List Tools"},
    {"Custom", "User-defined Tools"},
};
constexpr int PageCount = 6;
// The Options call the Custom page's first button "Button 4".
constexpr int FirstCustomButtonNumber = 4;
constexpr char IndexProperty[] = "paletteIndex";
const QString HelpHint = QStringLiteral("Press F1 for Help");

QIcon PaletteIcon(const char *picture, const QRect &place)
{
    const int side = qMin(place.width(), place.height()) - 6;
    return SvgIcon(QStringLiteral(":/palette/%1.svg").arg(QLatin1String(picture)),
                   QSize(side, side));
}

int ButtonIndexOf(const QObject *object)
{
    const QVariant index = object->property(IndexProperty);
    return index.isValid() ? index.toInt() : -1;
}
} // namespace

PaletteBand::PaletteBand(PaletteState &state, const SettingsValues &settings, StatusPanels &panels,
                         QWidget *parent)
    : QWidget(parent), m_state(state), m_settings(settings), m_panels(panels),
      m_builtPages(PageCount)
{
    const QStringList documentTools = DocumentToolButtonNames();
    m_documentTools = QSet<QString>(documentTools.cbegin(), documentTools.cend());
    // The pictures live in the static library's own resource file.
    Q_INIT_RESOURCE(palette);
    setObjectName(QStringLiteral("Picture1"));
    setFixedHeight(TwipsToPixelsY(PaletteBandHeight));
    TrackMouse(this);
    // The small font of a tool palette, for the tabs and the captions.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    BuildTabStrip();
    BuildButtonsOf(-1);
    BuildTooltipBox();
    ShowPage(0);
}

void PaletteBand::TrackMouse(QWidget *widget)
{
    widget->setMouseTracking(true);
    // A move over a child is the child's alone: it does not reach the
    // band's own background, which hides the tooltip.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    if (widget != this)
        widget->installEventFilter(this);
}

// The tabs on top of the strip's place, the pages over the rest of it.
// In a band narrower than the strip, the tabs scroll (see FitTabStrip).
void PaletteBand::BuildTabStrip()
{
    QRect strip = TwipsToPixels(TabStripRect);
    TabStrip = new QTabBar(this);
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    TabStrip->setFocusPolicy(Qt::NoFocus);
    TabStrip->setDrawBase(false);
    TabStrip->setUsesScrollButtons(true);
    TabStrip->setElideMode(Qt::ElideNone);
    for (const TabRow &tab : Tabs) {
        const int index = TabStrip->addTab(QLatin1String(tab.Caption));
        TabStrip->setTabToolTip(index, QLatin1String(tab.Tooltip));
    }
    // The strip grows where the screen's font needs more room for the tabs.
    strip.setWidth(qMax(strip.width(), TabStrip->sizeHint().width()));
    m_stripWidth = strip.width();
    const int tabHeight = TabStrip->sizeHint().height();
    TabStrip->setGeometry(strip.left(), strip.top(), strip.width(), tabHeight);
    TrackMouse(TabStrip);

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("PalettePages"));
    Pages->setFrameShape(QFrame::StyledPanel);
    Pages->setGeometry(strip.left(), strip.top() + tabHeight, strip.width(),
                       strip.height() - tabHeight);
    for (int page = 0; page < PageCount; ++page) {
        auto *panel = new QWidget(Pages);
        panel->setObjectName(QStringLiteral("PalettePage%1").arg(page));
        TrackMouse(panel);
        Pages->addWidget(panel);
    }
    connect(TabStrip, &QTabBar::currentChanged, this, [this](int page) {
        ShowPage(page);
        if (m_focusEditor)
            m_focusEditor();
    });
}

// The strip and its pages end at the band's right edge where the band
// is narrower than they are, so that no tab is cut off: the tab strip
// shows its scroll buttons instead.
void PaletteBand::FitTabStrip()
{
    const int width = qBound(0, this->width() - TabStrip->x(), m_stripWidth);
    TabStrip->resize(width, TabStrip->height());
    Pages->resize(width, Pages->height());
}

void PaletteBand::BuildTooltipBox()
{
    TooltipBox = new QLineEdit(this);
    TooltipBox->setObjectName(QStringLiteral("txtToolTip"));
    TooltipBox->setReadOnly(true);
    TooltipBox->setFocusPolicy(Qt::NoFocus);
    TooltipBox->setFixedHeight(TwipsToPixelsY(TooltipHeight));
    TooltipBox->setTextMargins(1, 0, 0, 0);
    TooltipBox->hide();
    TrackMouse(TooltipBox);

    TooltipTimer = new QTimer(this);
    TooltipTimer->setObjectName(QStringLiteral("Timer1"));
    TooltipTimer->setInterval(300);
    connect(TooltipTimer, &QTimer::timeout, this, &PaletteBand::ShowTooltip);
}

// The buttons of one page of the strip, or with -1 the band's own two
// rows, made when the page first comes to the front or one of its buttons
// is asked for: pages nobody opens cost nothing at start-up.
void PaletteBand::BuildButtonsOf(int page)
{
    if (page >= 0 && m_builtPages.testBit(page))
        return;
    if (page >= 0)
        m_builtPages.setBit(page);
    const std::vector<PaletteButton> &buttons = PaletteButtons();
    for (int index = 0; index < int(buttons.size()); ++index) {
        if (PalettePageOf(buttons[index].Group) != page)
            continue;
        const QString name = QLatin1String(buttons[index].Name);
        QAbstractButton *button = MakeButton(index);
        button->setEnabled(ShouldBeEnabled(name));
        button->show();
        m_buttons.insert(name, button);
    }
}

// A picture button, a caption button, or a plain push button of the
// Custom page. None takes the keyboard focus: the editor keeps it. A
// screen reader says a button's tooltip text, which tells what it does.
QAbstractButton *PaletteBand::MakeButton(int index)
{
    const PaletteButton &row = PaletteButtons()[index];
    const int page = PalettePageOf(row.Group);
    QWidget *parent = page < 0 ? static_cast<QWidget *>(this) : Pages->widget(page);
    const QRect place = TwipsToPixels(PaletteButtonRect(index));
    QAbstractButton *button = nullptr;
    if (row.Group == PaletteGroup::CustomPage) {
        button = new QPushButton(parent);
    } else {
        auto *tool = new QToolButton(parent);
        if (*row.Picture)
            tool->setIcon(PaletteIcon(row.Picture, place));
        else
            tool->setText(QLatin1String(row.Caption));
        tool->setIconSize(place.size() - QSize(6, 6));
        button = tool;
    }
    button->setObjectName(QLatin1String(row.Name));
    if (*row.Tooltip)
        button->setAccessibleName(QLatin1String(row.Tooltip).trimmed());
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place);
    button->setProperty(IndexProperty, index);
    TrackMouse(button);
    connect(button, &QAbstractButton::clicked, this, [this, index] { Click(index); });
    return button;
}

void PaletteBand::Bind(const CommandOf &commandOf, std::function<void()> focusEditor)
{
    m_focusEditor = std::move(focusEditor);
    m_commands.clear();
    for (const PaletteButton &row : PaletteButtons()) {
        if (CommandTable::Command command = commandOf(row))
            m_commands.insert(QLatin1String(row.Name), std::move(command));
    }
    // Start-up opens the first document at once, so the band starts with
    // every bound button enabled; the last document's closing disables them.
    m_documentToolsOn = true;
    ShowEnabledStates();
}

QAbstractButton *PaletteBand::Button(const QString &name)
{
    if (!m_buttons.contains(name)) {
        for (const PaletteButton &row : PaletteButtons()) {
            if (name == QLatin1String(row.Name))
                BuildButtonsOf(PalettePageOf(row.Group));
        }
    }
    return m_buttons.value(name);
}

void PaletteBand::EnableDocumentTools()
{
    m_documentToolsOn = true;
    ShowEnabledStates();
}

void PaletteBand::DisableDocumentTools()
{
    m_documentToolsOn = false;
    ShowEnabledStates();
}

// A button works when it is bound and, if it needs a document, while one
// is open; New and Open are never disabled.
bool PaletteBand::ShouldBeEnabled(const QString &name) const
{
    return IsBound(name) && (m_documentToolsOn || !m_documentTools.contains(name));
}

void PaletteBand::ShowEnabledStates()
{
    for (auto button = m_buttons.cbegin(); button != m_buttons.cend(); ++button)
        button.value()->setEnabled(ShouldBeEnabled(button.key()));
}

void PaletteBand::Click(int index)
{
    const PaletteButton &row = PaletteButtons()[index];
    if (row.HidesTooltip)
        HideTooltip();
    const CommandTable::Command command = m_commands.value(QLatin1String(row.Name));
    if (command)
        command();
    if (m_focusEditor)
        m_focusEditor();
}

void PaletteBand::HoverOver(int index)
{
    HoverOverButton(m_state, index);
    FollowTimerState();
}

void PaletteBand::ShowTooltip()
{
    const TooltipPlacement box = ::ShowTooltip(m_state);
    if (!m_state.TooltipShown)
        return;
    // The box takes its look when it first shows: a style sheet costs more
    // than the rest of the band at start-up.
    if (TooltipBox->styleSheet().isEmpty())
        TooltipBox->setStyleSheet(
            QStringLiteral("QLineEdit { background: rgb(255, 255, 192); color: black;"
                           " border: 1px solid black; padding: 0px; }"));
    TooltipBox->setText(box.Text);
    TooltipBox->setCursorPosition(0);
    // The widths suit a small screen font; a wider font still shows the
    // whole text rather than cutting it.
    QRect place = TwipsToPixels(box.Place);
    const int textWidth = TooltipBox->fontMetrics().horizontalAdvance(box.Text) + 6;
    place.setWidth(qMax(place.width(), textWidth));
    TooltipBox->setGeometry(place);
    TooltipBox->raise();
    TooltipBox->show();
}

void PaletteBand::HideTooltip()
{
    ::HideTooltip(m_state);
    FollowTimerState();
    TooltipBox->hide();
}

// A running timer keeps its rhythm: only a stopped one is started.
void PaletteBand::FollowTimerState()
{
    if (!m_state.TooltipTimerRunning)
        TooltipTimer->stop();
    else if (!TooltipTimer->isActive())
        TooltipTimer->start();
}

void PaletteBand::ShowPage(int page)
{
    BuildButtonsOf(page);
    m_state.PageInFront = page;
    Pages->setCurrentIndex(page);
    if (TabStrip->currentIndex() != page)
        TabStrip->setCurrentIndex(page);
}

// The Custom buttons show the captions of the settings as they are when the
// page comes to the front or the main window is active again (as after the
// dialogs that edit them), so a change of the settings shows at once. A
// button without a caption is named by its number, as the Options name it.
void PaletteBand::ShowCustomCaptions()
{
    for (int k = 0; k < int(m_settings.CustomButtonCaptions.size()); ++k) {
        QAbstractButton *button = Button(QStringLiteral("Command1(%1)").arg(k));
        if (!button)
            continue;
        const QString caption = m_settings.CustomButtonCaptions[k];
        button->setText(caption);
        const QString name = PlainName(caption);
        button->setAccessibleName(
            name.isEmpty()
                ? QStringLiteral("User-defined button %1").arg(k + FirstCustomButtonNumber)
                : name);
    }
}

void PaletteBand::ShowHint(const QString &text)
{
    m_panels.SetPanelText(StatusPanel::Panel3D2, text);
}

void PaletteBand::mouseMoveEvent(QMouseEvent *event)
{
    HideTooltip();
    ShowHint(HelpHint);
    QWidget::mouseMoveEvent(event);
}

void PaletteBand::resizeEvent(QResizeEvent *event)
{
    FitTabStrip();
    QWidget::resizeEvent(event);
}

void PaletteBand::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ShowCustomCaptions();
    QWidget::changeEvent(event);
}

bool PaletteBand::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == Pages->widget(PageCount - 1))
        ShowCustomCaptions();
    if (event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    if (watched == TabStrip) {
        HideTooltip();
        ShowHint(HelpHint);
    } else if (watched == TooltipBox) {
        HideTooltip();
    } else if (const int index = ButtonIndexOf(watched); index >= 0) {
        HoverOver(index);
    }
    return QWidget::eventFilter(watched, event);
}
