#pragma once

#include "demoitem.h"
#include "demolessonitem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

// The plain items of a lesson page: rectangles, ellipses, lines, captions,
// pictures and paths. Each can be moved and selected, and saves itself.
// Kinds: "rect", "ellipse", "line", "caption", "picture", "path".

class DemoRectItem : public DemoItem<QGraphicsRectItem>, public DemoLessonItem
{
public:
    explicit DemoRectItem(const QRectF &rect = QRectF());
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};

class DemoEllipseItem : public DemoItem<QGraphicsEllipseItem>, public DemoLessonItem
{
public:
    explicit DemoEllipseItem(const QRectF &rect = QRectF());
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};

class DemoLineItem : public DemoItem<QGraphicsLineItem>, public DemoLessonItem
{
public:
    explicit DemoLineItem(const QLineF &line = QLineF());
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};

class DemoCaptionItem : public DemoItem<QGraphicsTextItem>, public DemoLessonItem
{
public:
    explicit DemoCaptionItem(const QString &text = QString());
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};

// A picture carries its image in the lesson file, as PNG.
class DemoPictureItem : public DemoItem<QGraphicsPixmapItem>, public DemoLessonItem
{
public:
    explicit DemoPictureItem(const QPixmap &pixmap = QPixmap());
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};

class DemoPathItem : public DemoItem<QGraphicsPathItem>, public DemoLessonItem
{
public:
    explicit DemoPathItem(const QPainterPath &path = QPainterPath());
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};

// The JSON forms the item kinds share.
namespace DemoItemJson {
QJsonObject pen(const QPen &pen);
QPen pen(const QJsonObject &json);
QString colour(const QColor &colour);
QColor colour(const QJsonValue &value, const QColor &fallback = Qt::black);
QJsonArray path(const QPainterPath &path);
QPainterPath path(const QJsonArray &json);
QJsonObject rect(const QRectF &rect);
QRectF rect(const QJsonObject &json);
} // namespace DemoItemJson

void registerDemoBasicItemKinds();
