/*
 * Builds each picker shape's QPainterPath from points given as fractions of the target rectangle,
 * so one definition scales to any size. path() matches the identifier against a chain of
 * comparisons. Segments use the rectangle as given so that their direction survives; every other
 * shape uses the normalized rectangle. Helpers close polygons, place regular polygons on the
 * inscribed ellipse and add arrow heads. shapes() fixes the picker's list and order, isShape
 * checks against that list, and isOpen names the shapes that are stroked only.
 */
#include "demoshapepath.h"

#include <QLineF>
#include <QtMath>

namespace {

// closeSubpath joins the last corner back to the first, so the outline is whole when stroked.
QPainterPath polygonPath(const QVector<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A point given in unit coordinates (0..1 across, 0..1 down) of `r`.
QPointF at(const QRectF &r, qreal x, qreal y)
{
    // Fractions outside 0..1 are allowed and land outside the rectangle; the heart and flag curves
    // use them for control points.
    return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
}

QPainterPath regularPolygon(const QRectF &r, int corners)
{
    QVector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        // Corners start straight up at -90 degrees and step clockwise on screen, where y grows
        // downward. For example, 6 corners fall at -90, -30, 30, 90, 150 and 210 degrees on the
        // ellipse inscribed in r.
        const qreal angle = -M_PI / 2 + 2 * M_PI * i / corners;
        points << at(r, 0.5 + 0.5 * qCos(angle), 0.5 + 0.5 * qSin(angle));
    }
    return polygonPath(points);
}

void arrowHead(QPainterPath &path, const QPointF &tip, const QPointF &from, qreal size)
{
    const QLineF back(tip, from);
    // The line from the tip back toward the other end gives the direction. A zero-length segment
    // has none, so no head is drawn.
    if (back.length() < 1e-6)
        return;
    QLineF wing = back;
    // Each wing is that line cut to `size` and turned 28 degrees to one side, then to the other.
    // The head is drawn as one open stroke, wing to tip to wing.
    wing.setLength(size);
    wing.setAngle(back.angle() + 28);
    path.moveTo(wing.p2());
    path.lineTo(tip);
    wing.setAngle(back.angle() - 28);
    path.lineTo(wing.p2());
}

QPainterPath segment(const QRectF &r, int heads)
{
    QPainterPath path;
    // The rectangle is used as given: a negative width or height puts the end left of or above the
    // start.
    const QPointF start = r.topLeft();
    const QPointF end = r.bottomRight();
    path.moveTo(start);
    path.lineTo(end);
    // The head is a sixth of the segment's length, kept between 6 and 24. For example, a 90-unit
    // line gets 15 and a 300-unit line gets 24.
    const qreal size = qBound<qreal>(6, QLineF(start, end).length() / 6, 24);
    // One head means a head at the end only; two add a second head at the start.
    if (heads >= 1)
        arrowHead(path, end, start, size);
    if (heads >= 2)
        arrowHead(path, start, end, size);
    return path;
}

} // namespace

QStringList DemoShapePath::shapes()
{
    return {QStringLiteral("ID_BASIC_2D_SEGMENT"), QStringLiteral("ID_BASIC_2D_SEGMENT_WITH1ARROW"),
            QStringLiteral("ID_BASIC_2D_SEGMENT_WITH2ARROW"), QStringLiteral("ID_BASIC_2D_ELLIPSE"),
            QStringLiteral("ID_BASIC_2D_NormalTrilateral"), QStringLiteral("ID_BASIC_2D_TRIANGLE"),
            QStringLiteral("ID_BASIC_2D_RECTANGLE"), QStringLiteral("ID_BASIC_2D_RHOMBUS"),
            QStringLiteral("ID_BASIC_2D_TRAPEZOID"), QStringLiteral("ID_BASIC_2D_PARALLELOGRAM"),
            QStringLiteral("ID_BASIC_2D_NormalPentagon"), QStringLiteral("ID_BASIC_2D_NormalHexagon"),
            QStringLiteral("ID_BASIC_2D_NormalHeptagon"), QStringLiteral("ID_BASIC_2D_NormalOctagon"),
            QStringLiteral("ID_ITEM_PENTACLE"), QStringLiteral("ID_ITEM_HEART"), QStringLiteral("ID_ITEM_FLAG"),
            QStringLiteral("ID_ITEM_DIALOG1"), QStringLiteral("ID_ITEM_DIALOG2"),
            QStringLiteral("ID_ITEM_SINGLE_ARROW"), QStringLiteral("ID_ITEM_DOUBLE_ARROW"),
            QStringLiteral("ID_ITEM_BIG_BRACKET"), QStringLiteral("ID_ITEM_MIDDLE_BRACKET"),
            QStringLiteral("ID_ITEM_ADD"), QStringLiteral("ID_ITEM_SUB"), QStringLiteral("ID_ITEM_MULTYPLY"),
            QStringLiteral("ID_ITEM_EXCEPT"), QStringLiteral("ID_ITEM_EQUAL"), QStringLiteral("ID_ITEM_NO_EQUAL"),
            QStringLiteral("ID_ITEM_RIGHT"), QStringLiteral("ID_ITEM_WRONG")};
}

