/*
 * Checks the builders that turn dialog fields into HTML and the browse calls that supply file
 * names for them. In the link, bookmark, mail and image tests a row holds the fields and three
 * outcome strings; AddOutcomeColumns adds the columns for these, and CompareOutcome checks the
 * built outcome against them. A row expects either markup, with the other two strings empty, or a
 * message and no markup. The video test checks attribute pieces of the kind that the image test
 * passes to BuildImageTag in a LinkState. The browse test queues the chosen file in
 * ScriptedPlatform and then looks at the dialog request and the settings.
 */
#include "dialogs/anchors.h"
#include "dialogs/inlineimage.h"
#include "dialogs/linkstate.h"
#include "dialogs/videoattributes.h"
#include "program/programstate.h"
#include "support/outcomerows.h"
#include "support/scriptedplatform.h"

#include <QTest>

// Qt Test keeps row values in typed columns, and a custom type needs this declaration before
// addColumn and QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(HypertextFields)
Q_DECLARE_METATYPE(BookmarkFields)
Q_DECLARE_METATYPE(MailLinkFields)
Q_DECLARE_METATYPE(ImageFields)
Q_DECLARE_METATYPE(LinkState)
Q_DECLARE_METATYPE(VideoFields)

namespace {
const QString NoTextMessage = QStringLiteral("Please enter text to be linked in the box below.");
const QString NoSiteMessage =
    QStringLiteral("Please enter Web site to be linked in the appropriate box");
const QString NoBookmarkMessage =
    QStringLiteral("Please enter the bookmark name you wish to link to.");
const QString NoImageMessage = QStringLiteral("Please enter image filename in the box below.");
const QString NoImageLinkMessage = QStringLiteral(
    "Please enter URL or the filename of an External image or Sound to be linked in the "
    "appropriate box");

// The braces fill the members by position: text, address, target frame, bookmark switch, bookmark
// name. A member inserted between them would shift the values.
HypertextFields Link(const char *text, const char *address, const char *frame = "")
{
    return {QLatin1String(text), QLatin1String(address), QLatin1String(frame), false, {}};
}

// The link text is fixed to "Top", so that the rows differ only in address and bookmark name.
HypertextFields BookmarkLink(const char *address, const char *bookmark)
{
    return {QStringLiteral("Top"), QLatin1String(address), {}, true, QLatin1String(bookmark)};
}

ImageFields Image(const char *file, const char *directory)
{
    ImageFields fields;
    fields.File = QLatin1String(file);
    fields.Directory = QLatin1String(directory);
    return fields;
}

// Each attribute has a value of its own, so two attributes that change places show up in the
// expected tag.
ImageFields EveryImageField()
{
    ImageFields fields = Image("a.gif", "img");
    fields.Alt = QStringLiteral("A");
    fields.LowRes = QStringLiteral("low.gif");
    fields.Height = QStringLiteral("20");
    fields.Width = QStringLiteral("10");
    fields.HorizontalSpace = QStringLiteral("4");
    fields.VerticalSpace = QStringLiteral("3");
    fields.Border = QStringLiteral("2");
    return fields;
}

// Works on its own copy of the fields, so a row can wrap the result of Image directly.
ImageFields Linked(ImageFields fields, const char *address)
{
    fields.Linked = true;
    fields.LinkAddress = QLatin1String(address);
    return fields;
}

// loop and start are positions in LoopItems and StartItems; -1 means that nothing is chosen and
// the attribute is left out.
VideoFields Clip(const char *clip, const char *directory, int loop = -1, int start = -1,
                 bool controls = false)
{
    VideoFields fields;
    fields.Clip = QLatin1String(clip);
    fields.ClipDirectory = QLatin1String(directory);
    fields.LoopChoice = loop;
    fields.StartChoice = start;
    fields.Controls = controls;
    return fields;
}

// The name can be given without the client map, to show that the name alone produces nothing.
VideoFields Map(bool server, bool client, const char *name = "")
{
    VideoFields fields;
    fields.ServerMap = server;
    fields.ClientMap = client;
    fields.MapName = QLatin1String(name);
    return fields;
}

// Tells browse() which of the three browse functions to call for a row.
enum class BrowseButton { ImageFile, ImageLink, VideoClip };
} // namespace

// Stands here and not with the others above because the enum has to be declared first.
Q_DECLARE_METATYPE(BrowseButton)

