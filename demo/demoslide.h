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
    // The page as it is printed or exported: no editing marks.
    QImage pageImage(const QRectF &pageRect);
    QObject *getObject() override;
    bool isLoaded() override;
    QString getSlideId() override;
    QString getTransitionEffect() override;

    void setLoaded(bool loaded);
    void setTransitionEffect(const QString &effect);
    // The page of the sample lesson this slide shows once it is built; 0 is
    // a blank page.
    int lessonPage() const;
    void setLessonPage(int page);

    // The items that stand on the page by themselves (not parts of another).
    QList<QGraphicsItem *> topLevelItems() const;
    // Moves and scales the items from a page laid out as `from` into `to`,
    // the old page fitted into the new one, so that nothing lies outside it.
    void fitContent(const QRectF &from, const QRectF &to);

Q_SIGNALS:
    // The slide's content has just been built; the navigator can show it.
    void built(DemoSlide *slide);

private:
    int m_lessonPage = 0;
    QString m_id;
    QString m_effect = QStringLiteral("EFFECT_NO");
    bool m_loaded = true;
};
