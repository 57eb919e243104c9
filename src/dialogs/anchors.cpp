/*
 * Turns the fields of the link, bookmark and mail dialogs into anchor elements. Each builder
 * checks its required fields in turn and refuses with a message at the first one missing, so the
 * element is put together only once its fields have passed. The outcome carries either the message
 * or the finished text, and no editor is touched here.
 */
#include "dialogs/anchors.h"

namespace {
QString AnchorElement(const QString &href, const QString &target, const QString &text)
{
    return QStringLiteral("<A HREF=\"") + href + QLatin1Char('"') + target + QLatin1Char('>') +
           text + QStringLiteral("</A>");
}

// The result brings its own leading blank, because AnchorElement joins it directly to the closing
// quote of HREF.
QString TargetAttribute(const QString &frame)
{
    return frame.isEmpty() ? QString() : QStringLiteral(" TARGET=\"") + frame + QLatin1Char('"');
}

// The HREF of a bookmark link, or empty with `missingName` set.
QString BookmarkHref(const HypertextFields &fields, bool &missingName)
{
    missingName = false;
    // With the address untouched, bookmark "top" gives "#top". An address emptied by hand doesn't
    // match here but gives the same "#top" at the last line.
    if (fields.Address.compare(AddressPrompt, Qt::CaseInsensitive) == 0)
        return QLatin1Char('#') + fields.Bookmark;
    if (fields.Bookmark.isEmpty()) {
        missingName = true;
        return {};
    }
    return fields.Address + QLatin1Char('#') + fields.Bookmark;
}
} // namespace

bool IsBlankAddress(const QString &address)
{
    return address.isEmpty() || address.compare(AddressPrompt, Qt::CaseInsensitive) == 0;
}

TagOutcome BuildHypertextLink(const HypertextFields &fields)
{
    if (fields.Text.isEmpty())
        return Refusing(QStringLiteral("Please enter text to be linked in the box below."));
    // Only a plain link needs an address; for a bookmark link a blank one means the same page.
    if (!fields.ToBookmark && IsBlankAddress(fields.Address))
        return Refusing(
            QStringLiteral("Please enter Web site to be linked in the appropriate box"));
    const QString target = TargetAttribute(fields.TargetFrame);
    if (!fields.ToBookmark)
        return Inserting(AnchorElement(fields.Address, target, fields.Text));
    // The flag reports the missing name, so the caller needn't read a meaning into the href text.
    bool missingName = false;
    const QString href = BookmarkHref(fields, missingName);
    if (missingName)
        return Refusing(QStringLiteral("Please enter the bookmark name you wish to link to."));
    return Inserting(AnchorElement(href, target, fields.Text));
}

TagOutcome BuildBookmark(const BookmarkFields &fields)
{
    if (fields.Name.isEmpty())
        return Refusing(QStringLiteral("Please enter Bookmark name in the box below."),
                        QStringLiteral("Target"));
    return Inserting(QStringLiteral("<A NAME=\"") + fields.Name + QStringLiteral("\">") +
                     fields.Text + QStringLiteral("</A>"));
}

TagOutcome BuildMailLink(const MailLinkFields &fields)
{
    if (fields.Text.isEmpty())
        return Refusing(
            QStringLiteral("Please enter Text to link to your Email Address in the box below."));
    if (fields.Address.isEmpty())
        return Refusing(QStringLiteral("Please enter Email Address in the box below."));
    return Inserting(QStringLiteral(" <A HREF=\"mailto:") + fields.Address + QStringLiteral("\">") +
                     fields.Text + QStringLiteral("</A>"));
}