bool DemoShapePath::isShape(const QString &id)
{
    // Rebuilds the whole list on each call and scans it.
    return shapes().contains(id);
}

bool DemoShapePath::isOpen(const QString &id)
{
    // Built once; every identifier in it also appears in shapes().
    static const QStringList open{
        QStringLiteral("ID_BASIC_2D_SEGMENT"), QStringLiteral("ID_BASIC_2D_SEGMENT_WITH1ARROW"),
        QStringLiteral("ID_BASIC_2D_SEGMENT_WITH2ARROW"), QStringLiteral("ID_ITEM_BIG_BRACKET"),
        QStringLiteral("ID_ITEM_MIDDLE_BRACKET"), QStringLiteral("ID_ITEM_ADD"), QStringLiteral("ID_ITEM_SUB"),
        QStringLiteral("ID_ITEM_MULTYPLY"), QStringLiteral("ID_ITEM_EXCEPT"), QStringLiteral("ID_ITEM_EQUAL"),
        QStringLiteral("ID_ITEM_NO_EQUAL"), QStringLiteral("ID_ITEM_RIGHT"), QStringLiteral("ID_ITEM_WRONG")};
    return open.contains(id);
}

QPainterPath DemoShapePath::path(const QString &id, const QRectF &rect)
{
    // Segments are handled before normalizing, since their endpoints are the raw corners.
    if (id == QLatin1String("ID_BASIC_2D_SEGMENT"))
        return segment(rect, 0);
    if (id == QLatin1String("ID_BASIC_2D_SEGMENT_WITH1ARROW"))
        return segment(rect, 1);
    if (id == QLatin1String("ID_BASIC_2D_SEGMENT_WITH2ARROW"))
        return segment(rect, 2);

    // Every other shape is built on the normalized rectangle, so a drag up or left gives the same
    // figure as a drag down and right.
    const QRectF r = rect.normalized();
    QPainterPath path;
    if (id == QLatin1String("ID_BASIC_2D_ELLIPSE")) {
        path.addEllipse(r);
    } else if (id == QLatin1String("ID_BASIC_2D_NormalTrilateral")) {
        // Apex at the top middle, base along the bottom.
        path = polygonPath({at(r, 0.5, 0), at(r, 1, 1), at(r, 0, 1)});
    } else if (id == QLatin1String("ID_BASIC_2D_TRIANGLE")) {
        // Right angle at the bottom-left corner.
        path = polygonPath({at(r, 0, 0), at(r, 1, 1), at(r, 0, 1)});
    } else if (id == QLatin1String("ID_BASIC_2D_RECTANGLE")) {
        path.addRect(r);
    } else if (id == QLatin1String("ID_BASIC_2D_RHOMBUS")) {
        path = polygonPath({at(r, 0.5, 0), at(r, 1, 0.5), at(r, 0.5, 1), at(r, 0, 0.5)});
    } else if (id == QLatin1String("ID_BASIC_2D_TRAPEZOID")) {
        // Top edge half as wide as the bottom edge and centred over it.
        path = polygonPath({at(r, 0.25, 0), at(r, 0.75, 0), at(r, 1, 1), at(r, 0, 1)});
    } else if (id == QLatin1String("ID_BASIC_2D_PARALLELOGRAM")) {
        // Top edge shifted right by a quarter of the width against the bottom edge.
        path = polygonPath({at(r, 0.25, 0), at(r, 1, 0), at(r, 0.75, 1), at(r, 0, 1)});
    } else if (id == QLatin1String("ID_BASIC_2D_NormalPentagon")) {
        path = regularPolygon(r, 5);
    } else if (id == QLatin1String("ID_BASIC_2D_NormalHexagon")) {
        path = regularPolygon(r, 6);
    } else if (id == QLatin1String("ID_BASIC_2D_NormalHeptagon")) {
        path = regularPolygon(r, 7);
    } else if (id == QLatin1String("ID_BASIC_2D_NormalOctagon")) {
        path = regularPolygon(r, 8);
    } else if (id == QLatin1String("ID_ITEM_PENTACLE")) {
        QVector<QPointF> points;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between the outer reach 0.5 and the inner
            // reach 0.19. The centre sits at 0.53 down rather than 0.5, which moves the star
            // toward the bottom, where its lower points would otherwise stop at about 0.90.
            const qreal angle = -M_PI / 2 + M_PI * i / 5;
            const qreal reach = i % 2 ? 0.19 : 0.5;
            points << at(r, 0.5 + reach * qCos(angle), 0.53 + reach * qSin(angle));
        }
        path = polygonPath(points);
    } else if (id == QLatin1String("ID_ITEM_HEART")) {
        // Four cubic curves run from the bottom tip up the left lobe, into the notch at 0.25 down,
        // over the right lobe and back to the tip.
        path.moveTo(at(r, 0.5, 1));
        path.cubicTo(at(r, 0.1, 0.7), at(r, -0.05, 0.35), at(r, 0.2, 0.1));
        path.cubicTo(at(r, 0.35, -0.02), at(r, 0.48, 0.1), at(r, 0.5, 0.25));
        path.cubicTo(at(r, 0.52, 0.1), at(r, 0.65, -0.02), at(r, 0.8, 0.1));
        path.cubicTo(at(r, 1.05, 0.35), at(r, 0.9, 0.7), at(r, 0.5, 1));
        path.closeSubpath();
    } else if (id == QLatin1String("ID_ITEM_FLAG")) {
        // A pole at 0.1 across, then a wavy top edge, the fly's right edge and a wavy lower edge
        // back to the pole. The path is left open there.
        path.moveTo(at(r, 0.1, 1));
        path.lineTo(at(r, 0.1, 0));
        path.cubicTo(at(r, 0.4, -0.1), at(r, 0.6, 0.2), at(r, 0.95, 0.05));
        path.lineTo(at(r, 0.95, 0.55));
        path.cubicTo(at(r, 0.6, 0.7), at(r, 0.4, 0.4), at(r, 0.1, 0.55));
    } else if (id == QLatin1String("ID_ITEM_DIALOG1")) {
        // A rounded box over the top three quarters, with a tail reaching the bottom. simplified()
        // merges the box and the tail into one outline, so the box edge is not drawn across the
        // tail.
        path.addRoundedRect(QRectF(at(r, 0, 0), at(r, 1, 0.75)), r.width() * 0.08, r.height() * 0.08);
        path.moveTo(at(r, 0.25, 0.74));
        path.lineTo(at(r, 0.15, 1));
        path.lineTo(at(r, 0.45, 0.74));
        path = path.simplified();
    } else if (id == QLatin1String("ID_ITEM_DIALOG2")) {
        // An oval over the top with two smaller ellipses trailing down toward the left.
        path.addEllipse(QRectF(at(r, 0, 0), at(r, 1, 0.72)));
        path.addEllipse(QRectF(at(r, 0.18, 0.76), at(r, 0.3, 0.86)));
        path.addEllipse(QRectF(at(r, 0.06, 0.9), at(r, 0.13, 1)));
    } else if (id == QLatin1String("ID_ITEM_SINGLE_ARROW")) {
        // The shaft spans 0.3 to 0.7 down; the head runs from 0.6 across to the right edge.
        path = polygonPath({at(r, 0, 0.3), at(r, 0.6, 0.3), at(r, 0.6, 0), at(r, 1, 0.5), at(r, 0.6, 1),
                            at(r, 0.6, 0.7), at(r, 0, 0.7)});
    } else if (id == QLatin1String("ID_ITEM_DOUBLE_ARROW")) {
        // Heads at both ends, with the shaft between 0.3 and 0.7 across.
        path = polygonPath({at(r, 0, 0.5), at(r, 0.3, 0), at(r, 0.3, 0.3), at(r, 0.7, 0.3), at(r, 0.7, 0),
                            at(r, 1, 0.5), at(r, 0.7, 1), at(r, 0.7, 0.7), at(r, 0.3, 0.7), at(r, 0.3, 1)});
    } else if (id == QLatin1String("ID_ITEM_BIG_BRACKET")) {
        // A pair of braces, { }.
        for (const bool left : {true, false}) {
            // s mirrors the construction: the left brace bulges left from x = 0.3 and the right
            // one bulges right from x = 0.7. Each brace's middle point lies 0.3 out, at 0 and at 1
            // across.
            const qreal s = left ? 1 : -1;
            const qreal x = left ? 0.3 : 0.7;
            path.moveTo(at(r, x, 0));
            path.quadTo(at(r, x - s * 0.15, 0), at(r, x - s * 0.15, 0.2));
            path.lineTo(at(r, x - s * 0.15, 0.4));
            path.quadTo(at(r, x - s * 0.15, 0.5), at(r, x - s * 0.3, 0.5));
            path.quadTo(at(r, x - s * 0.15, 0.5), at(r, x - s * 0.15, 0.6));
            path.lineTo(at(r, x - s * 0.15, 0.8));
            path.quadTo(at(r, x - s * 0.15, 1), at(r, x, 1));
        }
    } else if (id == QLatin1String("ID_ITEM_MIDDLE_BRACKET")) {
        // A pair of square brackets, [ ].
        path.moveTo(at(r, 0.25, 0));
        path.lineTo(at(r, 0, 0));
        path.lineTo(at(r, 0, 1));
        path.lineTo(at(r, 0.25, 1));
        path.moveTo(at(r, 0.75, 0));
        path.lineTo(at(r, 1, 0));
        path.lineTo(at(r, 1, 1));
        path.lineTo(at(r, 0.75, 1));
    } else if (id == QLatin1String("ID_ITEM_ADD")) {
        path.moveTo(at(r, 0.5, 0));
        path.lineTo(at(r, 0.5, 1));
        path.moveTo(at(r, 0, 0.5));
        path.lineTo(at(r, 1, 0.5));
    } else if (id == QLatin1String("ID_ITEM_SUB")) {
        path.moveTo(at(r, 0, 0.5));
        path.lineTo(at(r, 1, 0.5));
    } else if (id == QLatin1String("ID_ITEM_MULTYPLY")) {
        path.moveTo(at(r, 0.1, 0.1));
        path.lineTo(at(r, 0.9, 0.9));
        path.moveTo(at(r, 0.9, 0.1));
        path.lineTo(at(r, 0.1, 0.9));
    } else if (id == QLatin1String("ID_ITEM_EXCEPT")) {
        path.moveTo(at(r, 0, 0.5));
        path.lineTo(at(r, 1, 0.5));
        // Two dots above and below the bar, each 0.16 of the width and height.
        path.addEllipse(QRectF(at(r, 0.42, 0.08), at(r, 0.58, 0.24)));
        path.addEllipse(QRectF(at(r, 0.42, 0.76), at(r, 0.58, 0.92)));
    } else if (id == QLatin1String("ID_ITEM_EQUAL") || id == QLatin1String("ID_ITEM_NO_EQUAL")) {
        path.moveTo(at(r, 0, 0.32));
        path.lineTo(at(r, 1, 0.32));
        path.moveTo(at(r, 0, 0.68));
        path.lineTo(at(r, 1, 0.68));
        // Not-equal is the equal sign plus a slash from the top right to the bottom left.
        if (id == QLatin1String("ID_ITEM_NO_EQUAL")) {
            path.moveTo(at(r, 0.68, 0));
            path.lineTo(at(r, 0.32, 1));
        }
    } else if (id == QLatin1String("ID_ITEM_RIGHT")) {
        // A short stroke down to the bottom point, then a long stroke up to the right.
        path.moveTo(at(r, 0, 0.55));
        path.lineTo(at(r, 0.35, 0.9));
        path.lineTo(at(r, 1, 0.1));
    } else if (id == QLatin1String("ID_ITEM_WRONG")) {
        path.moveTo(at(r, 0, 0));
        path.lineTo(at(r, 1, 1));
        path.moveTo(at(r, 1, 0));
        path.lineTo(at(r, 0, 1));
    }
    // An unknown identifier falls through every branch and gets the empty path.
    return path;
}
