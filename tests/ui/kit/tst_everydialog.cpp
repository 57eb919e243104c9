#include "dialogs/listkinds.h"
#include "support/accessiblenames.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/namedcontrols.h"
#include "spell/spellbook.h"
#include "support/testdictionaries.h"
#include "ui/builders/customframesdialog.h"
#include "ui/check/spellingdialog.h"
#include "ui/builders/formelementsdialog.h"
#include "ui/builders/formmakerdialog.h"
#include "ui/builders/framemakerdialog.h"
#include "ui/builders/framepropertiesdialog.h"
#include "ui/builders/frameschooserdialog.h"
#include "ui/builders/tablemakerdialog.h"
#include "ui/builders/tablepropertiesdialog.h"
#include "ui/builders/webwizarddialog.h"
#include "ui/dialogs/advancedimagedialog.h"
#include "ui/dialogs/appletdialog.h"
#include "ui/dialogs/backgroundsounddialog.h"
#include "ui/dialogs/bookmarkdialog.h"
#include "ui/dialogs/characterpickerdialog.h"
#include "ui/dialogs/convertdialog.h"
#include "ui/dialogs/custommenudialog.h"
#include "ui/dialogs/embeddialog.h"
#include "ui/dialogs/floatingframedialog.h"
#include "ui/dialogs/folderchooserdialog.h"
#include "ui/dialogs/formatcharactersdialog.h"
#include "ui/dialogs/horizontalruledialog.h"
#include "ui/dialogs/hypertextdialog.h"
#include "ui/dialogs/imagemapdialog.h"
#include "ui/dialogs/inlineimagedialog.h"
#include "ui/dialogs/listdialog.h"
#include "ui/dialogs/maillinkdialog.h"
#include "ui/dialogs/marqueedialog.h"
#include "ui/dialogs/metatagsdialog.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/dialogs/parameterdialog.h"
#include "ui/editor/gotolinedialog.h"
#include "ui/files/startchooserdialog.h"
#include "ui/host/aboutdialog.h"
#include "ui/search/finddialog.h"
#include "ui/search/globalreplacedialog.h"
#include "ui/search/replacedialog.h"
#include "ui/startscreendialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// What holds in every dialog of the program: its editable boxes keep what
// is typed, its groups of option buttons choose with the arrow keys, and a
// screen reader finds a name for every control.
namespace {
using MakeDialog = std::function<QDialog *(AppContext &, Editor *)>;

struct DialogMaker {
    const char *Form;
    MakeDialog Make;
};

template <typename Dialog>
DialogMaker WithEditor(const char *form)
{
    return {form, [](AppContext &context, Editor *editor) -> QDialog * {
                return new Dialog(context, editor);
            }};
}

template <typename Dialog>
DialogMaker WithContext(const char *form)
{
    return {form, [](AppContext &context, Editor *) -> QDialog * { return new Dialog(context); }};
}

template <typename Dialog>
DialogMaker Alone(const char *form)
{
    return {form, [](AppContext &, Editor *) -> QDialog * { return new Dialog; }};
}

DialogMaker List(const char *form, ListKind kind)
{
    return {form, [kind](AppContext &context, Editor *editor) -> QDialog * {
                return new ListDialog(context, kind, editor);
            }};
}

// Every dialog, by its form name.
const std::vector<DialogMaker> &Dialogs()
{
    static const std::vector<DialogMaker> dialogs{
        Alone<StartChooserDialog>("Start"),
        {"mainmenu",
         [](AppContext &context, Editor *) -> QDialog * {
             return new StartScreenDialog(context.Os);
         }},
        Alone<AboutDialog>("AboutFrm"),
        WithEditor<PagePropertiesDialog>("BGCOLOR"),
        {"Metatags",
         [](AppContext &context, Editor *) -> QDialog * {
             return new MetaTagsDialog(context.State.Page);
         }},
        WithEditor<HypertextDialog>("LINKTEXT"),
        WithEditor<BookmarkDialog>("Anchor1"),
        WithEditor<MailLinkDialog>("MailToForm"),
        WithEditor<InlineImageDialog>("LinkGraph"),
        WithContext<AdvancedImageDialog>("Video"),
        List("Bulleted", ListKind::Bulleted),
        List("Numbered", ListKind::Numbered),
        List("Descriptive", ListKind::Descriptive),
        List("Directry", ListKind::Directory),
        List("Interact", ListKind::Interactive),
        WithEditor<HorizontalRuleDialog>("HRForm"),
        WithEditor<BackgroundSoundDialog>("BGSound"),
        WithEditor<MarqueeDialog>("Marquee"),
        WithEditor<EmbedDialog>("EMBEDITEM"),
        WithEditor<FloatingFrameDialog>("Float"),
        WithEditor<FormatCharactersDialog>("FormatChar"),
        WithEditor<SpecialCharactersDialog>("Vowels"),
        WithEditor<AppletDialog>("Applet"),
        WithEditor<ParameterDialog>("Parametr"),
        WithEditor<ImageMapDialog>("UseMap"),
        WithContext<TablePropertiesDialog>("TableSizeForm"),
        WithEditor<TableMakerDialog>("HTMLTable"),
        WithEditor<FormMakerDialog>("FormElement"),
        WithEditor<FormElementsDialog>("FormStuff"),
        Alone<FramesChooserDialog>("Frames"),
        WithEditor<FrameMakerDialog>("FrameMaker"),
        WithContext<FramePropertiesDialog>("FrameProps"),
        WithEditor<CustomFramesDialog>("CstmFrame"),
        WithEditor<WebWizardDialog>("WebWiz"),
        WithEditor<ConvertDialog>("Convert"),
        WithEditor<OptionsDialog>("OptionsFrm"),
        {"CustomMenufrm",
         [](AppContext &context, Editor *) -> QDialog * {
             return new CustomMenuDialog(context.State.Settings);
         }},
        {"DirForm",
         [](AppContext &context, Editor *) -> QDialog * {
             return new FolderChooserDialog(context.State.Preferences, context.Os);
         }},
        Alone<FindDialog>("frmFind"),
        Alone<ReplaceDialog>("Replace"),
        WithContext<GlobalReplaceDialog>("GlobalReplace"),
        {"GoToLine",
         [](AppContext &context, Editor *editor) -> QDialog * {
             return new GoToLineDialog(context.Os, *editor);
         }},
        {"frmSpelling",
         [](AppContext &context, Editor *editor) -> QDialog * {
             SpellBook &book = context.State.Spell;
             book = SpellBook(TestDictionaryFolders(), {});
             editor->SetText(QStringLiteral("<P>A wrod to check.</P>"));
             return new SpellingDialog(book, book.SpellerOf(book.Dictionaries().front()), *editor,
                                       context.Os);
         }},
    };
    return dialogs;
}

const DialogMaker &DialogNamed(const QString &form)
{
    for (const DialogMaker &dialog : Dialogs())
        if (form == QLatin1String(dialog.Form))
            return dialog;
    qFatal("no dialog %s", qPrintable(form));
}

// Shown and active, so that its controls can have the keyboard focus.
bool ShowActive(QDialog *dialog)
{
    dialog->show();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

// Brings the page that holds the control to the front, in every stack and
// tab strip around it, and enables the control, so that it can take keys.
void BringIntoReach(QWidget *control)
{
    for (QWidget *child = control; child->parentWidget(); child = child->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
    control->setEnabled(true);
}

// The first control that Tab reaches in the dialog as it opens, or the
// control it hands its focus on to (a tab strip's tabs).
QWidget *FirstTabStop(QDialog *dialog)
{
    QWidget *stop = dialog->nextInFocusChain();
    while (stop != dialog && !((stop->focusPolicy() & Qt::TabFocus) && stop->isVisibleTo(dialog) &&
                               stop->isEnabled()))
        stop = stop->nextInFocusChain();
    while (stop->focusProxy())
        stop = stop->focusProxy();
    return stop;
}

QStringList ItemsOf(const QComboBox *box)
{
    QStringList items;
    for (int index = 0; index < box->count(); ++index)
        if (!box->itemText(index).isEmpty())
            items << box->itemText(index);
    return items;
}

QString SwappedCase(const QString &text)
{
    QString swapped;
    for (const QChar character : text)
        swapped += character.isUpper() ? character.toLower() : character.toUpper();
    return swapped;
}

// Texts that a completing or matching box would rewrite or take for a
// choice: an item in the other letter case, the start of an item, and an
// item typed exactly.
QStringList TypingsFor(const QComboBox *box)
{
    const QStringList items = ItemsOf(box);
    QStringList typings{QStringLiteral("typed text")};
    for (const QString &item : items)
        if (SwappedCase(item) != item) {
            typings << SwappedCase(item);
            break;
        }
    for (const QString &item : items)
        if (item.size() > 1 && !items.contains(item.chopped(1))) {
            typings << item.chopped(1);
            break;
        }
    if (!items.isEmpty())
        typings << items.first();
    return typings;
}

// Types the text over the box's text as a user does, and leaves with Tab.
void TypeAndLeave(QComboBox *box, const QString &text)
{
    QLineEdit *line = box->lineEdit();
    line->setFocus(Qt::TabFocusReason);
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Tab);
}

QString Described(const QComboBox *box, const QString &typed, const QString &shown, int picks)
{
    return QStringLiteral("%1: typed \"%2\", shows \"%3\", %4 picks")
        .arg(box->objectName(), typed, shown)
        .arg(picks);
}
} // namespace

class tst_EveryDialog : public DialogTest {
    Q_OBJECT

private:
    std::unique_ptr<QDialog> Make(const QString &form)
    {
        return std::unique_ptr<QDialog>(DialogNamed(form).Make(*m_context, m_editor.get()));
    }

private slots:
    void init();
    void cleanup();
    void editableBoxesKeepTypedText_data();
    void editableBoxesKeepTypedText();
    void optionGroupsChooseWithArrowKeys_data();
    void optionGroupsChooseWithArrowKeys();
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
    void everyDialogOpensWithItsFocusShown_data();
    void everyDialogOpensWithItsFocusShown();
    void everyDialogFitsTheScreen_data();
    void everyDialogFitsTheScreen();
};

void tst_EveryDialog::init()
{
    ResetContext();
    m_state.Settings.FavoriteUrls[1] = QStringLiteral("http://www.Example.com/");
    m_state.Settings.FavoriteUrls[2] = QStringLiteral("index.htm");
}

void tst_EveryDialog::cleanup()
{
    ReleaseContext();
}

void tst_EveryDialog::editableBoxesKeepTypedText_data()
{
    QTest::addColumn<QString>("form");
    for (const DialogMaker &dialog : Dialogs())
        QTest::newRow(dialog.Form) << QString::fromLatin1(dialog.Form);
}

// No editable box completes what is typed, changes its letter case or
// takes a typed text for an item chosen from its list.
void tst_EveryDialog::editableBoxesKeepTypedText()
{
    QFETCH(QString, form);
    std::unique_ptr<QDialog> dialog = Make(form);
    QCOMPARE(dialog->objectName(), form);
    QVERIFY(ShowActive(dialog.get()));
    for (QComboBox *box : dialog->findChildren<QComboBox *>()) {
        if (!box->isEditable())
            continue;
        BringIntoReach(box);
        for (const QString &typed : TypingsFor(box)) {
            QSignalSpy picked(box, &QComboBox::activated);
            TypeAndLeave(box, typed);
            QVERIFY2(!box->lineEdit()->hasFocus(), qPrintable(box->objectName()));
            QVERIFY2(box->currentText() == typed && picked.isEmpty(),
                     qPrintable(Described(box, typed, box->currentText(), int(picked.count()))));
        }
    }
}

void tst_EveryDialog::everyControlHasAnAccessibleName_data()
{
    QTest::addColumn<QString>("form");
    // What the user does first, in which control, to bring out more controls
    // or captions; none: the dialog as it opens.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("keys");
    for (const DialogMaker &dialog : Dialogs())
        QTest::newRow(dialog.Form)
            << QString::fromLatin1(dialog.Form) << QString() << QStringList();
    QTest::newRow("image map with a triangle") << "UseMap"
                                               << "SSOption3" << QStringList{"Space"};
    QTest::newRow("form element Select") << "FormElement"
                                         << "Combo1" << QStringList{"type:Select"};
    QTest::newRow("form element Checkbox") << "FormElement"
                                           << "Combo1" << QStringList{"type:Checkbox"};
    QTest::newRow("form element Image") << "FormElement"
                                        << "Combo1" << QStringList{"type:Image"};
}

// The name is the one the accessibility bridge hands a screen reader.
void tst_EveryDialog::everyControlHasAnAccessibleName()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QStringList, keys);
    std::unique_ptr<QDialog> dialog = Make(form);
    QVERIFY(ShowActive(dialog.get()));
    if (!control.isEmpty())
        PressKeys(Child(dialog.get(), control.toLatin1().constData()), keys);
    const QStringList faults = AccessibleNameFaults(dialog.get());
    // A long list would be cut short in the failure message.
    for (const QString &fault : faults)
        qWarning("%s: %s", qPrintable(form), qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(form + QLatin1String(":\n  ") + faults.join(QLatin1String("\n  "))));
}

