#pragma once

#include "dialogs/tagoutcome.h"

#include <QString>

// The fields of the Insert HyperText dialog, as typed.
struct HypertextFields {
    QString Text;
    QString Address;
    QString TargetFrame;
    // The link goes to a bookmark, in the addressed page or in this one.
    bool ToBookmark = false;
    QString Bookmark;
};

// The fields of the Anchor dialog, as typed.
struct BookmarkFields {
    QString Text;
    QString Name;
};

// The fields of the MailTo dialog, as typed.
struct MailLinkFields {
    QString Address;
    QString Text;
};

// The address box's starting text; an address left at it (in any case)
// counts as none.
inline const QString AddressPrompt = QStringLiteral("http://");

// True for an empty address or one still at "http://", in any case.
bool IsBlankAddress(const QString &address);

// The A HREF element for the link text, optionally aimed at a frame. A
// bookmark link with the address left at "http://" goes to the bookmark in
// the same page.
TagOutcome BuildHypertextLink(const HypertextFields &fields);

// The A NAME element around the text, which may be empty.
TagOutcome BuildBookmark(const BookmarkFields &fields);

// The mailto link; it begins with a blank, so it never sticks to the word
// before it.
TagOutcome BuildMailLink(const MailLinkFields &fields);
