#pragma once

#include <QString>

struct PageState;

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
