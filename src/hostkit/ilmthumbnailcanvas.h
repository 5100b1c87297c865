#pragma once

#include <QRect>
#include <QRectF>
#include <QString>

class QGraphicsScene;

// A small live view of one slide's scene.
class ILmThumbnailCanvas
{
public:
    virtual ~ILmThumbnailCanvas() = default;

    virtual void attachScene(QGraphicsScene *scene) = 0;
    // The scene rectangle that is drawn, scaled into the view.
    virtual void setDrawRange(QRectF range) = 0;
    virtual void setGeometryRect(QRect rect) = 0;
    virtual void changeRoveType(QString type) = 0;
};
