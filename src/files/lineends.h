#pragma once

#include <QByteArray>
#include <QString>

// The text a save writes: the document followed by CR LF, unless it
// already ends with a line end, so that opening and saving an unchanged
// file writes the same bytes again.
QString SavedFileText(const QString &text);

// A UNIX file as a document: every LF becomes CR LF (a CR already before
// an LF is kept, so CR LF becomes CR CR LF). The same holds for the file's
// bytes, since LF and CR are one byte each in every document encoding and
// never part of another character: the bytes keep their encoding.
// Text handed over (moved) is converted in its own buffer.
QString UnixImportText(QString fileText);
QByteArray UnixImportText(QByteArray fileBytes);

// A document as a UNIX file: every CR dropped, and a final LF added when
// the result does not already end with one.
QString UnixExportText(const QString &text);