class tst_Links : public QObject {
    Q_OBJECT

private slots:
    void hypertextLink_data();
    void hypertextLink();
    void bookmark_data();
    void bookmark();
    void mailLink_data();
    void mailLink();
    void directoryPrefix_data();
    void directoryPrefix();
    void imageTag_data();
    void imageTag();
    void alignmentAttributes_data();
    void alignmentAttributes();
    void videoAttributes_data();
    void videoAttributes();
    void browse_data();
    void browse();
};

void tst_Links::hypertextLink_data()
{
    QTest::addColumn<HypertextFields>("fields");
    AddOutcomeColumns();
    QTest::newRow("address") << Link("Home", "index.htm") << "<A HREF=\"index.htm\">Home</A>"
                             << ""
                             << "";
    QTest::newRow("target frame") << Link("Home", "index.htm", "Main")
                                  << "<A HREF=\"index.htm\" TARGET=\"Main\">Home</A>"
                                  << ""
                                  << "";
    // Blanks are neither trimmed nor encoded, in the text or in the address.
    QTest::newRow("value kept as typed")
        << Link(" Home ", " a b.htm ") << "<A HREF=\" a b.htm \"> Home </A>"
        << ""
        << "";
    QTest::newRow("no text") << Link("", "index.htm") << "" << NoTextMessage << "";
    QTest::newRow("no address") << Link("Home", "") << "" << NoSiteMessage << "";
    QTest::newRow("address left at http://")
        << Link("Home", "http://") << "" << NoSiteMessage << "";
    QTest::newRow("http:// in capitals") << Link("Home", "HTTP://") << "" << NoSiteMessage << "";
    QTest::newRow("bookmark in this page")
        << BookmarkLink("http://", "top") << "<A HREF=\"#top\">Top</A>"
        << ""
        << "";
    QTest::newRow("bookmark in this page, HtTp://")
        << BookmarkLink("HtTp://", "top") << "<A HREF=\"#top\">Top</A>"
        << ""
        << "";
    // Within this page the name may be missing and "#" stays alone; as soon as another page is
    // named, the bookmark is demanded.
    QTest::newRow("bookmark in this page without a name")
        << BookmarkLink("http://", "") << "<A HREF=\"#\">Top</A>"
        << ""
        << "";
    QTest::newRow("bookmark in another page")
        << BookmarkLink("next.htm", "ch2") << "<A HREF=\"next.htm#ch2\">Top</A>"
        << ""
        << "";
    QTest::newRow("bookmark with an empty address")
        << BookmarkLink("", "top") << "<A HREF=\"#top\">Top</A>"
        << ""
        << "";
    QTest::newRow("bookmark in another page without a name")
        << BookmarkLink("next.htm", "") << "" << NoBookmarkMessage << "";
    // BookmarkLink leaves the frame empty, so it is set afterwards. TARGET follows the complete
    // address, bookmark included.
    HypertextFields framed = BookmarkLink("next.htm", "ch2");
    framed.TargetFrame = QStringLiteral("Main");
    QTest::newRow("bookmark with a target frame")
        << framed << "<A HREF=\"next.htm#ch2\" TARGET=\"Main\">Top</A>"
        << ""
        << "";
}

void tst_Links::hypertextLink()
{
    QFETCH(HypertextFields, fields);
    CompareOutcome(BuildHypertextLink(fields));
}

void tst_Links::bookmark_data()
{
    QTest::addColumn<BookmarkFields>("fields");
    AddOutcomeColumns();
    QTest::newRow("text and name")
        << BookmarkFields{QStringLiteral("Chapter 2"), QStringLiteral("p2")}
        << "<A NAME=\"p2\">Chapter 2</A>"
        << ""
        << "";
    // Only the name is required; the text may be empty and gives an anchor without content.
    QTest::newRow("empty text") << BookmarkFields{QString(), QStringLiteral("top")}
                                << "<A NAME=\"top\"></A>"
                                << ""
                                << "";
    QTest::newRow("no name") << BookmarkFields{QStringLiteral("Chapter 2"), QString()} << ""
                             << "Please enter Bookmark name in the box below."
                             << "Target";
}

void tst_Links::bookmark()
{
    QFETCH(BookmarkFields, fields);
    CompareOutcome(BuildBookmark(fields));
}

