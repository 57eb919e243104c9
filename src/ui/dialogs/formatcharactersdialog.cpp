/*
 * Collects a font face, colour, size, position and a set of styles, then has FormatCharacters
 * apply them to the editor. The style check boxes are driven by one table: a style's index there
 * is also its index in StyleChecks and in the Styles of the fields struct, so these must keep the
 * same order. A colour picked in the colour chooser comes back through the shared dialog state, as
 * hex text for the box and as a number for the swatch. Confirm() takes its snapshot of the
 * widgets, closes the dialog and only then changes the text.
 */
#include "ui/dialogs/formatcharactersdialog.h"

#include "dialogs/characterformat.h"
#include "dialogs/dialoghelpers.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/kit/colourswatch.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// Each style box: its name and caption, in the order of CharacterStyleTags.
struct StyleBox {
    const char *Name;
    const char *Caption;
};
// Adding a style means extending this table, CharacterStyleTags and the count together. A row
// missing here would leave null strings in the last entry, which MakeCheckBox would then be given.
const StyleBox StyleBoxes[CharacterStyleCount] = {
    {"SSCheck1", "Bold"},
    {"SSCheck2", "Italic"},
    {"SSCheck3", "Underline"},
    {"SSCheck4", "Strikethrough"},
    {"SSCheck5", "Typewriter Text"},
    {"SSCheck6", "Citation <CITE>"},
    {"SSCheck7", "Code <CODE>"},
    {"SSCheck8", "Defining Instance <DFN>"},
    {"SSCheck9", "Emphasis <EM>"},
    {"SSCheck10", "Keyboard <KBD>"},
    {"SSCheck11", "Person <PERSON>"},
    {"SSCheck12", "Sample <SAMP>"},
    {"SSCheck13", "Strong <STRONG>"},
    {"SSCheck14", "Variable <VAR>"},
    {"SSCheck15", "Blink <BLINK>"},
};
// The first five rows, Bold to Typewriter Text, go into the physical frame and the rest into the
// logical one, so a new physical style has to be inserted before Citation and this number raised.
constexpr int PhysicalStyleCount = 5;

// An editable combo box holding the items, showing the first.
QComboBox *MakeChoiceBox(const char *name, const QStringList &items, QWidget *parent)
{
    QComboBox *box = MakeComboBox(name, parent, ComboKind::Editable, items);
    box->setCurrentIndex(0);
    return box;
}

// Every font family of the screen by the name a page's FACE gives it, in
// alphabetical order. A family that several foundries make is listed by
// the system as "Name [Foundry]" for each; it is listed once, as "Name".
QStringList FontFaces()
{
    // The pattern takes optional spaces and one bracketed part, and only at the end of the name:
    // "Courier [Foundry]" becomes "Courier", while brackets in the middle stay. Being static, it
    // is compiled once.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList faces;
    // The loop variable is a copy on purpose, since remove() edits the string in place.
    for (QString family : QFontDatabase::families())
        faces << family.remove(foundry);
    // Duplicates appear only after the foundry has been cut off, so they are removed at this
    // point. The comparison is case-sensitive, unlike the sort that follows.
    faces.removeDuplicates();
    faces.sort(Qt::CaseInsensitive);
    return faces;
}

// The face box: the system's faces, nothing chosen.
QComboBox *MakeFaceBox(QWidget *parent)
{
    return MakeComboBox("Combo3", parent, ComboKind::Editable, FontFaces());
}

// A colour number: red in the low byte, blue in the third.
QColor ColourOfNumber(long number)
{
    // For example, 0xFF8000 gives red 0x00 = 0, green 0x80 = 128 and blue 0xFF = 255. This is the
    // reverse of the RRGGBB order of HTML, so the number must not be read as if it were the hex
    // text.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}
} // namespace

FormatCharactersDialog::FormatCharactersDialog(AppContext &context, Editor *activeEditor,
                                               QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("FormatChar"));
    setWindowTitle(QStringLiteral("Format Characters"));

    auto *fields = new QVBoxLayout;
    fields->addLayout(BuildFontFields());
    auto *styles = new QHBoxLayout;
    // The two calls cover the half-open ranges 0 to 5 and 5 to CharacterStyleCount. Together they
    // fill each slot of StyleChecks; a gap between them would leave a null pointer that Fields()
    // and SetFields() would follow.
    PhysicalFrame =
        BuildStyleFrame("SSFrame1", QStringLiteral("Physical Styles"), 0, PhysicalStyleCount);
    LogicalFrame = BuildStyleFrame("SSFrame2", QStringLiteral("Logical Styles"), PhysicalStyleCount,
                                   CharacterStyleCount);
    styles->addWidget(PhysicalFrame, 0, Qt::AlignTop);
    styles->addWidget(LogicalFrame);
    fields->addLayout(styles);
    BaseFontCheck = MakeCheckBox("SSCheck16", QStringLiteral("BaseFont"), this);
    fields->addWidget(BaseFontCheck);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    // BuildButtons() fills m_buttons, so it has to run before the OK button is connected below.
    layout->addLayout(BuildButtons());

    connect(ColourSwatchBox, &ColourSwatch::clicked, this,
            &FormatCharactersDialog::ChooseFontColour);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &FormatCharactersDialog::Confirm);
}

