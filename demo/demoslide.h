#pragma once

#include "ilmslide.h"

#include <QGraphicsScene>

// One page of the demo document: a scene the canvas edits and the
// navigator shows live.
class DemoSlide : public QGraphicsScene, public ILmSlide
{
    Q_OBJECT
public:
    DemoSlide(const QString &id, const QRectF &pageRect, QObject *parent = nullptr);

    void exportImage(QString filePath, QRectF pageRect, QString format) override;
    // exportImage that says whether the file was written.
    bool saveImage(const QString &filePath, const QRectF &pageRect, const char *format);
    QObject *getObject() override;
    bool isLoaded() override;
    QString getSlideId() override;
    QString getTransitionEffect() override;

    void setLoaded(bool loaded);
    void setTransitionEffect(const QString &effect);
    // The page of the sample lesson this slide shows once it is built.
    int lessonPage() const;
    void setLessonPage(int page);

private:
    int m_lessonPage = 1;
    QString m_id;
    QString m_effect = QStringLiteral("EFFECT_NO");
    bool m_loaded = true;
};
