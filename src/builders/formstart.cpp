/*
 * Builds the form's start tag, with both entries placed between the quotes exactly as given, and
 * collects the messages for missing ones.
 */
#include "builders/formstart.h"

QString BuildFormStartTag(const QString &method, const QString &action)
{
    return QStringLiteral("<FORM METHOD=\"") + method + QStringLiteral("\" ACTION=\"") + action +
           QStringLiteral("\">\r\n");
}

FormStartHtml BuildFormStart(const QString &method, const QString &action)
{
    FormStartHtml start;
    if (method.isEmpty())
        start.Messages << QStringLiteral("Choose a Form Method.");
    // With both entries empty, the list holds two messages, the method's first.
    if (action.isEmpty()) {
        start.Messages << QStringLiteral("Input a Form Action in the text box.");
        return start;
    }
    if (!method.isEmpty())
        start.Html = BuildFormStartTag(method, action);
    return start;
}
