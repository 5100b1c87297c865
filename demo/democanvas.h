#pragma once

#include "ilmcanvas.h"

#include <QGraphicsView>
#include <QPointer>

class DemoCanvasTool;
class DemoControllerManager;
class DemoDocument;
class DemoSlide;

// The editing surface: shows the current slide, lets the teacher move and
// select what is on it, and zooms (a scale of -0.01 fits the page).
class DemoCanvas : public QGraphicsView, public ILmCanvas
{
    Q_OBJECT
public:
    explicit DemoCanvas(DemoDocument *document, QWidget *parent = nullptr);

    ILmControllerManager *getControllerManager() override;
    ILmSlide *getCurrentSlide() override;
    ILmPresentation *getCurrentPresentation() override;
    void setCanvasScale(float scale) override;

    // Shows the slide at `row`, built first if it is not yet.
    void showSlide(int row);
    // The row of the slide on view, -1 when it is no longer in the lesson.
    int currentRow() const;
    DemoSlide *currentSlide() const;
    // The zoom in percent; fitting the page gives whatever fits.
    double zoomPercent() const;
    bool isFitting() const;
    DemoControllerManager *controllers() const;

    // The page's own colour and the reference lines drawn on it, under
    // what the page holds (the teacher's preferences).
    void setPageColour(const QColor &colour);
    QColor pageColour() const;
    void setReferenceLines(bool shown, const QColor &colour);
    bool referenceLinesShown() const;

    // The tool the pointer works with on the page; null to select and move.
    // The canvas does not own it.
    void setTool(DemoCanvasTool *tool);
    DemoCanvasTool *tool() const;

    // Covers what lies outside the page: shapes past its edge (a page made
    // narrower by a proportion change) belong to no page.
    // True for the viewport of a canvas, the one surface where items show
    // that they are selected.
    static bool isEditingSurface(const QWidget *widget);

    static void coverOutsidePage(QPainter *painter, const QRectF &exposed, const QRectF &page, const QColor &cover);

Q_SIGNALS:
    void zoomChanged(double percent);
    void slideShown(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyZoom();
    bool isOverlayAt(const QPoint &pos, Qt::MouseButton button) const;

    DemoDocument *m_document;
    DemoControllerManager *m_controllers;
    QPointer<DemoSlide> m_slide;
    float m_scale = -0.01f;
    DemoCanvasTool *m_tool = nullptr;
    bool m_overlayGesture = false;
    QColor m_pageColour = Qt::white;
    bool m_referenceLines = false;
    QColor m_referenceColour;
};
