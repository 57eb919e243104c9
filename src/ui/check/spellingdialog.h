#pragma once

#include "spell/spellingcheck.h"

#include "ui/kit/centreddialog.h"

class Editor;
class Platform;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct AppContext;

// "Spelling": goes through the page from the caret word by word (see
// SpellingCheck), showing each misspelt word in its sentence with the
// dictionary's suggestions, the first one chosen and in the Change To box.
// When no word is left it says "The spelling check is complete." and
// closes; Close or Esc stop the check where it is.
class SpellingDialog : public CentredDialog {
    Q_OBJECT
public:
    SpellingDialog(SpellBook &book, Speller &speller, Editor &editor, Platform &platform,
                   QWidget *parent = nullptr);

    // Whether a misspelt word was found to show; when none was, the check
    // is complete and has said so.
    bool HasWord() const { return m_check.Current().has_value(); }

    QLabel *SentenceLabel;
    QLineEdit *ChangeToBox;
    QListWidget *SuggestionList;
    QPushButton *IgnoreButton;
    QPushButton *IgnoreAllButton;
    QPushButton *AddButton;
    QPushButton *ChangeButton;
    QPushButton *ChangeAllButton;
    QPushButton *CloseButton;

private:
    void ConnectButtons();
    void GoOn();
    void ShowWord();

    const SpellBook &m_book;
    SpellingCheck m_check;
    Platform &m_platform;
};

// The "Check Spe&lling..." command: the dialog on the active page, or the
// message naming the packages to install when no dictionary is.
void ShowSpellingCheck(AppContext &context, Editor *editor, QWidget *parent);
