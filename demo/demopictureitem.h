#pragma once

#include "demolessonitem.h"

#include <QGraphicsPixmapItem>

// A picture on a page (a screen capture put back on the lesson), kept in
// lesson files as PNG data.
class DemoPictureItem : public QGraphicsPixmapItem, public DemoLessonItem
{
public:
    static const QString kindName;
    explicit DemoPictureItem(const QPixmap &picture = QPixmap());
    static void registerKind();

    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
};
