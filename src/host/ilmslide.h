#pragma once

#include <QMetaType>
#include <QRectF>
#include <QString>

class QObject;

// One page of the presentation. getObject() is the page's QGraphicsScene.
class ILmSlide
{
public:
    virtual ~ILmSlide() = default;

    virtual void exportImage(QString filePath, QRectF pageRect, QString format) = 0;
    virtual QObject *getObject() = 0;
    virtual bool isLoaded() = 0;
    virtual QString getSlideId() = 0;
    // "EFFECT_NO" or "ID_SLIDE_EFFECT_NO" mean no transition.
    virtual QString getTransitionEffect() = 0;
};

Q_DECLARE_METATYPE(ILmSlide *)