void tst_Links::mailLink_data()
{
    QTest::addColumn<MailLinkFields>("fields");
    AddOutcomeColumns();
    // The blank before the tag belongs to the expected markup; the other links start with the tag
    // itself.
    QTest::newRow("address and text")
        << MailLinkFields{QStringLiteral("me@example.org"), QStringLiteral("Write")}
        << " <A HREF=\"mailto:me@example.org\">Write</A>"
        << ""
        << "";
    QTest::newRow("no text") << MailLinkFields{QStringLiteral("me@example.org"), QString()} << ""
                             << "Please enter Text to link to your Email Address in the box below."
                             << "";
    QTest::newRow("no address") << MailLinkFields{QString(), QStringLiteral("Write")} << ""
                                << "Please enter Email Address in the box below."
                                << "";
}

void tst_Links::mailLink()
{
    QFETCH(MailLinkFields, fields);
    CompareOutcome(BuildMailLink(fields));
}

void tst_Links::directoryPrefix_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("prefix");
    // Only the last character decides: a slash stays, a backslash is replaced by a slash, and
    // behind anything else a slash is added.
    QTest::newRow("bare") << "images"
                          << "images/";
    QTest::newRow("slash") << "images/"
                           << "images/";
    QTest::newRow("backslash") << "images\\"
                               << "images/";
    // An empty directory must stay empty: with a slash, "a.gif" would become "/a.gif", a path from
    // the root of the site.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("inner backslash kept") << "pics\\small"
                                          << "pics\\small/";
    // The literal is "a" and two backslashes. The last one becomes a slash and the one before it
    // stays.
    QTest::newRow("only the last character") << "a\\\\"
                                             << "a\\/";
}

void tst_Links::directoryPrefix()
{
    QFETCH(QString, directory);
    QFETCH(QString, prefix);
    QCOMPARE(DirectoryPrefix(directory), prefix);
}

void tst_Links::imageTag_data()
{
    QTest::addColumn<ImageFields>("fields");
    // LinkState holds finished attribute pieces in the order alignment, image map, video. Each
    // piece brings its own leading blank, so an empty one leaves no gap in the tag.
    QTest::addColumn<LinkState>("attributes");
    AddOutcomeColumns();
    ImageFields logo = Image("logo.gif", "images\\");
    logo.Alt = QStringLiteral("Logo");
    logo.Width = QStringLiteral("100");
    // The directory goes through the same prefix rule: "images\" and "logo.gif" become
    // "images/logo.gif". The alignment comes between ALT and WIDTH.
    QTest::newRow("file, directory, alt, width and alignment")
        << logo << LinkState{QStringLiteral(" ALIGN=Left"), {}, {}}
        << "<IMG SRC=\"images/logo.gif\" ALT=\"Logo\" ALIGN=Left WIDTH=100>"
        << ""
        << "";
    QTest::newRow("bare file name") << Image("a.gif", "") << LinkState{} << "<IMG SRC=\"a.gif\">"
                                    << ""
                                    << "";
    // Fixes the order of all attributes: video before ALT, alignment after it, the map last. Names
    // and texts are quoted, the numbers are not.
    QTest::newRow("every attribute in order")
        << EveryImageField()
        << LinkState{QStringLiteral(" ALIGN=Top"), QStringLiteral(" ISMAP"),
                     QStringLiteral(" DYNSRC=\"v.avi\"")}
        << "<IMG SRC=\"img/a.gif\" LOWSRC=\"low.gif\" DYNSRC=\"v.avi\" ALT=\"A\" ALIGN=Top "
           "WIDTH=10 HEIGHT=20 BORDER=2 VSPACE=3 HSPACE=4 ISMAP>"
        << ""
        << "";
    QTest::newRow("video between LOWSRC and ALT")
        << EveryImageField()
        << LinkState{{}, {}, QStringLiteral(" DYNSRC=\"clips/v.avi\" LOOP=3 CONTROLS")}
        << "<IMG SRC=\"img/a.gif\" LOWSRC=\"low.gif\" DYNSRC=\"clips/v.avi\" LOOP=3 CONTROLS "
           "ALT=\"A\" WIDTH=10 HEIGHT=20 BORDER=2 VSPACE=3 HSPACE=4>"
        << ""
        << "";
    // The link encloses the finished image tag, and its address is used as typed, without the
    // image directory.
    QTest::newRow("linked") << Linked(Image("a.gif", ""), "big.gif") << LinkState{}
                            << "<A HREF=\"big.gif\"><IMG SRC=\"a.gif\"></A>"
                            << ""
                            << "";
    QTest::newRow("no file") << Image("", "images") << LinkState{} << "" << NoImageMessage << "";
    QTest::newRow("link left at HTTP://") << Linked(Image("a.gif", ""), "HTTP://") << LinkState{}
                                          << "" << NoImageLinkMessage << "XimageLink";
    QTest::newRow("link empty") << Linked(Image("a.gif", ""), "") << LinkState{} << ""
                                << NoImageLinkMessage << "XimageLink";
    QTest::newRow("unchecked link address ignored")
        << ImageFields{Image("a.gif", "")} << LinkState{} << "<IMG SRC=\"a.gif\">"
        << ""
        << "";
}

