#pragma once

#include "democanvastool.h"
#include "demoshapestyle.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <functional>

class DemoShapeItem;
class QUndoStack;

// Draws the chosen shape by dragging on the page: from where the button goes
// down to where it comes up. The new shape is one step of the edit history
// and ends selected, ready to be moved, resized or restyled; the pointer
// then selects again.
class DemoShapeTool : public DemoCanvasTool
{
public:
    using StyleOf = std::function<DemoShapeStyle(const QString &shape)>;
    DemoShapeTool(QUndoStack *history, StyleOf styleOf);

    void setShape(const QString &shape);
    QString shapeId() const;

    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;
    void deactivate(DemoCanvas *canvas) override;

private:
    QUndoStack *m_history;
    StyleOf m_styleOf;
    QString m_shape;
    QPointF m_start;
    DemoShapeItem *m_preview = nullptr;
};
