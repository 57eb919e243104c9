#pragma once

#include <QString>

class Editor;
class Platform;
struct PageState;
struct ProgramState;

// The fields of the page properties dialog, as typed.
struct PagePropertiesFields {
    QString Title;
    QString BackgroundFile;
    // Colour digits RRGGBB, written after "#" without validation.
    QString BackgroundColor;
    QString TextColor;
    QString LinkColor;
    QString VisitedLinkColor;
    QString ActiveLinkColor;
    QString LeftMargin;
    QString TopMargin;
    // The background image stays fixed, as a watermark.
    bool FixedBackground = false;
};

// The fields of the META Tags dialog, as typed.
struct MetaTagsFields {
    QString Description;
    QString Keywords;
    // The page becomes a splash screen that loads another page after a delay.
    bool SplashScreen = false;
    QString Seconds;
    QString Url;
};

// The three META lines, each ending with CR LF, or empty.
struct MetaTagLines {
    QString Description;
    QString Keywords;
    QString Refresh;
};

inline const QString DefaultPageTitle = QStringLiteral("Document Title should be typed here");

inline const QString BackgroundImageFilter =
    QStringLiteral("All Files (*.*)|*.*|"
                   "Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|"
                   "GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg");

// The title as typed, or the default title for an empty field.
QString BuildPageTitle(const PagePropertiesFields &fields);

// The BODY attributes of the non-empty fields, each with its leading blank,
// in a fixed order: the background image, the five colours, the margins,
// the watermark.
QString BuildBodyAttributes(const PagePropertiesFields &fields);

// The description, keywords and refresh lines. Line ends inside the
// multi-line fields become CR LF, as everywhere in a document.
MetaTagLines BuildMetaTags(const MetaTagsFields &fields);

// Replaces the three META lines of the page state with those of the fields.
void StoreMetaTags(PageState &page, const MetaTagsFields &fields);

// The background browse button: browses for an image in the image
// directory with "Graphics Files" preselected and then moves the image
// directory to the browsed folder. Returns the text for the background
// field, the browsed file name in its own case, so the page names the image
// relative to its own folder. A cancel leaves the browse results alone, so
// it returns the name of the last successful browse (or nothing).
QString BrowseForBackgroundImage(ProgramState &state, Platform &platform);

// The OK action of the page properties dialog. It sets PageTitle and
// BodyAttributes; for a new page (NewPageMode 1) that is all. Otherwise it
// edits the page in the editor after taking the undo snapshot: the title
// replaces the text between the TITLE tags, the attributes go right after
// "<BODY", and the META lines, when there are any, right after "<HEAD>".
// A step whose tags are missing is skipped, so nothing is ever written
// outside them. The caret ends after the last insertion.
void BuildPageProperties(ProgramState &state, Platform &platform, Editor *editor,
                         const PagePropertiesFields &fields);
