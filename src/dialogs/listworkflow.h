#pragma once

#include "dialogs/listkinds.h"

#include <QString>
#include <QStringList>

// The values of a list dialog's controls, as typed. Multi-line boxes give
// LF line ends; what is written has CR LF.
struct ListFields {
    QString Item;
    // The descriptive list's topic and text instead of the item.
    QString Topic;
    QString Text;
    // The checked type option, an index into the kind's TypeOptions; -1 for none.
    int TypeOption = -1;
    QString StartValue = DefaultStartValue;
};

// Where a list is: Fresh before anything was written, New list after
// Start, Existing list after an Add from Fresh (an item added to a list
// that is already in the document).
enum class ListStage { Fresh, NewList, ExistingList };

// The box that gets the keyboard after a step.
enum class ListFocus { Item, Topic, Text };

// What one press of Start, Add or the close button does.
struct ListStep {
    // Shown in turn before anything is written.
    QStringList Messages;
    // Written at the caret, replacing the selection; empty writes nothing.
    QString Written;
    // The item was taken: the boxes are emptied.
    bool Taken = false;
    // The dialog closes.
    bool Closes = false;
    ListFocus Focus = ListFocus::Item;
};

// The workflow of one list dialog from its opening in the Fresh state on.
// It decides what each button writes and where the list goes next; the
// dialog shows the messages, writes the text and shows the captions.
class ListWorkflow {
public:
    explicit ListWorkflow(ListKind kind) : m_kind(ListKindOf(kind)) {}

    const ListKindData &Kind() const { return m_kind; }
    ListStage Stage() const { return m_stage; }

    // Start (Fresh only): opens the list with its first item.
    ListStep Start(const ListFields &fields);
    // Add (any stage): one more item.
    ListStep Add(const ListFields &fields);
    // The close button: Cancel in Fresh, Done afterwards.
    ListStep Close(const ListFields &fields);

    bool StartShown() const { return m_stage == ListStage::Fresh; }
    QString StartCaption() const;
    QString AddCaption() const;
    QString CloseCaption() const;

private:
    // The message that refuses the item, or nothing when it can be written.
    ListStep Refusal(const ListFields &fields) const;
    QString OpenTag(const ListFields &fields, QStringList &messages) const;

    const ListKindData &m_kind;
    ListStage m_stage = ListStage::Fresh;
};

// The lines of one item without a line end after them:
// "     <LI> {item}", or "     <DT> {topic}{CRLF}          <DD> {text}".
QString ListItemLines(const ListKindData &kind, const ListFields &fields);

// The START attribute of a numbered list, with its leading blank; empty for
// the box's default "1" and for a value below 1, which also sets `refused`.
QString StartValueAttribute(const QString &startValue, bool &refused);
