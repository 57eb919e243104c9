#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

#include <array>

class ColourSwatch;
class Editor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
struct AppContext;
struct CharacterFormatFields;

// "Format Characters": a font face, colour and size, a position and any
// number of physical and logical styles. OK wraps the active editor's
// selection in the matching tags in one step.
class FormatCharactersDialog : public CentredDialog {
    Q_OBJECT
public:
    FormatCharactersDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // Bold to Typewriter Text, then Citation to Blink, in opening order.
    std::array<QCheckBox *, 15> StyleChecks{};
    // Shown for the user's eye only: OK does not read it.

    CharacterFormatFields Fields() const;
    void SetFields(const CharacterFormatFields &fields);

private:
    QLayout *BuildFontFields();
    QGroupBox *BuildStyleFrame(const char *name, const QString &title, int first, int last);
    QLayout *BuildButtons();
    void ChooseFontColour();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
    DialogButtons m_buttons;

    QComboBox *FaceBox;
    QLineEdit *ColourBox;
    ColourSwatch *ColourSwatchBox;
    QComboBox *SizeBox;
    QComboBox *PositionBox;
    QGroupBox *PhysicalFrame;
    QGroupBox *LogicalFrame;
    QCheckBox *BaseFontCheck;
};

// The "&Character..." command: shows the dialog modally.
void ShowFormatCharacters(AppContext &context, Editor *activeEditor, QWidget *parent);
