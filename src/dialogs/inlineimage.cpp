/*
 * Builds the IMG element of the image dialog, optionally wrapped in a link, and runs its file
 * browse buttons. BuildImageTag checks the fields first, then has ImgElement join them with the
 * ready-made attribute texts of the LinkState, which must be filled in before the call. The
 * alignment table supplies the list's items along with their attribute texts and preview
 * placements. The two browse functions share the settings' image directory, which each of them can
 * move.
 */
#include "dialogs/inlineimage.h"

#include "dialogs/anchors.h"
#include "dialogs/linkstate.h"
#include "files/browsefile.h"
#include "pages/pageproperties.h"
#include "settings/settingsvalues.h"

namespace {
const QString &InlineImageFilter = BackgroundImageFilter;
const QString ImageLinkFilter =
    BackgroundImageFilter + QStringLiteral("|AU Files (*.au)|*.au|WAV Files (*.wav)|*.wav|"
                                           "HTML Files (*.htm, *.html)|*.htm;*.html");
// The preselected entries are given by position in the filter text, so adding or removing an entry
// ahead of them means changing these numbers too.
constexpr int GraphicsFilesEntry = 2;
constexpr int HtmlFilesEntry = 7;

// An empty value drops the whole attribute, name included, so a field left blank leaves no trace
// in the tag. Without a closing text the value stays unquoted: " WIDTH=" with "120" gives "
// WIDTH=120".
QString Attribute(const char *opening, const QString &value, const char *closing = "")
{
    if (value.isEmpty())
        return {};
    return QLatin1String(opening) + value + QLatin1String(closing);
}

QString ImgElement(const ImageFields &fields, const LinkState &attributes)
{
    // Every optional piece brings its own leading blank, so the pieces join without separators.
    // With directory "img", file "a.gif", width "120" and the rest empty, the result is <IMG
    // SRC="img/a.gif" WIDTH=120>.
    return QStringLiteral("<IMG SRC=\"") + DirectoryPrefix(fields.Directory) + fields.File +
           QLatin1Char('"') + Attribute(" LOWSRC=\"", fields.LowRes, "\"") +
           attributes.VideoAttributes + Attribute(" ALT=\"", fields.Alt, "\"") +
           attributes.ImageAlignAttribute + Attribute(" WIDTH=", fields.Width) +
           Attribute(" HEIGHT=", fields.Height) + Attribute(" BORDER=", fields.Border) +
           Attribute(" VSPACE=", fields.VerticalSpace) +
           Attribute(" HSPACE=", fields.HorizontalSpace) + attributes.ImageMapAttribute +
           QLatin1Char('>');
}
} // namespace

const std::vector<ImageAlignment> &ImageAlignments()
{
    using P = AlignPlacement;
    // Built once, on the first call, so the returned reference stays valid for later callers.
    // "Bottom(Default)" and "Baseline" share one placement but write different attributes, so a
    // placement does not identify an entry.
    static const std::vector<ImageAlignment> alignments{
        {QStringLiteral("None"), {}, {}, P::None},
        {QStringLiteral("Top"), QStringLiteral(" ALIGN=Top"),
         QStringLiteral("Aligns the top of the image with the top of the tallest item (image, "
                        "text, etc.) in the line."),
         P::TopAtItemTop},
        {QStringLiteral("Middle"), QStringLiteral(" ALIGN=Middle"),
         QStringLiteral("Aligns the middle of the image with the middle of the baseline text."),
         P::MiddleAtTextMiddle},
        {QStringLiteral("Bottom(Default)"), QStringLiteral(" ALIGN=Bottom"),
         QStringLiteral("Aligns the bottom of the image with the baseline of the text."),
         P::BottomAtBaseline},
        {QStringLiteral("Left"), QStringLiteral(" ALIGN=Left"),
         QStringLiteral("Aligns image to the left margin and wraps multiple lines of text next "
                        "to (to the right of) the image."),
         P::LeftMargin},
        {QStringLiteral("Right"), QStringLiteral(" ALIGN=Right"),
         QStringLiteral("Aligns image to the right margin and wraps multiple lines of text next "
                        "to (to the left of) the image."),
         P::RightMargin},
        {QStringLiteral("Texttop"), QStringLiteral(" ALIGN=Texttop"),
         QStringLiteral("Aligns the top of the image with the top of the tallest text in the "
                        "line."),
         P::TopAtTextTop},
        {QStringLiteral("Absmiddle"), QStringLiteral(" ALIGN=Absmiddle"),
         QStringLiteral("Aligns the middle of the image with the middle of the largest item in "
                        "the line."),
         P::MiddleAtItemMiddle},
        {QStringLiteral("Baseline"), QStringLiteral(" ALIGN=Baseline"),
         QStringLiteral("Aligns the bottom of the image with the baseline of the text."),
         P::BottomAtBaseline},
        {QStringLiteral("Absbottom"), QStringLiteral(" ALIGN=Absbottom"),
         QStringLiteral("Aligns the bottom of the image with the bottom of the lowest item in "
                        "the line."),
         P::BottomAtItemBottom},
    };
    return alignments;
}

QStringList AlignmentItems(const std::vector<ImageAlignment> &alignments)
{
    QStringList items;
    // The order is kept, so a row of the shown list has the same index as its entry in the table.
    for (const ImageAlignment &alignment : alignments)
        items << alignment.Item;
    return items;
}

QString DirectoryPrefix(const QString &directory)
{
    // An empty directory must not gain a slash, or "a.gif" would turn into the root path "/a.gif".
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('/')))
        return directory;
    // Backslashes further left stay as they are: "pics\icons\" becomes "pics\icons/".
    if (directory.endsWith(QLatin1Char('\\')))
        return directory.left(directory.size() - 1) + QLatin1Char('/');
    return directory + QLatin1Char('/');
}

TagOutcome BuildImageTag(const ImageFields &fields, const LinkState &attributes)
{
    // The file name is checked before the link, so when both are missing the user is told about
    // the file first.
    if (fields.File.isEmpty())
        return Refusing(QStringLiteral("Please enter image filename in the box below."));
    if (fields.Linked && IsBlankAddress(fields.LinkAddress))
        return Refusing(QStringLiteral("Please enter URL or the filename of an External image or "
                                       "Sound to be linked in the appropriate box"),
                        QStringLiteral("XimageLink"));
    const QString img = ImgElement(fields, attributes);
    if (!fields.Linked)
        return Inserting(img);
    return Inserting(QStringLiteral("<A HREF=\"") + fields.LinkAddress + QStringLiteral("\">") +
                     img + QStringLiteral("</A>"));
}

QString BrowseForInlineImage(FileState &files, SettingsValues &settings, Platform &platform)
{
    const std::optional<BrowsedFile> browsed = BrowseFileIn(
        files, platform, InlineImageFilter, GraphicsFilesEntry, settings.ImageDirectory);
    // Leaving before the assignment below keeps the image directory unchanged after a cancel.
    if (!browsed)
        return {};
    settings.ImageDirectory = browsed->Folder;
    return browsed->Name;
}

QString BrowseForImageLink(FileState &files, SettingsValues &settings, Platform &platform)
{
    const QString name = BrowsedName(
        BrowseFileIn(files, platform, ImageLinkFilter, HtmlFilesEntry, settings.WorkingDirectory));
    // This runs after a cancel as well, unlike in BrowseForInlineImage, so the next inline image
    // browse starts in the working directory either way.
    settings.ImageDirectory = settings.WorkingDirectory;
    return name;
}
