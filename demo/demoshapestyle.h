#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

// How a shape's line is drawn. The shape picker keeps one such style per
// shape in its properties ({"ID_ITEM_HEART": {"lineColor": "#1f6fd1",
// "lineWidth": 3}, ...}); a shape without one gets the defaults, which the
// preferences can change.
struct DemoShapeStyle
{
    QColor lineColor;
    qreal lineWidth = 0;

    // The style new shapes start with.
    static DemoShapeStyle defaults();
    static void setDefaults(const DemoShapeStyle &style);
    // The style `properties` keep for `shape`, each missing or unusable
    // value taken from the defaults.
    static DemoShapeStyle of(const QJsonObject &properties, const QString &shape);
    QJsonObject toJson() const;
};
