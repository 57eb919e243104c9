#pragma once

#include <QList>
#include <QString>

// The five list dialogs share one workflow; what differs between them is
// held here as data.
enum class ListKind { Bulleted, Numbered, Descriptive, Directory, Interactive };

// One option button of a list's type frame and the attribute it writes.
struct ListTypeOption {
    const char *Caption;
    const char *Attribute; // with its leading blank: " TYPE=square"
};

struct ListKindData {
    ListKind Kind;
    const char *Form;      // the dialog's objectName
    const char *Caption;   // its window title
    const char *ItemFrame; // the caption of the frame around the item box
    const char *TagName;   // "UL": the open tag is "<UL" + pieces + ">"
    // Shown when Start or Add finds the item box empty; the descriptive list
    // has the two messages below instead.
    const char *EmptyItemMessage;
    const char *StartCaption; // the start button in the Fresh state
    const char *TypeFrame;    // the frame of the type options, or null for none
    QList<ListTypeOption> TypeOptions;
    // Whether the start value box "Start=" follows the type options.
    bool HasStartValue = false;
};

// Every list dialog, in the order of ListKind.
const QList<ListKindData> &ListKinds();
const ListKindData &ListKindOf(ListKind kind);

// "</UL>" and the like.
QString ListCloseTag(const ListKindData &kind);

// The text of the "Help" frame: how to build a list with this dialog.
QString ListInstructions(const ListKindData &kind);

inline const QString DescriptiveTopicMessage =
    QStringLiteral("Please enter text for a Descriptive list Topic.");
inline const QString DescriptiveTextMessage =
    QStringLiteral("Please enter text for the Descriptive list Text.");
inline const QString StartValueMessage =
    QStringLiteral("The Netscape Start value must be equal to or greater than 1.");
inline const QString DefaultStartValue = QStringLiteral("1");
