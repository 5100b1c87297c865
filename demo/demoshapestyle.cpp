/*
 * Keeps one shared default line style, and builds styles from the picker's properties, where each
 * valid entry overrides the matching default.
 */
#include "demoshapestyle.h"

namespace {
DemoShapeStyle &defaultStyle()
{
    static DemoShapeStyle style{QColor(QStringLiteral("#1f6fd1")), 3};
    return style;
}
} // namespace

DemoShapeStyle DemoShapeStyle::defaults()
{
    return defaultStyle();
}

void DemoShapeStyle::setDefaults(const DemoShapeStyle &style)
{
    defaultStyle() = style;
}

DemoShapeStyle DemoShapeStyle::of(const QJsonObject &properties, const QString &shape)
{
    DemoShapeStyle style = defaults();
    const QJsonObject own = properties.value(shape).toObject();
    // A missing or unparsable name gives an invalid QColor, which is skipped.
    const QColor color(own.value(QStringLiteral("lineColor")).toString());
    if (color.isValid())
        style.lineColor = color;
    // A missing width reads as 0, so it fails the range check below.
    const double width = own.value(QStringLiteral("lineWidth")).toDouble();
    // A width the canvas could not show, or one that would cover the page,
    // keeps the default.
    if (width >= 0.5 && width <= 64)
        style.lineWidth = width;
    return style;
}

QJsonObject DemoShapeStyle::toJson() const
{
    return {{QStringLiteral("lineColor"), lineColor.name()}, {QStringLiteral("lineWidth"), lineWidth}};
}
