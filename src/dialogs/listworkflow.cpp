/*
 * Turns the Start, Add and close buttons of a list dialog into text to write, messages to show and
 * the next stage of the list. Start and Add first ask Refusal; only when it returns no message do
 * they build their text with ListItemLines and hand it back as a ListStep for the dialog to carry
 * out. The stage is the state kept between presses: Start moves Fresh to NewList, Add moves Fresh
 * to ExistingList, and Close reads it to decide whether a close tag is due.
 */
#include "dialogs/listworkflow.h"

#include "core/lineend.h"
#include "settings/lenientnumber.h"

namespace {
const QString ItemIndent = QStringLiteral("     <LI> ");
const QString TopicIndent = QStringLiteral("     <DT> ");
const QString TextIndent = QStringLiteral("          <DD> ");

// A box's text with the document's CR LF line ends.
QString DocumentLines(QString boxText)
{
    // Expects bare LF ends as the boxes give them; text that already had CR LF would come out as
    // CR CR LF. The parameter is a copy, so replacing in place leaves the caller's field alone.
    return boxText.replace(QLatin1Char('\n'), CrLf);
}

bool IsDescriptive(const ListKindData &kind)
{
    return kind.Kind == ListKind::Descriptive;
}

// Nothing typed in the item box, or in both descriptive boxes.
bool NothingTyped(const ListKindData &kind, const ListFields &fields)
{
    if (IsDescriptive(kind))
        return fields.Topic.isEmpty() && fields.Text.isEmpty();
    return fields.Item.isEmpty();
}

ListStep Written(const QString &text)
{
    ListStep step;
    step.Written = text;
    step.Taken = true;
    return step;
}

ListStep Closing(const QString &text)
{
    ListStep step;
    step.Written = text;
    step.Closes = true;
    return step;
}
} // namespace

QString ListItemLines(const ListKindData &kind, const ListFields &fields)
{
    if (IsDescriptive(kind))
        return TopicIndent + DocumentLines(fields.Topic) + CrLf + TextIndent +
               DocumentLines(fields.Text);
    return ItemIndent + DocumentLines(fields.Item);
}

QString StartValueAttribute(const QString &startValue, bool &refused)
{
    refused = ParseLenientNumber(startValue) < 1;
    // The default is matched as text, after the range check: "1" writes nothing, "5" gives "
    // START=5", and "0" sets refused and writes nothing.
    if (refused || startValue == DefaultStartValue)
        return {};
    return QStringLiteral(" START=") + startValue;
}

ListStep ListWorkflow::Refusal(const ListFields &fields) const
{
    ListStep step;
    if (!IsDescriptive(m_kind)) {
        if (fields.Item.isEmpty())
            step.Messages << QLatin1String(m_kind.EmptyItemMessage);
        return step;
    }
    // Focus is set even when nothing is refused, because Start and Add copy it into their own step
    // so that the next descriptive item begins at the topic.
    step.Focus = ListFocus::Topic;
    // The topic is checked first, so two empty boxes give the topic message alone.
    if (fields.Topic.isEmpty()) {
        step.Messages << DescriptiveTopicMessage;
    } else if (fields.Text.isEmpty()) {
        step.Messages << DescriptiveTextMessage;
        step.Focus = ListFocus::Text;
    }
    return step;
}

// The type and start pieces are read here, at Start only.
QString ListWorkflow::OpenTag(const ListFields &fields, QStringList &messages) const
{
    QString tag = QLatin1Char('<') + QLatin1String(m_kind.TagName);
    // The index is checked at both ends: -1 means no option, and a kind without type options has
    // size 0, so no index passes.
    if (fields.TypeOption >= 0 && fields.TypeOption < m_kind.TypeOptions.size())
        tag += QLatin1String(m_kind.TypeOptions[fields.TypeOption].Attribute);
    if (m_kind.HasStartValue) {
        bool refused = false;
        tag += StartValueAttribute(fields.StartValue, refused);
        // A refused start value doesn't stop the list; the tag is written without START and the
        // message travels with the step.
        if (refused)
            messages << StartValueMessage;
    }
    return tag + QLatin1Char('>');
}

ListStep ListWorkflow::Start(const ListFields &fields)
{
    ListStep refusal = Refusal(fields);
    // Outside Fresh this returns a step with no text to write, so a second open tag can't be
    // produced. A refused item leaves the stage at Fresh, and Start can be pressed again.
    if (m_stage != ListStage::Fresh || !refusal.Messages.isEmpty())
        return refusal;
    QStringList messages;
    const QString openTag = OpenTag(fields, messages);
    ListStep step = Written(CrLf + openTag + CrLf + ListItemLines(m_kind, fields) + CrLf);
    step.Messages = messages;
    step.Focus = refusal.Focus;
    m_stage = ListStage::NewList;
    return step;
}

ListStep ListWorkflow::Add(const ListFields &fields)
{
    ListStep refusal = Refusal(fields);
    if (!refusal.Messages.isEmpty())
        return refusal;
    ListStep step = Written(ListItemLines(m_kind, fields) + CrLf);
    step.Focus = refusal.Focus;
    // In NewList the stage must stay as it is, or Close would leave out the close tag that Start's
    // open tag needs.
    if (m_stage == ListStage::Fresh)
        m_stage = ListStage::ExistingList;
    return step;
}

// Done in a new list writes the last item, if any, and the close tag. A
// descriptive item with only its topic or only its text is refused, as
// Start and Add refuse it, rather than closing the list without it.
ListStep ListWorkflow::Close(const ListFields &fields)
{
    const QString closeTag = ListCloseTag(m_kind);
    const bool nothingTyped = NothingTyped(m_kind, fields);
    switch (m_stage) {
    case ListStage::Fresh: return Closing({});
    case ListStage::ExistingList:
        // No close tag here, since the open tag wasn't written by this dialog.
        return Closing(nothingTyped ? QString() : ListItemLines(m_kind, fields));
    case ListStage::NewList: break;
    }
    if (nothingTyped)
        return Closing(closeTag + CrLf);
    ListStep refusal = Refusal(fields);
    if (!refusal.Messages.isEmpty())
        return refusal;
    const QString lastLines = ListItemLines(m_kind, fields) + CrLf + closeTag;
    return Closing(IsDescriptive(m_kind) ? lastLines + CrLf : lastLines);
}

QString ListWorkflow::StartCaption() const
{
    return QLatin1String(m_kind.StartCaption);
}

QString ListWorkflow::AddCaption() const
{
    // Fresh shares the caption of ExistingList, because an Add pressed in Fresh goes to a list
    // already in the document.
    return m_stage == ListStage::NewList ? QStringLiteral("&Add a List Item")
                                         : QStringLiteral("&Add to Existing List");
}

QString ListWorkflow::CloseCaption() const
{
    return m_stage == ListStage::Fresh ? QStringLiteral("&Cancel") : QStringLiteral("&Done");
}
