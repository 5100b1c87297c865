/*
 * Holds a page as a QGraphicsScene with a white background. The page can be rendered to an image
 * for export, and its items can be refitted when the page size changes. setLoaded emits built only
 * on the change from not loaded to loaded.
 */
#include "demoslide.h"

#include <QGraphicsItem>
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
    return pageImage(pageRect).save(filePath, format);
}

QImage DemoSlide::pageImage(const QRectF &pageRect)
{
    // The image takes the page's size rounded to whole pixels, and pageRect is rendered into it at
    // one scene unit per pixel.
    QImage image(pageRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rendered without a widget: the items leave their selection marks out.
    QGraphicsScene::render(&painter, QRectF(QPointF(0, 0), pageRect.size()), pageRect);
    painter.end();
    return image;
}

QObject *DemoSlide::getObject() { return this; }
bool DemoSlide::isLoaded() { return m_loaded; }
QString DemoSlide::getSlideId() { return m_id; }
QString DemoSlide::getTransitionEffect() { return m_effect; }
void DemoSlide::setTransitionEffect(const QString &effect) { m_effect = effect; }
int DemoSlide::lessonPage() const { return m_lessonPage; }
void DemoSlide::setLessonPage(int page) { m_lessonPage = page; }

void DemoSlide::setLoaded(bool loaded)
{
    // Only a change from false to true emits, so setting true twice emits once.
    const bool becameBuilt = loaded && !m_loaded;
    m_loaded = loaded;
    if (becameBuilt)
        Q_EMIT built(this);
}

QList<QGraphicsItem *> DemoSlide::topLevelItems() const
{
    QList<QGraphicsItem *> result;
    // Items come in ascending stacking order, so the result runs from bottom to top.
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        if (!item->parentItem())
            result.append(item);
    }
    return result;
}

void DemoSlide::fitContent(const QRectF &from, const QRectF &to)
{
    const QList<QGraphicsItem *> content = topLevelItems();
    // Nothing is done without content, or for an empty page size that would leave the scale below
    // undefined.
    if (content.isEmpty() || from.isEmpty() || to.isEmpty())
        return;
    // Every point x goes to offset + scale * x: one mapping for all items
    // keeps them where they stand against each other.
    auto apply = [&content](qreal scale, const QPointF &offset) {
        for (QGraphicsItem *item : content) {
            // With the default transform origin, scaling each item and its position by the same
            // factor maps every point x to offset + scale·x.
            item->setScale(item->scale() * scale);
            item->setPos(offset + item->pos() * scale);
        }
    };
    // The old page, as large as fits, in the middle of the new one.
    const qreal pageScale = qMin(to.width() / from.width(), to.height() / from.height());
    const QSizeF fitted = from.size() * pageScale;
    const QPointF fittedAt = to.center() - QPointF(fitted.width(), fitted.height()) / 2;
    apply(pageScale, fittedAt - from.topLeft() * pageScale);

    // Items that stood outside the old page are brought in as well.
    QRectF bounds;
    for (QGraphicsItem *item : content)
        bounds |= item->sceneBoundingRect();
    if (to.contains(bounds))
        return;
    // This step never enlarges. It shrinks only when the items are larger than the page, then
    // slides the block into the page while moving it as little as possible.
    const qreal inScale = qMin<qreal>(1.0, qMin(to.width() / bounds.width(), to.height() / bounds.height()));
    const QSizeF inSize = bounds.size() * inScale;
    const QPointF inAt(qBound(to.left(), bounds.left(), to.right() - inSize.width()),
                       qBound(to.top(), bounds.top(), to.bottom() - inSize.height()));
    apply(inScale, inAt - bounds.topLeft() * inScale);
}