// Face, colour with its swatch, size and position, one row each.
QLayout *FormatCharactersDialog::BuildFontFields()
{
    FaceBox = MakeFaceBox(this);
    FaceBox->setMinimumWidth(240);
    ColourBox = MakeTextBox("Text1", this);
    // Six characters hold an RRGGBB value without a leading #. The limit also applies to
    // setText(), so a longer colour passed to SetFields() is cut off.
    ColourBox->setMaxLength(6);
    // W is usually the widest letter, so six of them plus 12 pixels for the frame and margins
    // leave room for any six hex digits.
    ColourBox->setFixedWidth(ColourBox->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) +
                             12);
    ColourSwatchBox = new ColourSwatch("Label3", QString(), ColourBox, this);
    ColourSwatchBox->setFixedSize(40, ColourBox->sizeHint().height());
    // Fields() hands over the whole visible text, such as "1 - small", not an index. Changing the
    // wording of an item therefore changes the value that FormatCharacters receives. The position
    // box below works the same way.
    SizeBox = MakeChoiceBox("Combo1",
                            {QStringLiteral("Default"), QStringLiteral("1 - small"),
                             QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7 - large")},
                            this);
    PositionBox = MakeChoiceBox(
        "Combo2",
        {QStringLiteral("Normal"), QStringLiteral("Subscript"), QStringLiteral("Superscript")},
        this);

    auto *colour = new QHBoxLayout;
    colour->addWidget(ColourBox);
    colour->addWidget(ColourSwatchBox);
    colour->addStretch();
    auto *grid = new QGridLayout;
    grid->addWidget(MakeCaption(QStringLiteral("Font Face:"), FaceBox), 0, 0);
    grid->addWidget(FaceBox, 0, 1);
    grid->addWidget(MakeCaption(QStringLiteral("Font Color:"), ColourBox), 1, 0);
    grid->addLayout(colour, 1, 1);
    grid->addWidget(MakeCaption(QStringLiteral("Font Size:"), SizeBox), 2, 0);
    grid->addWidget(SizeBox, 2, 1);
    grid->addWidget(MakeCaption(QStringLiteral("Position:"), PositionBox), 3, 0);
    grid->addWidget(PositionBox, 3, 1);
    return grid;
}

// The style boxes from `first` up to, not including, `last`.
QGroupBox *FormatCharactersDialog::BuildStyleFrame(const char *name, const QString &title,
                                                   int first, int last)
{
    QGroupBox *frame = MakeFrame(name, title, this);
    auto *layout = new QVBoxLayout(frame);
    for (int style = first; style < last; ++style) {
        // The slot is the style's index in the whole table, not its place within this frame: in
        // the logical frame the first box, Citation, is number 5.
        StyleChecks[style] =
            MakeCheckBox(StyleBoxes[style].Name, QLatin1String(StyleBoxes[style].Caption), frame);
        layout->addWidget(StyleChecks[style]);
    }
    return frame;
}

QLayout *FormatCharactersDialog::BuildButtons()
{
    m_buttons = MakeDialogButtons(this, {"Command3", "Command2", nullptr});
    auto *layout = new QVBoxLayout;
    layout->addWidget(m_buttons.Ok);
    layout->addWidget(m_buttons.Cancel);
    layout->addStretch();
    return layout;
}

CharacterFormatFields FormatCharactersDialog::Fields() const
{
    CharacterFormatFields fields;
    fields.Face = FaceBox->currentText();
    fields.Color = ColourBox->text();
    fields.Size = SizeBox->currentText();
    fields.Position = PositionBox->currentText();
    for (int style = 0; style < CharacterStyleCount; ++style)
        fields.Styles[style] = StyleChecks[style]->isChecked();
    return fields;
}

void FormatCharactersDialog::SetFields(const CharacterFormatFields &fields)
{
    // The face, size and position boxes are editable, so a text that is not among their items can
    // be shown as well.
    FaceBox->setEditText(fields.Face);
    ColourBox->setText(fields.Color);
    SizeBox->setEditText(fields.Size);
    PositionBox->setEditText(fields.Position);
    for (int style = 0; style < CharacterStyleCount; ++style)
        StyleChecks[style]->setChecked(fields.Styles[style]);
}

// Typing in the colour box leaves the swatch alone; only a chosen colour
// shows in it.
void FormatCharactersDialog::ChooseFontColour()
{
    DialogState &dialogs = m_context.State.Dialogs;
    // When no colour was chosen, the box, the swatch and the focus stay as they were.
    if (!ChooseFreshColor(dialogs, m_context.Os))
        return;
    // The box gets the hex text as the chooser left it and the swatch gets the number, so neither
    // form is computed from the other here.
    ColourBox->setText(dialogs.ChosenColorHex);
    ColourBox->setFocus();
    ColourSwatchBox->SetColour(ColourOfNumber(dialogs.ChosenColorValue));
}

void FormatCharactersDialog::Confirm()
{
    // The fields are copied before the dialog closes, and the editor is changed after it. accept()
    // merely hides the dialog; the object lives on the stack of ShowFormatCharacters, so its
    // members can still be used on the next line.
    const CharacterFormatFields fields = Fields();
    accept();
    FormatCharacters(m_context.State.Tags, m_editor, fields);
}

void ShowFormatCharacters(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    FormatCharactersDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