void tst_EveryDialog::optionGroupsChooseWithArrowKeys_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("options");
    // The control that a chosen option puts the focus in; none: the option keeps it.
    QTest::addColumn<QString>("focusAfter");
    const QStringList bullets{"Option1(0)", "Option1(1)", "Option1(2)"};
    const QStringList numbers{"Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)", "Option1(4)"};
    const QStringList pair{"Option1", "Option2"};
    const QStringList three{"Option1", "Option2", "Option3"};
    const QStringList direction{"Option1(0)", "Option1(1)"};
    QTest::newRow("Bullet Type") << "Bulleted" << bullets << "";
    QTest::newRow("NumberType") << "Numbered" << numbers << "";
    QTest::newRow("form method") << "FormElement" << pair << "Text1";
    QTest::newRow("image map shape")
        << "UseMap" << QStringList{"SSOption1", "SSOption2", "SSOption3"} << "";
    QTest::newRow("rule alignment") << "HRForm" << three << "";
    QTest::newRow("marquee direction") << "Marquee" << QStringList{"SSOption1", "SSOption2"} << "";
    QTest::newRow("table caption alignment") << "TableSizeForm" << pair << "";
    QTest::newRow("table delimiter") << "Convert" << three << "";
    QTest::newRow("document start box") << "OptionsFrm" << pair << "";
    QTest::newRow("colored tags") << "OptionsFrm" << QStringList{"Option3", "Option4"} << "";
    // Custom, the fourth level, asks for the custom menus as soon as it is chosen.
    QTest::newRow("menu system") << "OptionsFrm" << QStringList{"Option5", "Option6", "Option7"}
                                 << "";
    QTest::newRow("find direction") << "frmFind" << direction << "";
    QTest::newRow("replace direction") << "Replace" << direction << "";
}

