// Paints the icons of the shape and classroom-tool pickers as PNGs, at build
// time, from the same outlines the canvas draws: iconpainter <folder> writes
// <folder>/<identifier>.png for every shape, category and tool.
#include "demoshapepath.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

// Every icon is an 80 by 80 pixel image; the hand-placed coordinates in paintTool, such as the
// ruler turned about (40, 40), assume this size.
constexpr int iconSize = 80;
const QColor ink(QStringLiteral("#2f6f9f"));
const QColor fill(QStringLiteral("#d9ecfa"));

// Takes the shape's outline from DemoShapePath, scaled into `box`, and strokes it with a 4-pixel
// round pen. Open outlines get no brush, so they are not filled as if they were closed.
void paintShape(QPainter &painter, const QString &shape, const QRectF &box)
{
    const QPainterPath path = DemoShapePath::path(shape, box);
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(DemoShapePath::isOpen(shape) ? QBrush(Qt::NoBrush) : QBrush(fill));
    painter.drawPath(path);
}

// Draws each classroom tool by hand in the 80-pixel frame. An identifier that matches no branch
// draws nothing, and the saved icon stays fully transparent.
void paintTool(QPainter &painter, const QString &tool)
{
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    if (tool == QLatin1String("ID_TOOL_RULER")) {
        // The ruler is drawn around the origin, then turned 30 degrees anticlockwise about the
        // icon's centre.
        painter.translate(40, 40);
        painter.rotate(-30);
        painter.drawRect(QRectF(-36, -11, 72, 22));
        // Thirteen ticks, 64/12 ≈ 5.33 pixels apart, from x = -32 to 32. Ticks 0, 3, 6, 9 and 12
        // run from the top edge at -11 down to 0; the others stop at -5.
        for (int i = 0; i <= 12; ++i)
            painter.drawLine(QPointF(-32 + i * 64.0 / 12, -11), QPointF(-32 + i * 64.0 / 12, i % 3 ? -5 : 0));
    } else if (tool == QLatin1String("ID_TOOL_4545TRIANGLE") || tool == QLatin1String("ID_TOOL_3060TRIANGLE")) {
        // The right angle sits at (8, 70) for both triangles. Example: the 45-45 triangle has legs
        // of 60 and 60, and the 30-60 triangle has legs of 68 and 40.
        const qreal base = tool == QLatin1String("ID_TOOL_4545TRIANGLE") ? 60 : 68;
        const qreal height = tool == QLatin1String("ID_TOOL_4545TRIANGLE") ? 60 : 40;
        const QPolygonF outer({QPointF(8, 70), QPointF(8, 70 - height), QPointF(8 + base, 70)});
        painter.drawPolygon(outer);
        painter.setBrush(Qt::white);
        // A white inner triangle cut from the legs scaled by 0.55. For the 45-45 triangle its
        // corners are (18, 62), (18, 37) and (41, 62).
        painter.drawPolygon(QPolygonF({QPointF(18, 62), QPointF(18, 70 - height * 0.55), QPointF(8 + base * 0.55, 62)}));
    } else if (tool == QLatin1String("ID_TOOL_PROTRACTOR")) {
        QPainterPath half;
        half.moveTo(74, 60);
        // The path starts at (74, 60), the arc's 0-degree point on a circle of radius 34 centred
        // at (40, 60). It sweeps over the top to 180 degrees, and closeSubpath adds the straight
        // diameter.
        half.arcTo(QRectF(6, 26, 68, 68), 0, 180);
        half.closeSubpath();
        painter.drawPath(half);
        // Ten ticks, at 0, 20, …, 180 degrees, each from radius 27 to 34. The sine is subtracted
        // because y grows downwards.
        for (int degree = 0; degree <= 180; degree += 20) {
            const qreal a = qDegreesToRadians(qreal(degree));
            painter.drawLine(QPointF(40 + 34 * qCos(a), 60 - 34 * qSin(a)), QPointF(40 + 27 * qCos(a), 60 - 27 * qSin(a)));
        }
    } else if (tool == QLatin1String("ID_TOOL_COMPASS")) {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(40, 12), QPointF(20, 70));
        painter.drawLine(QPointF(40, 12), QPointF(60, 70));
        painter.drawEllipse(QPointF(40, 12), 5, 5);
        painter.setPen(QPen(ink, 2, Qt::DashLine));
        // drawArc takes angles in sixteenths of a degree. This is a start of 200 degrees and a
        // span of 140, so the dashed arc runs under the legs.
        painter.drawArc(QRectF(12, 44, 56, 40), 200 * 16, 140 * 16);
    } else if (tool == QLatin1String("ID_TOOL_CLOCK_TIMER")) {
        painter.drawEllipse(QPointF(40, 44), 28, 28);
        painter.drawLine(QPointF(40, 44), QPointF(40, 26));
        painter.drawLine(QPointF(40, 44), QPointF(54, 50));
        painter.drawRect(QRectF(34, 6, 12, 8));
    } else if (tool == QLatin1String("ID_TOOL_SCREENCAPTURER")) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(10, 16, 60, 44));
        painter.setPen(QPen(ink, 3, Qt::DashLine));
        painter.drawRect(QRectF(22, 26, 36, 24));
        painter.setPen(QPen(ink, 3));
        painter.drawLine(QPointF(30, 70), QPointF(50, 70));
    } else if (tool == QLatin1String("ID_TOOL_CURTAIN")) {
        painter.drawLine(QPointF(6, 10), QPointF(74, 10));
        // Each half is built in an immediately called lambda. The two halves mirror each other
        // about x = 40.
        painter.drawPath([] {
            QPainterPath left;
            left.moveTo(10, 12);
            left.lineTo(34, 12);
            left.quadTo(26, 40, 36, 70);
            left.lineTo(10, 70);
            left.closeSubpath();
            return left;
        }());
        painter.drawPath([] {
            QPainterPath right;
            right.moveTo(70, 12);
            right.lineTo(46, 12);
            right.quadTo(54, 40, 44, 70);
            right.lineTo(70, 70);
            right.closeSubpath();
            return right;
        }());
    }
}

