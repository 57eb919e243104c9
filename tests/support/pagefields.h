/*
 * Supplies ready-made page properties to several tests; the metatype declaration at the end lets
 * the struct be a column of a QTest data table.
 */
#pragma once

#include "pages/pageproperties.h"

#include <QMetaType>
#include <QString>

// Page properties fields that the page tests share.

// The META description line of a description "Pies".
inline const QString Description =
    QStringLiteral("<META Name=\"description\" Content=\"Pies\">\r\n");

// No two fields hold the same value, so one that ends up in another's place shows in a comparison.
inline PagePropertiesFields EveryField()
{
    PagePropertiesFields fields;
    fields.Title = QStringLiteral("New");
    fields.BackgroundFile = QStringLiteral("sky.gif");
    fields.BackgroundColor = QStringLiteral("FFFFFF");
    fields.TextColor = QStringLiteral("000000");
    fields.LinkColor = QStringLiteral("0000FF");
    fields.VisitedLinkColor = QStringLiteral("800080");
    fields.ActiveLinkColor = QStringLiteral("FF0000");
    fields.LeftMargin = QStringLiteral("10");
    fields.TopMargin = QStringLiteral("20");
    fields.FixedBackground = true;
    return fields;
}

// Every field but these two keeps its default.
inline PagePropertiesFields TitleAndColor(const QString &title, const QString &color)
{
    PagePropertiesFields fields;
    fields.Title = title;
    fields.BackgroundColor = color;
    return fields;
}

Q_DECLARE_METATYPE(PagePropertiesFields)
