#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// The names a screen reader says for the controls of a form. Each maker of
// the kit gives its control one: a box the name of its caption (or of the
// frame it stands in), a button that fills a field a name after that
// field, the help button "Help".

// A caption as a screen reader says it: without its access-key marker, the
// colon after it and the blanks around it ("Fi&nd What:" is "Find What").
QString PlainName(const QString &caption);

// A field's name as part of a sentence: a leading "Enter", the caption's
// instruction to the user, is dropped, and a word capitalised only at its
// start is set in lower case, while "FTP" and "BorderColorLight" stay
// ("Text Color" is "text color").
QString FieldPhrase(const QString &fieldName);

// Names the button after the field it fills, the action before the field's
// phrase: "Browse for working directory", "Select text color". The name is
// taken when the button is first polished, so the field's caption may be
// made after the button. Without a field the button keeps its own name.
void NameAfterField(QWidget *button, const QString &action, const QWidget *field);

// Gives a caption made by MakeCaption() a new text, and its box the name
// that goes with it.
void SetCaptionText(QLabel *caption, const QString &text);

// Gives a check box or an option button a new caption, and the name that
// goes with it.
void SetCaptionText(QAbstractButton *button, const QString &text);
