#pragma once

#include <QList>
#include <QString>

// What a page check found. Validity errors and the link check's findings
// are counted apart in the list's totals.
enum class CheckKind {
    Error,           // markup the page's DTD does not allow
    MissingFile,     // a link or image whose file is not there as named
    MissingBookmark, // a "#name" that no anchor of its page carries
    Note,            // about the check itself: the DTD assumed, what was skipped
};

// One message of a page check. Line and Column are 1-based and count
// characters (a character beyond 16 bits counts once); Line 0 means the
// message is about the page as a whole.
struct CheckMessage {
    int Line = 0;
    int Column = 0;
    CheckKind Kind = CheckKind::Note;
    QString Text; // without the place: "end tag for "B" omitted, ..."

    bool operator==(const CheckMessage &o) const
    {
        return Line == o.Line && Column == o.Column && Kind == o.Kind && Text == o.Text;
    }
};

using CheckMessages = QList<CheckMessage>;
