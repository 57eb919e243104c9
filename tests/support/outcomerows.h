#pragma once

#include "dialogs/tagoutcome.h"

#include <QString>
#include <QTest>

// A table row of a tag generator's test expects either the HTML or else
// the message and the field that gets the keyboard.
inline void AddOutcomeColumns()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
}

// Compares an outcome with the current row's three columns.
inline void CompareOutcome(const TagOutcome &outcome)
{
    QFETCH(QString, html);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QCOMPARE(outcome.Html, html);
    QCOMPARE(outcome.Message, message);
    QCOMPARE(outcome.FocusField, focus);
}
