/*
 * Steps through the misspelt words of a page, one at a time. The constructor already searches for
 * the first word; after that each action button applies its choice to the current word and calls
 * GoOn, which shows the next word or ends the dialog. ShowSpellingCheck chooses the dictionary
 * from the page's declared language and the settings, and opens the dialog only when a first word
 * was found.
 */
#include "ui/check/spellingdialog.h"

#include "core/editor.h"
#include "core/platform.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "spell/pagelanguage.h"
#include "spell/spellbook.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString CompleteMessage = QStringLiteral("The spelling check is complete.");
const QString NoDictionaryMessage =
    QStringLiteral("No spelling dictionary is installed. Install one for your language, such "
                   "as the Debian package hunspell-en-us or hunspell-en-gb, and start the "
                   "check again.");

// Shown of the suggestions at most.
constexpr int MostSuggestions = 7;

// The sentence as the label shows it, the word in bold.
QString SentenceMarkup(const WordInSentence &sentence)
{
    // Each piece is escaped before the bold tags are added, because the label reads rich text: an
    // ampersand or angle bracket from the page would otherwise be taken as markup.
    return sentence.Before.toHtmlEscaped() + QStringLiteral("<b>") + sentence.Word.toHtmlEscaped() +
           QStringLiteral("</b>") + sentence.After.toHtmlEscaped();
}

} // namespace

SpellingDialog::SpellingDialog(SpellBook &book, Speller &speller, Editor &editor,
                               Platform &platform, QWidget *parent)
    : CentredDialog(parent), m_book(book), m_check(book, speller, editor), m_platform(platform)
{
    setObjectName(QStringLiteral("frmSpelling"));
    setWindowTitle(QStringLiteral("Spelling"));
    SentenceLabel = MakeLabel("SentenceLabel", QString(), this);
    SentenceLabel->setTextFormat(Qt::RichText);
    SentenceLabel->setWordWrap(true);
    SentenceLabel->setMinimumWidth(320);
    ChangeToBox = MakeTextBox("ChangeToBox", this);
    SuggestionList = Named(new QListWidget(this), "SuggestionList");
    IgnoreButton = MakeButton("IgnoreButton", QStringLiteral("&Ignore"), this);
    IgnoreAllButton = MakeButton("IgnoreAllButton", QStringLiteral("I&gnore All"), this);
    AddButton = MakeButton("AddButton", QStringLiteral("&Add"), this);
    ChangeButton = MakeButton("ChangeButton", QStringLiteral("&Change"), this);
    ChangeAllButton = MakeButton("ChangeAllButton", QStringLiteral("Change A&ll"), this);
    CloseButton = MakeButton("CloseButton", QStringLiteral("Close"), this);

    auto *fields = new QVBoxLayout;
    fields->addWidget(
        MakeLabel("NotInDictionaryLabel", QStringLiteral("Not in dictionary:"), this));
    fields->addWidget(SentenceLabel);
    fields->addWidget(MakeCaption(QStringLiteral("Change &to:"), ChangeToBox));
    fields->addWidget(ChangeToBox);
    fields->addWidget(MakeCaption(QStringLiteral("&Suggestions:"), SuggestionList));
    fields->addWidget(SuggestionList);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtonColumn(
        {IgnoreButton, IgnoreAllButton, AddButton, ChangeButton, ChangeAllButton, CloseButton},
        nullptr));
    // Has to come before the first ShowWord, which relies on the list's signal to fill the Change
    // To box.
    ConnectButtons();
    // The search runs before the dialog is opened, so HasWord is meaningful as soon as the
    // constructor returns. With no word found the message appears here and the caller skips exec.
    if (m_check.Next())
        ShowWord();
    else
        m_platform.ShowMessage(CompleteMessage, MessageButtons::Ok, MessageIcon::Information);
}

void SpellingDialog::ConnectButtons()
{
    // Choosing a suggestion overwrites whatever was typed in the box. The change buttons read only
    // the box, so a typed correction and a chosen one take the same path.
    connect(SuggestionList, &QListWidget::currentTextChanged, ChangeToBox, &QLineEdit::setText);
    connect(IgnoreButton, &QPushButton::clicked, this, &SpellingDialog::GoOn);
    connect(IgnoreAllButton, &QPushButton::clicked, this, [this] {
        m_check.IgnoreAll();
        GoOn();
    });
    connect(AddButton, &QPushButton::clicked, this, [this] {
        // A failed Add is reported, but the check still moves on to the next word.
        if (!m_check.Add())
            m_platform.ShowMessage(m_book.UnwrittenListMessage(), MessageButtons::Ok,
                                   MessageIcon::Warning);
        GoOn();
    });
    connect(ChangeButton, &QPushButton::clicked, this, [this] {
        m_check.Change(ChangeToBox->text());
        GoOn();
    });
    connect(ChangeAllButton, &QPushButton::clicked, this, [this] {
        m_check.ChangeAll(ChangeToBox->text());
        GoOn();
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SpellingDialog::GoOn()
{
    // With two misspelt words, the constructor shows the first, one click on Ignore shows the
    // second, and the next click finds none and ends the dialog.
    if (m_check.Next()) {
        ShowWord();
        return;
    }
    m_platform.ShowMessage(CompleteMessage, MessageButtons::Ok, MessageIcon::Information);
    accept();
}

// With no suggestion the word itself stands in the box, to be corrected
// by hand.
void SpellingDialog::ShowWord()
{
    SentenceLabel->setText(SentenceMarkup(m_check.Sentence()));
    // Emptying the list leaves no current row, so selecting row 0 below counts as a change and
    // sends its text to the box, even if it equals the previous suggestion.
    SuggestionList->clear();
    SuggestionList->addItems(m_check.Suggestions(MostSuggestions));
    if (SuggestionList->count() > 0)
        SuggestionList->setCurrentRow(0);
    else
        ChangeToBox->setText(m_check.Current()->Text);
    // Focus returns to Change for every word, so the offered correction can be taken from the
    // keyboard straight away.
    ChangeButton->setFocus();
}

void ShowSpellingCheck(AppContext &context, Editor *editor, QWidget *parent)
{
    if (!editor)
        return;
    SpellBook &book = context.State.Spell;
    QString pageLanguage;
    // The callback writes to a local variable, so it must have run by the time ReadBytes returns:
    // the next statement already uses the language.
    editor->ReadBytes([&](QByteArrayView bytes) { pageLanguage = DeclaredLanguage(bytes); });
    const Dictionary *dictionary =
        book.DictionaryForPage(pageLanguage, context.State.Settings.SpellLanguage);
    if (!dictionary) {
        context.Os.ShowMessage(NoDictionaryMessage, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The dialog keeps references to the book and the platform, both of which come from the
    // context and outlive this local object.
    SpellingDialog dialog(book, book.SpellerOf(*dictionary), *editor, context.Os, parent);
    if (dialog.HasWord())
        dialog.exec();
}
