#pragma once

#include "ilmslide.h"

#include <QGraphicsScene>
#include <QStringList>

// A slide backed by a real scene with one rectangle and its number as text.
class FakeSlide : public ILmSlide
{
public:
    FakeSlide(const QString &id, const QRectF &pageRect, bool loaded = true);

    void exportImage(QString filePath, QRectF pageRect, QString format) override;
    QObject *getObject() override;
    bool isLoaded() override;
    QString getSlideId() override;
    QString getTransitionEffect() override;

    QGraphicsScene scene;
    QString id;
    bool loaded = true;
    QString effect = QStringLiteral("EFFECT_NO");
    int effectQueries = 0;
    QStringList exportedFiles;
};
