#pragma once

#include "core/commandtable.h"

#include <QBitArray>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QStackedWidget;
class QTabBar;
class QTimer;
class StatusPanels;
struct PaletteButton;
struct PaletteState;
struct SettingsValues;

// The palette band along the top of the main window: two rows of fixed
// buttons, the tab strip with its six pages of tag buttons, and the
// tooltip box with its timer. Its buttons come from PaletteButtons(); each
// runs the command it is bound to and then gives the keyboard back to the
// active document's editor.
class PaletteBand : public QWidget {
    Q_OBJECT
public:
    PaletteBand(PaletteState &state, const SettingsValues &settings, StatusPanels &panels,
                QWidget *parent = nullptr);

    // The command of a button, or an empty one while its feature is not built.
    using CommandOf = std::function<CommandTable::Command(const PaletteButton &)>;
    // Binds every button to its command; a button without one stays
    // disabled, whatever EnableDocumentTools does.
    void Bind(const CommandOf &commandOf, std::function<void()> focusEditor);

    // The buttons that need a document, on and off; New and Open are
    // enabled but never disabled.
    void EnableDocumentTools();
    void DisableDocumentTools();

    // A button by name, made with its page if that page has not been shown.
    QAbstractButton *Button(const QString &name);
    bool IsBound(const QString &name) const { return m_commands.contains(name); }

    // A tick of the tooltip timer: shows the hovered button's tooltip.
    void ShowTooltip();
    // Hides the tooltip box and stops its timer.
    void HideTooltip();

    QLineEdit *TooltipBox;
    QTimer *TooltipTimer;
    QTabBar *TabStrip;
    QStackedWidget *Pages;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildTabStrip();
    void FitTabStrip();
    void BuildTooltipBox();
    void BuildButtonsOf(int page);
    bool ShouldBeEnabled(const QString &name) const;
    void ShowEnabledStates();
    QAbstractButton *MakeButton(int index);
    void TrackMouse(QWidget *widget);
    void Click(int index);
    void HoverOver(int index);
    void ShowPage(int page);
    void ShowCustomCaptions();
    void ShowHint(const QString &text);
    void FollowTimerState();

    PaletteState &m_state;
    const SettingsValues &m_settings;
    StatusPanels &m_panels;
    // The width of the tab strip and its pages where the band has room.
    int m_stripWidth = 0;
    QHash<QString, QAbstractButton *> m_buttons;
    QBitArray m_builtPages;
    QSet<QString> m_documentTools;
    bool m_documentToolsOn = false;
    QHash<QString, CommandTable::Command> m_commands;
    std::function<void()> m_focusEditor;
};
