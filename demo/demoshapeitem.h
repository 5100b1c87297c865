#pragma once

#include "demolessonitem.h"
#include "demoshapestyle.h"

#include <QGraphicsItem>

class QUndoStack;

// A shape on a page: one of the picker's shapes, or a compass arc, fitted
// into its rectangle and drawn with its line style. The teacher moves it by
// dragging and resizes it by the handle at its corner while it is selected;
// each such change is one step of the lesson's edit history.
class DemoShapeItem : public QGraphicsItem, public DemoLessonItem
{
public:
    // The kind's name in lesson files, and the identifier of a compass arc.
    static const QString kindName;
    static const QString arcShape;

    DemoShapeItem(const QString &shape, const QRectF &rect, const DemoShapeStyle &style);
    static void registerKind();
    // Where moves and resizes are recorded (the lesson's history).
    static void setHistory(QUndoStack *history);

    QString shapeId() const;
    QRectF shapeRect() const;
    void setShapeRect(const QRectF &rect);
    DemoShapeStyle style() const;
    void setStyle(const DemoShapeStyle &style);
    // For a compass arc: where it starts and how far it sweeps, in degrees
    // counter-clockwise from three o'clock; 360 is a whole circle.
    void setArc(qreal startAngle, qreal spanAngle);
    qreal startAngle() const;
    qreal spanAngle() const;
    // The resize handle, in item coordinates.
    QRectF handleRect() const;

    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPainterPath outline() const;

    QString m_shape;
    QRectF m_rect;
    DemoShapeStyle m_style;
    qreal m_startAngle = 0;
    qreal m_spanAngle = 360;
    QJsonObject m_before;
    bool m_resizing = false;
};
