/*
 * Builds the APPLET element and supplies the applet dialog's alignment list. The list is a copy of
 * the image dialog's, with only the descriptions replaced, so an item chosen in the dialog leads
 * back to the attribute text that images use. BuildApplet looks that text up and joins it with the
 * optional attributes.
 */
#include "dialogs/applet.h"

#include <array>

namespace {
// The opening holds the blank, the name and the equals sign, so an empty value drops the whole
// attribute. Without a closing argument the value stays unquoted: " WIDTH=" with "100" gives
// WIDTH=100.
QString Attribute(const char *opening, const QString &value, const char *closing = "")
{
    if (value.isEmpty())
        return {};
    return QLatin1String(opening) + value + QLatin1String(closing);
}

// In the order of the image dialog's alignment list.
const std::array<const char *, 10> Descriptions{
    "",
    "Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the "
    "line.",
    "Aligns the middle of the applet with the middle of the baseline text.",
    "Aligns the bottom of the applet with the baseline of the text.",
    "Aligns applet to the left margin and wraps multiple lines of text next to (to the right "
    "of) the image.",
    "Aligns applet to the right margin and wraps multiple lines of text next to (to the left "
    "of) the image.",
    "Aligns the top of the applet with the top of the tallest text in the line.",
    "Aligns the middle of the applet with the middle of the largest item in the line.",
    "Aligns the bottom of the applet with the baseline of the text.",
    "Aligns the bottom of the applet with the bottom of the lowest item in the line.",
};

std::vector<ImageAlignment> MakeAppletAlignments()
{
    std::vector<ImageAlignment> alignments = ImageAlignments();
    // Descriptions are matched by position alone, so both lists must keep the same order. An
    // eleventh image alignment would make at() throw.
    for (size_t item = 0; item < alignments.size(); ++item)
        alignments[item].Description = QLatin1String(Descriptions.at(item));
    return alignments;
}
} // namespace

const std::vector<ImageAlignment> &AppletAlignments()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<ImageAlignment> alignments = MakeAppletAlignments();
    return alignments;
}

QString AppletAlignAttribute(const QString &item)
{
    // The text must match an item exactly; anything else falls through to the empty result.
    for (const ImageAlignment &alignment : AppletAlignments())
        if (alignment.Item == item)
            return alignment.Attribute;
    return {};
}

TagOutcome BuildApplet(const AppletFields &fields)
{
    if (fields.Name.isEmpty())
        return Refusing(QStringLiteral("Please enter Applet name in the box below."),
                        QStringLiteral("Text1"));
    return Inserting(
        QStringLiteral("<APPLET CODE=\"") + fields.Name + QLatin1Char('"') +
        Attribute(" CODEBASE=\"", fields.Codebase, "\"") + Attribute(" ALT=\"", fields.Alt, "\"") +
        AppletAlignAttribute(fields.Align) + Attribute(" WIDTH=", fields.Width) +
        Attribute(" HEIGHT=", fields.Height) + Attribute(" VSPACE=", fields.VerticalSpace) +
        Attribute(" HSPACE=", fields.HorizontalSpace) + QStringLiteral(">\r\n</APPLET>"));
}
