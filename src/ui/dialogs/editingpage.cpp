/*
 * Builds one page of the preferences dialog and moves its state between widgets and plain values.
 * The constructor fills the language list from the spell book once, with the name as the visible
 * text and the code as the item data. After that, one pair of methods carries the four check boxes
 * as a struct and another pair carries the language as a dictionary code. Nothing is saved here:
 * the caller loads the page through the setters and reads it back through the getters.
 */
#include "ui/dialogs/editingpage.h"

#include "spell/spellbook.h"
#include "ui/kit/formkit.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

EditingPage::EditingPage(const SpellBook &book, QWidget *parent)
    : OptionsPage(parent), m_book(book)
{
    ColourAsYouTypeCheck =
        MakeCheckBox("ColourAsYouTypeCheck", QStringLiteral("Colour tags as you type"), this);
    CompleteEndTagsCheck =
        MakeCheckBox("CompleteEndTagsCheck", QStringLiteral("Complete the end tag after </"), this);
    LineNumbersCheck = MakeCheckBox("LineNumbersCheck", QStringLiteral("Show line numbers"), this);
    SpellAsYouTypeCheck =
        MakeCheckBox("SpellAsYouTypeCheck", QStringLiteral("Underline misspelt words"), this);
    SpellLanguageList = MakeComboBox("SpellLanguageList", this, ComboKind::DropDownList);
    for (const Dictionary &dictionary : book.Dictionaries())
        SpellLanguageList->addItem(dictionary.Name, dictionary.Code);
    // The state is taken once, so a dictionary added to the book later would neither appear in the
    // list nor enable these two controls.
    SpellAsYouTypeCheck->setEnabled(book.HasDictionary());
    SpellLanguageList->setEnabled(book.HasDictionary());

    m_buttons = MakePageButtons({"EditingOk", "EditingCancel", "EditingHelp"});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ColourAsYouTypeCheck);
    layout->addWidget(CompleteEndTagsCheck);
    layout->addWidget(LineNumbersCheck);
    layout->addWidget(SpellAsYouTypeCheck);
    layout->addWidget(
        MakeCaption(QStringLiteral("&Language of pages that declare none:"), SpellLanguageList));
    layout->addWidget(SpellLanguageList);
    layout->addStretch();
    layout->addLayout(MakeButtonRow(m_buttons));
}

EditingSwitches EditingPage::Switches() const
{
    // The values are matched to EditingSwitches by position, so their order must follow the
    // struct's members; two swapped bools would still compile.
    return {ColourAsYouTypeCheck->isChecked(), CompleteEndTagsCheck->isChecked(),
            LineNumbersCheck->isChecked(), SpellAsYouTypeCheck->isChecked()};
}

void EditingPage::SetSwitches(const EditingSwitches &switches)
{
    ColourAsYouTypeCheck->setChecked(switches.ColourAsYouType);
    CompleteEndTagsCheck->setChecked(switches.CompleteEndTags);
    LineNumbersCheck->setChecked(switches.LineNumbers);
    SpellAsYouTypeCheck->setChecked(switches.SpellAsYouType);
}

QString EditingPage::SpellLanguage() const
{
    // With no entry current, currentData() is an invalid QVariant and the result is an empty
    // string.
    return SpellLanguageList->currentData().toString();
}

// An empty code, or one no longer installed, shows the dictionary the
// pages get: the user's locale's.
void EditingPage::SetSpellLanguage(const QString &code)
{
    // The lookup can settle on another dictionary than the code asked for, so the list is searched
    // for the code of the dictionary found. A later SpellLanguage() then returns that code, not
    // the argument. A null result clears the choice with index -1.
    const Dictionary *shown = m_book.DictionaryForPage(QString(), code);
    SpellLanguageList->setCurrentIndex(shown ? SpellLanguageList->findData(shown->Code) : -1);
}
