#pragma once

#include "hostkit_export.h"
#include "ilmcanvasimddraw.h"
#include "ilmthumbnailcanvas.h"

#include <QGraphicsView>

// A non-interactive view that draws the attached scene's draw range scaled
// into its own size, keeping the aspect ratio. The scene drives repaints,
// so the view follows every change of the slide live. Mouse and wheel events
// are left to the parent, so a list of these behaves like a list of pictures:
// clicks select rows and drags reorder them.
class HOSTKIT_EXPORT LmThumbnailCanvas : public QGraphicsView, public ILmThumbnailCanvas, public ILmCanvasImdDraw
{
    Q_OBJECT
public:
    explicit LmThumbnailCanvas(QWidget *parent = nullptr);
    ~LmThumbnailCanvas() override;

    void attachScene(QGraphicsScene *scene) override;
    void setDrawRange(QRectF range) override;
    void setGeometryRect(QRect rect) override;
    void changeRoveType(QString type) override;
    void drawImmediate(const QRectF &rect, std::function<void(QPainter *)> painter) override;

    QRectF drawRange() const;
    QString roveType() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override;
#endif
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void fitDrawRange();

    QRectF m_drawRange;
    QString m_roveType;
    QRectF m_immediateRect;
    std::function<void(QPainter *)> m_immediatePainter;
};
