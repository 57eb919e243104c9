#pragma once

#include <QList>
#include <QString>

class QTextDocument;

// A topic of the help page: a heading that holds an anchor ("contents",
// "context-33", "external"). Its text runs from its heading to the next
// topic's heading.
struct HelpTopic {
    QString Anchor;
    QString Title;
    int Position = 0; // where the heading starts in the document
};

// The topics of the help page in the document, in their order.
QList<HelpTopic> HelpTopicsOf(const QTextDocument &document);
