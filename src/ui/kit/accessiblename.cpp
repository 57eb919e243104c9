/*
 * Derives the names a screen reader says from captions, and keeps them in step when a caption
 * changes. PlainName() cleans a caption, and FieldPhrase() turns a field's name into words for the
 * middle of a sentence. A button named after its field needs the field's name to be set first, so
 * NameAfterField() puts the naming off until the button is polished, unless that has already
 * happened.
 */
#include "ui/kit/accessiblename.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace {
// An "&" marks the character after it as the access key, and "&&" shows
// a single "&".
QString WithoutAccessKey(const QString &caption)
{
    QString plain;
    // On "&" the index moves on one and the character there is copied unread: "Fi&nd" gives
    // "Find", and "&&" gives "&". A lone "&" at the end moves the index past the text, which the
    // second check catches.
    for (int at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&'))
            ++at;
        if (at < caption.size())
            plain += caption[at];
    }
    return plain;
}

bool IsCapitalisedOnlyAtStart(const QString &word)
{
    // "Text" passes, since "ext" equals its own lower case; "FTP" fails on "TP". A single letter
    // such as "A" fails the length test and keeps its case.
    return word.size() > 1 && word[0].isUpper() && word.mid(1) == word.mid(1).toLower();
}

void NameNow(QWidget *button, const QString &action, const QWidget *field)
{
    button->setAccessibleName(action + QLatin1Char(' ') + FieldPhrase(field->accessibleName()));
}

// Waits for the button's first polish, then names it after the field.
class FieldNamer : public QObject {
public:
    // A child of the button, so it goes with the button if no polish ever comes. The field may go
    // earlier, hence the guarded pointer; the button then keeps the name it has.
    FieldNamer(QWidget *button, const QString &action, const QWidget *field)
        : QObject(button), m_button(button), m_action(action), m_field(field)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (m_field)
                NameNow(m_button, m_action, m_field);
            m_button->removeEventFilter(this);
            // Deleted later because this object's own filter is still running. It names the button
            // once, and later polishes pass it by.
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_button;
    QString m_action;
    QPointer<const QWidget> m_field;
};
} // namespace

QString PlainName(const QString &caption)
{
    // Blanks go first so that a colon before them is at the end, and again afterwards for blanks
    // that stood before the colon: "Name : " becomes "Name".
    QString plain = WithoutAccessKey(caption).trimmed();
    while (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain.trimmed();
}

QString FieldPhrase(const QString &fieldName)
{
    static const QRegularExpression instruction(QStringLiteral("^Enter\\s+"));
    // "Enter Text Color" loses "Enter " and becomes "text color". The pattern needs a blank after
    // the word, so a field named just "Enter" is not emptied.
    QStringList words = QString(fieldName).remove(instruction).split(QLatin1Char(' '));
    for (QString &word : words)
        if (IsCapitalisedOnlyAtStart(word))
            word = word.toLower();
    return words.join(QLatin1Char(' '));
}

void NameAfterField(QWidget *button, const QString &action, const QWidget *field)
{
    if (!field)
        return;
    if (button->testAttribute(Qt::WA_WState_Polished))
        NameNow(button, action, field);
    else
        new FieldNamer(button, action, field);
}

void SetCaptionText(QLabel *caption, const QString &text)
{
    caption->setText(text);
    if (QWidget *box = caption->buddy())
        box->setAccessibleName(PlainName(text));
}

void SetCaptionText(QAbstractButton *button, const QString &text)
{
    button->setText(text);
    button->setAccessibleName(PlainName(text));
}