// Paints into a transparent image and saves `<folder>/<name>.png`. The painter is ended before
// saving so that all drawing is in the image. Returns whether the file was written.
bool save(const QString &folder, const QString &name, const std::function<void(QPainter &)> &paint)
{
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // No folder given: exit code 2, kept apart from 1, which means an icon could not be written.
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result of mkpath is not checked here; if the folder cannot be made, the saves fail and
    // the exit code becomes 1.
    QDir().mkpath(folder);
    // Leaves a 12-pixel margin on every side of the 80-pixel icon.
    const QRectF box(12, 12, 56, 56);
    // Each result is and-ed in with `&=`, which does not short-circuit. Every icon is still
    // attempted after a failure, and any single failure makes the exit code 1.
    bool written = true;
    for (const QString &shape : DemoShapePath::shapes())
        written &= save(folder, shape, [&](QPainter &p) { paintShape(p, shape, box); });

    // A category shows what it holds: one shape of it, or four for "all".
    const QList<QPair<QString, QString>> categories{
        {QStringLiteral("ID_MATH_2D_SHAPE_SEGMENT"), QStringLiteral("ID_BASIC_2D_SEGMENT_WITH1ARROW")},
        {QStringLiteral("ID_MATH_2D_SHAPE_CIRCLE"), QStringLiteral("ID_BASIC_2D_ELLIPSE")},
        {QStringLiteral("ID_MATH_2D_SHAPE_TRIANGLE"), QStringLiteral("ID_BASIC_2D_NormalTrilateral")},
        {QStringLiteral("ID_MATH_2D_SHAPE_QUADRANGLE"), QStringLiteral("ID_BASIC_2D_PARALLELOGRAM")},
        {QStringLiteral("ID_MATH_2D_SHAPE_POLYGON"), QStringLiteral("ID_BASIC_2D_NormalHexagon")},
        {QStringLiteral("ID_MATH_2D_SHAPE_SPECIAL"), QStringLiteral("ID_ITEM_PENTACLE")}};
    // The file is named after the category but shows its member shape.
    for (const auto &category : categories)
        written &= save(folder, category.first, [&](QPainter &p) { paintShape(p, category.second, box); });
    // Four 28-pixel quadrants at 8 and 44. That leaves an 8-pixel margin and an 8-pixel gap (36 to
    // 44).
    written &= save(folder, QStringLiteral("ID_MATH_2D_SHAPE_ALL"), [&](QPainter &p) {
        paintShape(p, QStringLiteral("ID_BASIC_2D_ELLIPSE"), QRectF(8, 8, 28, 28));
        paintShape(p, QStringLiteral("ID_BASIC_2D_RECTANGLE"), QRectF(44, 8, 28, 28));
        paintShape(p, QStringLiteral("ID_BASIC_2D_NormalTrilateral"), QRectF(8, 44, 28, 28));
        paintShape(p, QStringLiteral("ID_ITEM_HEART"), QRectF(44, 44, 28, 28));
    });

    // Only the tools listed here get an icon.
    for (const char *tool : {"ID_TOOL_4545TRIANGLE", "ID_TOOL_3060TRIANGLE", "ID_TOOL_RULER", "ID_TOOL_PROTRACTOR",
                             "ID_TOOL_COMPASS", "ID_TOOL_CLOCK_TIMER", "ID_TOOL_SCREENCAPTURER", "ID_TOOL_CURTAIN"})
        written &= save(folder, QString::fromLatin1(tool), [&](QPainter &p) { paintTool(p, QString::fromLatin1(tool)); });
    return written ? 0 : 1;
}
