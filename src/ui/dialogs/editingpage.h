#pragma once

#include "settings/editingswitches.h"

#include "ui/dialogs/optionspage.h"

class QCheckBox;
class QComboBox;
class SpellBook;

// The Editing page of the preferences dialog: the switches of the editing
// aids, which take effect as soon as the page is saved, and the language
// of pages that declare none, among the installed dictionaries by name.
// Without a dictionary the spelling's controls are disabled.
class EditingPage : public OptionsPage {
    Q_OBJECT
public:
    EditingPage(const SpellBook &book, QWidget *parent);

    QCheckBox *ColourAsYouTypeCheck;
    QCheckBox *CompleteEndTagsCheck;
    QCheckBox *LineNumbersCheck;
    QCheckBox *SpellAsYouTypeCheck;
    QComboBox *SpellLanguageList;

    EditingSwitches Switches() const;
    void SetSwitches(const EditingSwitches &switches);
    // A dictionary code; empty chooses the user's locale's dictionary.
    QString SpellLanguage() const;
    void SetSpellLanguage(const QString &code);

private:
    const SpellBook &m_book;
    DialogButtons m_buttons;
};
