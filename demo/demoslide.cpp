#include "demoslide.h"

#include <QImage>
#include <QPainter>

DemoSlide::DemoSlide(const QString &id, const QRectF &pageRect, QObject *parent)
    : QGraphicsScene(pageRect, parent)
    , m_id(id)
{
    setBackgroundBrush(Qt::white);
}

void DemoSlide::exportImage(QString filePath, QRectF pageRect, QString format)
{
    saveImage(filePath, pageRect, format.toLatin1().constData());
}

bool DemoSlide::saveImage(const QString &filePath, const QRectF &pageRect, const char *format)
{
    QImage image(pageRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(QPointF(0, 0), pageRect.size()), pageRect);
    painter.end();
    return image.save(filePath, format);
}

QObject *DemoSlide::getObject() { return this; }
bool DemoSlide::isLoaded() { return m_loaded; }
QString DemoSlide::getSlideId() { return m_id; }
QString DemoSlide::getTransitionEffect() { return m_effect; }
void DemoSlide::setLoaded(bool loaded) { m_loaded = loaded; }
void DemoSlide::setTransitionEffect(const QString &effect) { m_effect = effect; }

int DemoSlide::lessonPage() const { return m_lessonPage; }
void DemoSlide::setLessonPage(int page) { m_lessonPage = page; }
