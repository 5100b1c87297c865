#pragma once

#include "demolessonitem.h"

#include <QGraphicsPathItem>
#include <QPolygonF>

// A line drawn with a pen tool. It keeps the points the pointer went
// through (in its own coordinates) and the tool that drew it, which decides
// how it looks: a smooth line, a fountain pen's line that thins when drawn
// fast, grainy chalk, a wide translucent highlighter, a brush stroke that
// swells and tapers, a striped texture, or a closed freehand shape.
// Kind "stroke".
class DemoStrokeItem : public QGraphicsPathItem, public DemoLessonItem
{
public:
    DemoStrokeItem(const QString &tool = QString(), const QColor &colour = Qt::black, qreal width = 4);

    QString tool() const;
    QColor colour() const;
    qreal width() const;
    QPolygonF points() const;
    void setPoints(const QPolygonF &points);
    void addPoint(const QPointF &point);

    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // How wide the tool lays its line, for hit tests and the bounds.
    qreal drawnWidth() const;

private:
    void updateGeometry();

    QString m_tool;
    QColor m_colour;
    qreal m_width;
    QPolygonF m_points;
};

// A stamp pressed on the page: a five-pointed star. Kind "stamp".
class DemoStampItem : public QGraphicsPathItem, public DemoLessonItem
{
public:
    explicit DemoStampItem(const QColor &colour = Qt::red, qreal size = 60);

    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void updateShape();

    QColor m_colour;
    qreal m_size;
};

void registerDemoInkItemKinds();