// Down on each option chooses the next one, and Up on the last the one
// before; the first starts unchosen in most groups, where Qt's own option
// button would only move the focus. Tab then leaves the group and Shift+Tab
// comes back to the chosen option.
void tst_EveryDialog::optionGroupsChooseWithArrowKeys()
{
    QFETCH(QString, form);
    QFETCH(QStringList, options);
    QFETCH(QString, focusAfter);
    std::unique_ptr<QDialog> dialog = Make(form);
    QVERIFY(ShowActive(dialog.get()));
    QList<QAbstractButton *> buttons;
    for (const QString &name : options) {
        auto *button = Child<QAbstractButton>(dialog.get(), name.toLatin1().constData());
        QVERIFY2(button, qPrintable(name));
        BringIntoReach(button);
        buttons << button;
    }
    const auto press = [](QWidget *on, Qt::Key key,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        on->setFocus(Qt::TabFocusReason);
        QTest::keyClick(on, key, modifiers);
    };
    const auto focusedAfterChoosing = [&](QAbstractButton *chosen) {
        return focusAfter.isEmpty() ? static_cast<QWidget *>(chosen)
                                    : Child(dialog.get(), focusAfter.toLatin1().constData());
    };
    for (int next = 1; next < buttons.size(); ++next) {
        press(buttons[next - 1], Qt::Key_Down);
        QVERIFY2(buttons[next]->isChecked(), qPrintable(buttons[next]->objectName()));
        QCOMPARE(QApplication::focusWidget(), focusedAfterChoosing(buttons[next]));
    }
    QAbstractButton *before = buttons[buttons.size() - 2];
    press(buttons.last(), Qt::Key_Up);
    QVERIFY(before->isChecked());
    QCOMPARE(QApplication::focusWidget(), focusedAfterChoosing(before));

    press(before, Qt::Key_Tab);
    QVERIFY(!buttons.contains(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
}

void tst_EveryDialog::everyDialogOpensWithItsFocusShown_data()
{
    QTest::addColumn<QString>("form");
    // The field a dialog starts in where it is not the first stop of Tab.
    QTest::addColumn<QString>("firstField");
    // Options starts in the first field of its first page, not on its tabs;
    // Spelling on Change, so that Enter takes the first suggestion.
    const QHash<QString, QString> startFields{
        {QStringLiteral("OptionsFrm"), QStringLiteral("Text1")},
        {QStringLiteral("frmSpelling"), QStringLiteral("ChangeButton")}};
    for (const DialogMaker &dialog : Dialogs()) {
        const QString form = QString::fromLatin1(dialog.Form);
        QTest::newRow(dialog.Form) << form << startFields.value(form);
    }
}

// Every dialog opens with the focus in its first field, and shows it: the
// style learns that the focus came by the keyboard, without which it draws
// no focus on a button, a check box or a tab.
void tst_EveryDialog::everyDialogOpensWithItsFocusShown()
{
    QFETCH(QString, form);
    QFETCH(QString, firstField);
    std::unique_ptr<QDialog> dialog = Make(form);
    QVERIFY(ShowActive(dialog.get()));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused, firstField.isEmpty()
                          ? FirstTabStop(dialog.get())
                          : Child(dialog.get(), firstField.toLatin1().constData()));
    QStyleOption shown;
    shown.initFrom(focused);
    QVERIFY(shown.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(shown.state.testFlag(QStyle::State_KeyboardFocusChange));
}

void tst_EveryDialog::everyDialogFitsTheScreen_data()
{
    editableBoxesKeepTypedText_data();
}

// However small the screen, a dialog takes no more than the screen's room
// for it, and each of its buttons comes wholly into view when it takes
// the focus.
void tst_EveryDialog::everyDialogFitsTheScreen()
{
    QFETCH(QString, form);
    std::unique_ptr<QDialog> dialog = Make(form);
    QVERIFY(ShowActive(dialog.get()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1 by %2").arg(dialog->width()).arg(dialog->height())));
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(dialog.get()) || !button->isEnabled() ||
            !(button->focusPolicy() & Qt::TabFocus))
            continue;
        button->setFocus(Qt::TabFocusReason);
        QVERIFY2(IsWhollyInView(button), qPrintable(button->objectName()));
    }
}

QTEST_MAIN(tst_EveryDialog)
#include "tst_everydialog.moc"
