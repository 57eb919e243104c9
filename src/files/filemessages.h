#pragma once

#include <QString>

// Largest file that opens as a document.
constexpr qint64 OpenSizeLimit = 32000;

inline const QString CannotOpenFileMessage = QStringLiteral("Can't open file: ");
inline const QString OpenTooLargeMessage =
    QStringLiteral("Tessaly cannot open documents larger than 32K.");
inline const QString ReadOnlyFileMessage =
    QStringLiteral("Read only file.  Use Save As to save the file.");
inline const QString InsertFileErrorMessage = QStringLiteral(
    "Error encountered while trying to open file.  File could be too large or not a text file.");
inline const QString UnixSaveErrorMessage =
    QStringLiteral("Error encountered while trying to open file.");
inline const QString OpenErrorTitle = QStringLiteral("Open Error");

// "The text in [caption] has changed." CR LF "Do you want to save the changes?"
QString SaveChangesPromptText(const QString &caption);

// Said of a pipe, a device or a socket that was chosen as a file to read.
QString NotRegularFileMessage(const QString &path);

// Said when writing a document's file failed part way (a full disk, a
// file system gone) and the file on disk was left as it was.
QString WriteFailedMessage(const QString &path, const QString &error);

// Asked before a save overwrites a file that another program has changed.
QString ChangedOnDiskQuestion(const QString &path);
