#include "ui/kit/formkit.h"

#include "ui/kit/accessiblename.h"
#include "ui/kit/altkeys.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/optionbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// F1 pressed and released on the widget, as if from the keyboard; the key
// travels up to its window, so help knows the page the widget is on.
void PressF1In(QWidget *widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// A box in a titled frame is named by the frame's title, as long as no
// caption of its own names it.
template <typename Box>
Box *NamedByFrame(Box *box)
{
    if (auto *frame = qobject_cast<QGroupBox *>(box->parentWidget()))
        box->setAccessibleName(PlainName(frame->title()));
    return box;
}
} // namespace

QLineEdit *MakeTextBox(const char *name, QWidget *parent)
{
    auto *box = NamedByFrame(Named(new QLineEdit(parent), name));
    TypeNoAltKeys(box);
    return box;
}

QPlainTextEdit *MakeMultiLineBox(const char *name, QWidget *parent)
{
    auto *box = NamedByFrame(Named(new QPlainTextEdit(parent), name));
    box->setTabChangesFocus(true);
    TypeNoAltKeys(box);
    return box;
}

QLabel *MakeCaption(const QString &text, QWidget *box)
{
    auto *caption = new QLabel(text, box->parentWidget());
    caption->setObjectName(box->objectName() + QLatin1String("Caption"));
    caption->setBuddy(box);
    box->setAccessibleName(PlainName(text));
    return caption;
}

QLabel *MakeLabel(const char *name, const QString &text, QWidget *parent)
{
    return Named(new QLabel(text, parent), name);
}

QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = Named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    PressOnEnter(button);
    return button;
}

QToolButton *MakePictureButton(const char *name, QStyle::StandardPixmap picture, QWidget *parent)
{
    auto *button = Named(new QToolButton(parent), name);
    button->setIcon(parent->style()->standardIcon(picture));
    PressOnEnter(button);
    return button;
}

QToolButton *MakeHelpButton(const char *name, QWidget *parent)
{
    QToolButton *button = AccessiblyNamed(
        MakePictureButton(name, QStyle::SP_MessageBoxQuestion, parent), QStringLiteral("Help"));
    QObject::connect(button, &QToolButton::clicked, button, [button] { PressF1In(button); });
    return button;
}

QToolButton *MakeBrowseButton(const char *name, const QWidget *field, QWidget *parent)
{
    QToolButton *button = MakePictureButton(name, QStyle::SP_DirOpenIcon, parent);
    NameAfterField(button, QStringLiteral("Browse for"), field);
    return button;
}

QCheckBox *MakeCheckBox(const char *name, const QString &caption, QWidget *parent)
{
    return AccessiblyNamed(Named(new QCheckBox(caption, parent), name), PlainName(caption));
}

QComboBox *MakeComboBox(const char *name, QWidget *parent, ComboKind kind, const QStringList &items)
{
    auto *box = NamedByFrame(Named(new QComboBox(parent), name));
    if (kind == ComboKind::Editable)
        KeepTypedText(box);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

// Qt's editable combo box completes typing from its list, ignoring letter
// case, and when its text box loses the focus it sets the current item to
// the one its text matches and emits activated(). Both are switched off.
void KeepTypedText(QComboBox *box)
{
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    // The box hands its keys to its text box directly, past the text box's
    // filters, so both are kept from typing Alt keys.
    TypeNoAltKeys(box);
    TypeNoAltKeys(box->lineEdit());
}

QRadioButton *MakeOptionButton(const char *name, const QString &caption, QWidget *parent)
{
    return AccessiblyNamed(Named(new OptionButton(caption, parent), name), PlainName(caption));
}

QWidget *MakeOptionGroup(const QString &question, QWidget *parent)
{
    return AccessiblyNamed(new QWidget(parent), PlainName(question));
}

QGroupBox *MakeFrame(const char *name, const QString &title, QWidget *parent)
{
    return AccessiblyNamed(Named(new QGroupBox(title, parent), name), PlainName(title));
}

void KeepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
