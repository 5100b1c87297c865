/*
 * Tests LmThumbnailCanvas by rendering a QGraphicsScene into it and reading single pixels from
 * grab(). Each test sets the draw range before attachScene, then checks the scale in the view's
 * transform, that scene edits appear with no call on the canvas, and that mouse presses pass
 * through to the parent widget.
 */
#include "lmthumbnailcanvas.h"
#include "qmlwarningguard.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QVBoxLayout>
#include <QtTest>

// The canvas is a picture of the scene's draw range: scaled to fit, centred,
// redrawn whenever the scene changes, and transparent to mouse gestures.
class tst_LmThumbnailCanvas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void drawsTheRangeScaledToFit();
    void followsSceneChangesLive();
    void leavesMouseAndDropsToItsParent();
};

namespace {
QColor colourAt(LmThumbnailCanvas &canvas, QPoint p)
{
    return QColor(canvas.grab().toImage().pixel(p));
}
} // namespace

void tst_LmThumbnailCanvas::drawsTheRangeScaledToFit()
{
    QGraphicsScene scene(0, 0, 1600, 900);
    scene.setBackgroundBrush(Qt::white);
    scene.addRect(0, 0, 800, 900, Qt::NoPen, Qt::red);      // left half
    scene.addRect(800, 0, 800, 900, Qt::NoPen, Qt::blue);   // right half
    LmThumbnailCanvas canvas;
    // Scale is the smaller of 160/1600 = 0.1 and 120/900 ≈ 0.133, so 0.1; the range becomes 160×90
    // with 15-pixel bands above and below.
    canvas.resize(160, 120); // taller than 16:9: bands above and below
    canvas.setDrawRange(QRectF(0, 0, 1600, 900));
    canvas.attachScene(&scene);
    QCOMPARE(canvas.scene(), &scene);
    QCOMPARE(canvas.transform().m11(), 0.1);
    // At 0.1, canvas x 40 maps to scene x 400 (red half) and x 120 to 1200 (blue half); y 60 lies
    // inside the 15 to 105 band holding the page.
    QCOMPARE(colourAt(canvas, {40, 60}), QColor(Qt::red));
    QCOMPARE(colourAt(canvas, {120, 60}), QColor(Qt::blue));
    // Outside the page the view's own background shows, not the slide.
    QVERIFY(colourAt(canvas, {80, 2}) != QColor(Qt::red));
    QVERIFY(colourAt(canvas, {80, 2}) != QColor(Qt::blue));

    canvas.resize(320, 180);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    // 320×180 is exactly 16:9, so both ratios give 0.2 and no bands remain.
    QCOMPARE(canvas.transform().m11(), 0.2);
    QCOMPARE(canvas.drawRange(), QRectF(0, 0, 1600, 900));
    QVERIFY(!canvas.isInteractive());
    QCOMPARE(canvas.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void tst_LmThumbnailCanvas::followsSceneChangesLive()
{
    QGraphicsScene scene(0, 0, 1600, 900);
    scene.setBackgroundBrush(Qt::white);
    LmThumbnailCanvas canvas;
    canvas.resize(160, 90);
    canvas.setDrawRange(scene.sceneRect());
    canvas.attachScene(&scene);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCOMPARE(colourAt(canvas, {80, 45}), QColor(Qt::white));
    auto *shape = scene.addRect(600, 300, 400, 300, Qt::NoPen, Qt::green);
    // The canvas centre (80,45) maps to scene (800,450), inside the 600–1000 × 300–600 rectangle;
    // QTRY waits for the repaint.
    QTRY_COMPARE(colourAt(canvas, {80, 45}), QColor(Qt::green));
    shape->setBrush(Qt::black);
    // Changing the brush of an item already in the scene must repaint as well, not only adding
    // one.
    QTRY_COMPARE(colourAt(canvas, {80, 45}), QColor(Qt::black));
}

void tst_LmThumbnailCanvas::leavesMouseAndDropsToItsParent()
{
    class ClickCounter : public QWidget
    {
    public:
        int presses = 0;
    protected:
        // Counts the presses that reach the parent.
        void mousePressEvent(QMouseEvent *) override { ++presses; }
    };
    ClickCounter parent;
    auto *canvas = new LmThumbnailCanvas(&parent);
    canvas->setGeometry(10, 10, 100, 60);
    parent.resize(200, 100);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    // One press at the parent shows the canvas passed the click on instead of consuming it.
    QCOMPARE(parent.presses, 1);
    QVERIFY(!canvas->acceptDrops());
    QVERIFY(!canvas->viewport()->acceptDrops());
    // No focus, so clicking the thumbnail never takes keyboard focus from the host.
    QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(tst_LmThumbnailCanvas)
#include "tst_lmthumbnailcanvas.moc"
