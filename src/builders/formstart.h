#pragma once

#include <QString>
#include <QStringList>

// The form's start tag with its method ("GET" or "POST") and action,
// ending with CR LF.
QString BuildFormStartTag(const QString &method, const QString &action);

// What the start button does: the messages to show, in order, and the
// start tag to write, empty when nothing is written.
struct FormStartHtml {
    QStringList Messages;
    QString Html;
};

// The start tag for a method ("" while neither is chosen) and an action.
// A missing method is reported first and still lets a missing action be
// reported; either one means nothing is written.
FormStartHtml BuildFormStart(const QString &method, const QString &action);
