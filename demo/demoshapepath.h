#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

// The outline of every shape a teacher can draw, fitted into a rectangle:
// lines (with arrow heads), the ellipse, triangles, quadrangles, regular
// polygons, the star, heart, flag, speech bubbles, arrows, brackets, the
// arithmetic signs, the tick and the cross. The canvas draws lesson shapes
// with it, and the build paints the pickers' icons with it.
class DemoShapePath
{
public:
    // Every shape identifier the picker offers, in its order.
    static QStringList shapes();
    static bool isShape(const QString &id);
    // True for shapes drawn as open lines (no fill): segments, brackets,
    // signs, tick and cross.
    static bool isOpen(const QString &id);
    // The outline of `id` in `rect`; for segments, from the rectangle's
    // top-left to its bottom-right corner (a negative width or height turns
    // the line). Empty for an unknown identifier.
    static QPainterPath path(const QString &id, const QRectF &rect);
};