void tst_Links::imageTag()
{
    QFETCH(ImageFields, fields);
    QFETCH(LinkState, attributes);
    CompareOutcome(BuildImageTag(fields, attributes));
}

void tst_Links::alignmentAttributes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("None") << "None"
                          << "";
    // The note in brackets is part of the list item only and must not reach the attribute. The
    // items in the loop below go into the attribute unchanged.
    QTest::newRow("Bottom(Default)") << "Bottom(Default)"
                                     << " ALIGN=Bottom";
    for (const char *item :
         {"Top", "Middle", "Left", "Right", "Texttop", "Absmiddle", "Baseline", "Absbottom"})
        QTest::newRow(item) << item << QStringLiteral(" ALIGN=") + QLatin1String(item);
}

void tst_Links::alignmentAttributes()
{
    QFETCH(QString, item);
    QFETCH(QString, attribute);
    const auto &alignments = ImageAlignments();
    const auto found = std::find_if(alignments.begin(), alignments.end(),
                                    [&](const ImageAlignment &each) { return each.Item == item; });
    // QVERIFY leaves the function when it fails, so found is not read below when the item is
    // missing from the list.
    QVERIFY(found != alignments.end());
    QCOMPARE(found->Attribute, attribute);
    // Description and attribute are empty together, which is the case for "None" only.
    QCOMPARE(found->Description.isEmpty(), attribute.isEmpty());
}

void tst_Links::videoAttributes_data()
{
    QTest::addColumn<VideoFields>("fields");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("map");
    // Looking the positions up by text keeps the rows right when a list is reordered. A text that
    // is gone would give -1, which reads as no choice, and the rows using it would fail.
    const int three = int(LoopItems().indexOf(QStringLiteral("3")));
    const int infinite = int(LoopItems().indexOf(QStringLiteral("Infinite Loop")));
    const int both = int(StartItems().indexOf(QStringLiteral("FileOpen and MouseOver")));
    const int mouseOver = int(StartItems().indexOf(QStringLiteral("MouseOver")));
    QTest::newRow("loop 3 and VCR controls")
        << Clip("v.avi", "clips", three, -1, true) << " DYNSRC=\"clips/v.avi\" LOOP=3 CONTROLS"
        << "";
    QTest::newRow("clip alone") << Clip("v.avi", "") << " DYNSRC=\"v.avi\""
                                << "";
    // An unquoted HTML value ends at a blank, so the item "Infinite Loop" has to become the single
    // word INFINITE.
    QTest::newRow("infinite loop as one token")
        << Clip("v.avi", "", infinite) << " DYNSRC=\"v.avi\" LOOP=INFINITE"
        << "";
    // The item with both events is rewritten as one token with a comma, again without a blank; a
    // single event, as in the next row, keeps the spelling of its item.
    QTest::newRow("start on both as one token")
        << Clip("v.avi", "", -1, both) << " DYNSRC=\"v.avi\" START=FILEOPEN,MOUSEOVER"
        << "";
    QTest::newRow("loop, start and controls in order")
        << Clip("v.avi", "c\\", three, mouseOver, true)
        << " DYNSRC=\"c/v.avi\" LOOP=3 START=MouseOver CONTROLS"
        << "";
    // Loop, start and controls describe the clip, so without a clip they all vanish, whatever is
    // chosen.
    QTest::newRow("no clip, no pieces") << Clip("", "clips", three, both, true) << ""
                                        << "";
    // The map is named by a reference into the page, so "#" is put before the name; the server map
    // needs no name.
    QTest::newRow("client map") << Map(false, true, "nav") << ""
                                << " USEMAP=\"#nav\"";
    QTest::newRow("server map") << Map(true, false) << ""
                                << " ISMAP";
    QTest::newRow("neither map") << Map(false, false, "nav") << ""
                                 << "";
}

