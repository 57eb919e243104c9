/*
 * Builds the topic list in one pass over the document's text blocks, taking those that are
 * headings and hold an anchor.
 */
#include "ui/platform/helptopics.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {
// The first anchor name in the block, or "".
QString AnchorIn(const QTextBlock &block)
{
    // Anchor names sit in the character format of the text pieces, not in the block's own format.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return QString();
}
} // namespace

QList<HelpTopic> HelpTopicsOf(const QTextDocument &document)
{
    QList<HelpTopic> topics;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Level 0 is an ordinary paragraph.
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const QString anchor = AnchorIn(block);
        if (!anchor.isEmpty())
            topics.append({anchor, block.text().trimmed(), block.position()});
    }
    return topics;
}
