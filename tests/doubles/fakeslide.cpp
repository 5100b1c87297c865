/*
 * Backs each slide with a real graphics scene, an inset blue-bordered rectangle plus the id scaled
 * sixfold at the page centre, so renders and thumbnails show which slide they are. exportImage
 * paints that page area onto a white image of the page's size, saves it and records the path;
 * transition-effect queries are counted.
 */
#include "fakeslide.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>

FakeSlide::FakeSlide(const QString &slideId, const QRectF &pageRect, bool isLoaded)
    : id(slideId)
    , loaded(isLoaded)
{
    scene.setSceneRect(pageRect);
    scene.addRect(pageRect.adjusted(40, 40, -40, -40), QPen(Qt::darkBlue, 8), QBrush(QColor(200, 220, 255)));
    auto *label = scene.addSimpleText(slideId);
    label->setScale(6);
    label->setPos(pageRect.center());
}

void FakeSlide::exportImage(QString filePath, QRectF pageRect, QString format)
{
    QImage image(pageRect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(), pageRect);
    painter.end();
    image.save(filePath, format.toLatin1().constData());
    exportedFiles.append(filePath);
}

QObject *FakeSlide::getObject() { return &scene; }
bool FakeSlide::isLoaded() { return loaded; }
QString FakeSlide::getSlideId() { return id; }

QString FakeSlide::getTransitionEffect()
{
    ++effectQueries;
    return effect;
}