void tst_Links::videoAttributes()
{
    QFETCH(VideoFields, fields);
    QFETCH(QString, video);
    QFETCH(QString, map);
    const VideoAttributesResult result = BuildVideoAttributes(fields);
    QCOMPARE(result.VideoAttributes, video);
    QCOMPARE(result.ImageMapAttribute, map);
}

void tst_Links::browse_data()
{
    QTest::addColumn<BrowseButton>("button");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    // Filter index, start folder and last filter describe the dialog that was asked for; the image
    // directory is the setting after the call.
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("initDir");
    QTest::addColumn<QString>("lastFilter");
    QTest::addColumn<QString>("imageDirectory");
    // The folder of the chosen image becomes the new image directory, "/pics/" to "/pics/new/",
    // and the name comes back without its folder and in its own case.
    QTest::newRow("image keeps the name's case") << BrowseButton::ImageFile << "/pics/new/Logo.GIF"
                                                 << "Logo.GIF" << 2 << "/pics/"
                                                 << "*.jpeg;*.jpg"
                                                 << "/pics/new/";
    // An empty choice stands for a cancelled dialog: no name comes back and the image directory
    // stays at "/pics/".
    QTest::newRow("image cancelled") << BrowseButton::ImageFile << ""
                                     << "" << 2 << "/pics/"
                                     << "*.jpeg;*.jpg"
                                     << "/pics/";
    // The link dialog starts in the working directory and leaves the image directory alone,
    // although the file comes from another folder.
    QTest::newRow("link") << BrowseButton::ImageLink << "/site/sub/Page.htm"
                          << "Page.htm" << 7 << "/site/"
                          << "*.htm;*.html"
                          << "/site/";
    // The clip dialog starts in the image directory too, but a clip from "/pics/clips/" does not
    // move that setting.
    QTest::newRow("video clip") << BrowseButton::VideoClip << "/pics/clips/Run.AVI"
                                << "Run.AVI" << 2 << "/pics/"
                                << "*.avi"
                                << "/pics/";
}

void tst_Links::browse()
{
    QFETCH(BrowseButton, button);
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    QFETCH(QString, initDir);
    QFETCH(QString, lastFilter);
    QFETCH(QString, imageDirectory);
    ProgramState state;
    ScriptedPlatform os;
    state.Settings.ImageDirectory = QStringLiteral("/pics/");
    state.Settings.WorkingDirectory = QStringLiteral("/site/");
    // A name left over from an earlier browse goes when this one is cancelled.
    state.Files.LastBrowse.Name = QStringLiteral("old.gif");
    state.Files.LastBrowse.Folder = QStringLiteral("/old/");
    // The answer must be queued before the browse call, which asks for a file at once.
    os.ChosenFiles.enqueue(chosen);
    QString result;
    if (button == BrowseButton::ImageFile)
        result = BrowseForInlineImage(state.Files, state.Settings, os);
    else if (button == BrowseButton::ImageLink)
        result = BrowseForImageLink(state.Files, state.Settings, os);
    else
        result = BrowseForVideoClip(state.Files, state.Settings, os);
    QCOMPARE(result, name);
    // One browse opens exactly one dialog. The check also guards front() below, since QCOMPARE
    // returns on failure and the list cannot be empty there.
    QCOMPARE(os.FileDialogs.size(), 1);
    const FileDialogSettings &dialog = os.FileDialogs.front().Settings;
    QCOMPARE(dialog.FilterIndex, filterIndex);
    QCOMPARE(dialog.InitDir, initDir);
    QVERIFY(dialog.Filter.startsWith(QStringLiteral("All Files (*.*)|*.*|")));
    // Labels and patterns alternate, divided by "|". With the bar in front, the last pattern must
    // match as a whole and not just as the tail of a longer one.
    QVERIFY(dialog.Filter.endsWith(QLatin1Char('|') + lastFilter));
    QCOMPARE(state.Settings.ImageDirectory, imageDirectory);
}

QTEST_GUILESS_MAIN(tst_Links)
#include "tst_links.moc"
