/*
 * Drives the demo window and checks that shapes and classroom tools, picked from the module's
 * pickers or started by command, land on the canvas as expected. Each test builds its own
 * DemoWindowFixture, opens a picker or runs a command, draws with DemoCanvasGestures, and then
 * inspects the scene through itemsOf, which filters the canvas's scene items by their dynamic
 * type. Lesson changes are checked against the undo stack that the window's slide commands hold.
 * Instruments are checked to stay out of lesson descriptions and page pictures, and moving one
 * adds no undo step. Page coordinates are compared with near, because gestures pass through whole
 * view pixels.
 */
#include "demowindowfixture.h"

#include "democanvasgestures.h"
#include "democlassroomtools.h"
#include "demopickers.h"
#include "demobasicitems.h"
#include "demoshapeitem.h"
#include "demoshapetool.h"
#include "demoslidecommands.h"
#include "lmclockprogram.h"
#include "lmprepareuniversaltoolwidget.h"
#include "lmshapeselectwidget.h"
#include "qmlwarningguard.h"
#include "quickitems.h"

#include <QAbstractButton>
#include <QFile>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

// The demo's shapes and classroom tools, reached through the module's
// pickers and drawn with the mouse on the canvas.
class tst_DemoPickers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pickedShapeIsDrawnByDragging_data();
    void pickedShapeIsDrawnByDragging();
    void shapeMovesResizesAndRestylesUndoably();
    void shapeSurvivesItsDescription();
    void toolsOpenOnTheCanvas_data();
    void toolsOpenOnTheCanvas();
    void captureIsSavedAndInserted();
    void instrumentAnswersThePointerUnderAPen();
    void registeredClockProgramShowsEightTools();

private:
    // Page points pass through the view's whole pixels: at the canvas's
    // zoom a point lands within a couple of page units of where it was aimed.
    static bool near(QPointF a, QPointF b) { return (a - b).manhattanLength() < 4; }
    // The point form adds the errors on both axes, so an error of (2,1) passes and (2,2) fails.
    // The scalar form uses the same bound for lengths and angles: 178.5 against 180 passes, and
    // 176 fails.
    static bool near(qreal a, qreal b) { return qAbs(a - b) < 4; }
    template<typename T>
    static QList<T *> itemsOf(DemoCanvas *canvas)
    {
        // Collects every scene item that casts to T, subclasses included. By default
        // QGraphicsScene::items() lists the topmost item first, so callers that take first() get
        // the item on top.
        QList<T *> found;
        for (QGraphicsItem *item : canvas->scene()->items()) {
            if (auto *typed = dynamic_cast<T *>(item))
                found << typed;
        }
        return found;
    }
};

void tst_DemoPickers::initTestCase()
{
    // Installed here so it covers every fixture the tests create.
    QmlWarningGuard::install();
    // Captures go to a test folder, not the user's pictures.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_DemoPickers::pickedShapeIsDrawnByDragging_data()
{
    // Each row names a category in the shape picker and a shape inside it. These ids are also the
    // names that QuickItems::find looks up in the picker's QML.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("shape");
    QTest::newRow("ellipse") << "ID_MATH_2D_SHAPE_ALL" << "ID_BASIC_2D_ELLIPSE";
    QTest::newRow("heart") << "ID_MATH_2D_SHAPE_SPECIAL" << "ID_ITEM_HEART";
    QTest::newRow("double arrow line") << "ID_MATH_2D_SHAPE_SEGMENT" << "ID_BASIC_2D_SEGMENT_WITH2ARROW";
}

void tst_DemoPickers::pickedShapeIsDrawnByDragging()
{
    QFETCH(QString, category);
    QFETCH(QString, shape);
    // Each row gets a fresh window, so shapes and history from earlier rows don't carry over.
    DemoWindowFixture fixture;
    QVERIFY(fixture.show());
    DemoPickers *pickers = fixture.window->pickers();
    DemoCanvas *canvas = fixture.window->canvas();
    LmShapeSelectWidget *picker = pickers->shapePicker();
    pickers->openShapePicker();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QQuickWidget *view = picker->quickWidget();
    // Clicking a category shows its grid, which is named with the category id plus "_GRID". QTRY
    // keeps polling until the grid becomes visible.
    QuickItems::click(view, QuickItems::find(QuickItems::find(view->rootObject(), "categoryList"), category));
    QQuickItem *grid = QuickItems::find(view->rootObject(), category + "_GRID");
    QTRY_VERIFY(grid->isVisible());
    QuickItems::click(view, QuickItems::find(grid, shape));
    // Choosing a shape hides the picker and makes the shared shape tool the canvas's current tool.
    QTRY_VERIFY(picker->isHidden());
    QCOMPARE(canvas->tool(), pickers->shapeTool());

    // Counted before drawing, because the page may already hold shapes.
    const int before = itemsOf<DemoShapeItem>(canvas).size();
    const QRectF page = canvas->sceneRect();
    // Offsets from the page's top-left keep the drag on the page, wherever the scene rect starts.
    const QPointF from = page.topLeft() + QPointF(100, 120);
    // A 180 by 140 drag: the shape is placed at the press point and its rect spans the drag, each
    // within near's bound.
    DemoCanvasGestures::drag(canvas, from, from + QPointF(180, 140));
    const QList<DemoShapeItem *> shapes = itemsOf<DemoShapeItem>(canvas);
    QCOMPARE(shapes.size(), before + 1);
    // first() is the topmost item, which here is the shape just drawn.
    DemoShapeItem *drawn = shapes.first();
    QCOMPARE(drawn->shapeId(), shape);
    QVERIFY(near(drawn->pos(), from));
    QVERIFY(near(drawn->shapeRect().width(), 180));
    QVERIFY(near(drawn->shapeRect().height(), 140));
    QVERIFY(drawn->isSelected());
    // No style was chosen in this test, so the new shape carries the default line width.
    QCOMPARE(drawn->style().lineWidth, DemoShapeStyle::defaults().lineWidth);
    // The pointer selects again after one shape.
    QCOMPARE(canvas->tool(), nullptr);

    // Drawing is a single undo step: undo removes the shape and redo brings it back.
    QUndoStack *history = fixture.window->slideCommands()->history();
    history->undo();
    QCOMPARE(itemsOf<DemoShapeItem>(canvas).size(), before);
    history->redo();
    QCOMPARE(itemsOf<DemoShapeItem>(canvas).size(), before + 1);
}

void tst_DemoPickers::shapeMovesResizesAndRestylesUndoably()
{
    DemoWindowFixture fixture;
    QVERIFY(fixture.show());
    DemoPickers *pickers = fixture.window->pickers();
    DemoCanvas *canvas = fixture.window->canvas();
    QUndoStack *history = fixture.window->slideCommands()->history();
    // Running the module command with a shape type arms the rectangle tool without opening the
    // picker.
    fixture.window->commands()->getAction("ID_MODULE_BASICGRAPH")->execute(QJsonObject{{"type", "ID_BASIC_2D_RECTANGLE"}});
    const QPointF origin = canvas->sceneRect().topLeft() + QPointF(200, 200);
    DemoCanvasGestures::drag(canvas, origin, origin + QPointF(100, 80));
    // value(0) gives null on an empty list, and QVERIFY then fails cleanly instead of crashing on
    // first().
    DemoShapeItem *shape = itemsOf<DemoShapeItem>(canvas).value(0);
    QVERIFY(shape);
    const QPointF drawnAt = shape->pos();
    const QSizeF drawnSize = shape->shapeRect().size();

    // Dragged by its line, it moves.
    DemoCanvasGestures::drag(canvas, origin + QPointF(50, 0), origin + QPointF(110, 40));
    // The press at origin+(50,0) lands on the top edge, 50 units along, so a (60,40) drag moves
    // the shape by (60,40).
    const QPointF movedTo = shape->pos();
    QVERIFY(near(movedTo, drawnAt + QPointF(60, 40)));
    // Dragged by its corner handle, it grows.
    const QPointF corner = shape->mapToScene(shape->handleRect().center());
    DemoCanvasGestures::drag(canvas, corner, corner + QPointF(40, 30));
    QVERIFY(near(shape->shapeRect().width(), drawnSize.width() + 40));
    QVERIFY(near(shape->shapeRect().height(), drawnSize.height() + 30));
    // Growing from the corner handle leaves the position unchanged: the rect extends right and
    // down.
    QCOMPARE(shape->pos(), movedTo);

    // Restyled while selected; new rectangles follow.
    shape->setSelected(true);
    // Each setter applied to the selected shape is its own undo step. The four undos below
    // therefore unwind colour, width, resize and move, newest first.
    pickers->setLineWidth(6);
    pickers->setLineColor(QColor("#c0392b"));
    QCOMPARE(shape->style().lineWidth, 6.0);
    QCOMPARE(shape->style().lineColor, QColor("#c0392b"));
    // The pickers remember the edit per shape id so later rectangles pick it up. The width is
    // stored as the JSON number 6.
    QCOMPARE(pickers->shapeProperties().value("ID_BASIC_2D_RECTANGLE").toObject(),
             QJsonObject({{"lineColor", "#c0392b"}, {"lineWidth", 6}}));
    // The shape picker's JSON also records the last shape used.
    QCOMPARE(pickers->shapePicker()->jsonObj().value("curShape").toString(), QStringLiteral("ID_BASIC_2D_RECTANGLE"));

    history->undo();
    QCOMPARE(shape->style().lineColor, DemoShapeStyle::defaults().lineColor);
    history->undo();
    QCOMPARE(shape->style().lineWidth, DemoShapeStyle::defaults().lineWidth);
    history->undo();
    QCOMPARE(shape->shapeRect().size(), drawnSize);
    history->undo();
    QCOMPARE(shape->pos(), drawnAt);

    // A second rectangle, drawn 300 units to the right, must be a new item. It still carries width
    // 6, because undoing the restyle left the remembered properties in place.
    fixture.window->commands()->getAction("ID_MODULE_BASICGRAPH")->execute(QJsonObject{{"type", "ID_BASIC_2D_RECTANGLE"}});
    DemoCanvasGestures::drag(canvas, origin + QPointF(300, 0), origin + QPointF(360, 60));
    DemoShapeItem *next = itemsOf<DemoShapeItem>(canvas).value(0);
    QVERIFY(next != shape);
    QCOMPARE(next->style().lineWidth, 6.0);
}

void tst_DemoPickers::shapeSurvivesItsDescription()
{
    // Item kinds are registered so that DemoLessonItem::create can rebuild items from their JSON.
    registerDemoItemKinds();
    DemoShapeItem arc(DemoShapeItem::arcShape, QRectF(-50, -50, 100, 100), {QColor("#123456"), 4});
    // Start angle, span and position are set so the round trip covers more than the rect and the
    // style.
    arc.setArc(30, -120);
    arc.setPos(10, 20);
    const QJsonObject json = arc.toJson();
    std::unique_ptr<QGraphicsItem> copy(DemoLessonItem::create(json));
    QVERIFY(copy);
    // The copy describes itself exactly as the original did, field for field.
    QCOMPARE(DemoLessonItem::of(copy.get())->toJson(), json);
    // A style out of reason falls back to the defaults.
    QJsonObject odd = json;
    // A colour name that doesn't parse and a width of a billion must both be replaced by the
    // defaults.
    odd.insert("style", QJsonObject{{"lineColor", "no colour"}, {"lineWidth", 1e9}});
    std::unique_ptr<QGraphicsItem> oddCopy(DemoLessonItem::create(odd));
    auto *oddShape = dynamic_cast<DemoShapeItem *>(oddCopy.get());
    QVERIFY(oddShape);
    QCOMPARE(oddShape->style().lineWidth, DemoShapeStyle::defaults().lineWidth);
    QCOMPARE(oddShape->style().lineColor, DemoShapeStyle::defaults().lineColor);
}

void tst_DemoPickers::toolsOpenOnTheCanvas_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("instrument"); // DemoInstrumentItem::Kind, or -1
    // Rows with a kind go through the instrument checks. Rows with -1 take the curtain or compass
    // branch, chosen by tool id.
    QTest::newRow("ruler") << "ID_TOOL_RULER" << int(DemoInstrumentItem::Ruler);
    QTest::newRow("45 set square") << "ID_TOOL_4545TRIANGLE" << int(DemoInstrumentItem::SetSquare45);
    QTest::newRow("30-60 set square") << "ID_TOOL_3060TRIANGLE" << int(DemoInstrumentItem::SetSquare3060);
    QTest::newRow("protractor") << "ID_TOOL_PROTRACTOR" << int(DemoInstrumentItem::Protractor);
    QTest::newRow("curtain") << "ID_TOOL_CURTAIN" << -1;
    QTest::newRow("compass") << "ID_TOOL_COMPASS" << -1;
}

void tst_DemoPickers::toolsOpenOnTheCanvas()
{
    QFETCH(QString, tool);
    QFETCH(int, instrument);
    DemoWindowFixture fixture;
    QVERIFY(fixture.show());
    DemoPickers *pickers = fixture.window->pickers();
    DemoCanvas *canvas = fixture.window->canvas();
    LmprepareUniversalToolWidget *picker = pickers->toolPicker();
    pickers->openToolPicker();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QQuickItem *tile = QuickItems::find(picker->quickWidget()->rootObject(), tool);
    QVERIFY(tile);
    QuickItems::click(picker->quickWidget(), tile);
    QTRY_VERIFY(picker->isHidden());

    if (instrument >= 0) {
        const QList<DemoInstrumentItem *> placed = itemsOf<DemoInstrumentItem>(canvas);
        QCOMPARE(placed.size(), 1);
        DemoInstrumentItem *item = placed.first();
        QCOMPARE(int(item->instrument()), instrument);
        // Not part of the lesson: no description, no history step, and not
        // in a picture of the page.
        QVERIFY(!DemoLessonItem::of(item));
        // The scene is rendered over the instrument's bounds twice, once with the instrument shown
        // and once hidden. Equal images prove that scene renders leave the instrument out.
        const QRectF under = item->sceneBoundingRect();
        // Both images start white, so areas nothing paints compare equal.
        QImage withTool(under.size().toSize(), QImage::Format_ARGB32);
        withTool.fill(Qt::white);
        QPainter painter(&withTool);
        canvas->scene()->render(&painter, QRectF(QPointF(), under.size()), under);
        painter.end();
        item->hide();
        QImage without(withTool.size(), QImage::Format_ARGB32);
        without.fill(Qt::white);
        painter.begin(&without);
        canvas->scene()->render(&painter, QRectF(QPointF(), under.size()), under);
        painter.end();
        item->show();
        QCOMPARE(withTool, without);
        // Turned by its knob, then put away with its cross.
        const QPointF centre = item->mapToScene(item->transformOriginPoint());
        const QPointF knob = item->mapToScene(item->knob());
        const QLineF arm(centre, knob);
        QLineF turned = arm;
        turned.setAngle(arm.angle() - 30);
        DemoCanvasGestures::drag(canvas, knob, turned.p2());
        // 1.5 degrees of slack absorbs the pixel rounding in the drag.
        QVERIFY(qAbs(item->rotation() - 30) < 1.5);
        // A press and release on the same point of the close box act as a click.
        DemoCanvasGestures::drag(canvas, item->mapToScene(item->closeBox().center()), item->mapToScene(item->closeBox().center()));
        // QTRY allows for the instrument being removed after the event loop runs.
        QTRY_VERIFY(itemsOf<DemoInstrumentItem>(canvas).isEmpty());
    } else if (tool == QLatin1String("ID_TOOL_CURTAIN")) {
        const QList<DemoCurtainItem *> curtains = itemsOf<DemoCurtainItem>(canvas);
        QCOMPARE(curtains.size(), 1);
        DemoCurtainItem *curtain = curtains.first();
        const QRectF page = canvas->sceneRect();
        // A new curtain covers the full page height.
        QCOMPARE(curtain->coveredHeight(), page.height());
        const QPointF bar = curtain->pullBar().center();
        // Dragging the pull bar to a third of the page leaves the covered height between a quarter
        // and a half of the page.
        DemoCanvasGestures::drag(canvas, bar, QPointF(bar.x(), page.top() + page.height() / 3));
        QVERIFY(curtain->coveredHeight() < page.height() / 2);
        QVERIFY(curtain->coveredHeight() > page.height() / 4);
    } else {
        // The compass arms a canvas tool instead of placing an item.
        QVERIFY(dynamic_cast<DemoCompassTool *>(canvas->tool()));
        const QPointF centre = canvas->sceneRect().center();
        const int before = itemsOf<DemoShapeItem>(canvas).size();
        // A quarter turn at 100 from the centre.
        auto send = [canvas](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            DemoCanvasGestures::send(canvas, type, at, buttons);
        };
        // After the press at the centre, moves go out at radius 100 in 10-degree steps from 0 to
        // 90. 0 degrees points right of the centre and 90 points straight up.
        send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
        for (int degree = 0; degree <= 90; degree += 10) {
            QLineF leg(centre, centre + QPointF(100, 0));
            leg.setAngle(degree);
            send(QEvent::MouseMove, leg.p2(), Qt::LeftButton);
        }
        // The release is at (0,-100) from the centre, the same point as the 90-degree move.
        send(QEvent::MouseButtonRelease, centre + QPointF(0, -100), Qt::NoButton);
        const QList<DemoShapeItem *> shapes = itemsOf<DemoShapeItem>(canvas);
        QCOMPARE(shapes.size(), before + 1);
        DemoShapeItem *arc = shapes.first();
        QCOMPARE(arc->shapeId(), DemoShapeItem::arcShape);
        QVERIFY(near(arc->spanAngle(), 90));
        // The arc's rect is the whole circle, so its width is twice the radius: 200.
        QVERIFY2(near(arc->shapeRect().width(), 200), qPrintable(QString::number(arc->shapeRect().width())));
        // The arc is a single undo step.
        fixture.window->slideCommands()->history()->undo();
        QCOMPARE(itemsOf<DemoShapeItem>(canvas).size(), before);
    }
}

void tst_DemoPickers::captureIsSavedAndInserted()
{
    DemoWindowFixture fixture;
    QVERIFY(fixture.show());
    DemoCanvas *canvas = fixture.window->canvas();
    // The general tool command with the capturer id arms a capture tool on the canvas.
    fixture.window->commands()->getAction("ID_LM_SHOW_GENERAL_TOOL")->execute(QJsonObject{{"Tool", "ID_TOOL_SCREENCAPTURER"}});
    QVERIFY(canvas->tool());
    // Emptied first, so the single PNG counted below must come from this drag.
    QDir(DemoClassroomTools::captureFolder()).removeRecursively();
    // The page may hold pictures of its own already.
    const int picturesBefore = itemsOf<DemoPictureItem>(canvas).size();
    const QPointF from = canvas->sceneRect().topLeft() + QPointF(40, 40);
    DemoCanvasGestures::drag(canvas, from, from + QPointF(300, 200));
    QMessageBox *question = nullptr;
    // By the time the question shows, the capture is already on disk.
    QTRY_VERIFY((question = canvas->findChild<QMessageBox *>("captureQuestion")));
    const QStringList saved = QDir(DemoClassroomTools::captureFolder()).entryList({"*.png"});
    QCOMPARE(saved.size(), 1);
    QImage picture(QDir(DemoClassroomTools::captureFolder()).filePath(saved.first()));
    QVERIFY(!picture.isNull());
    // Wider than 100, so the saved file holds the dragged area rather than an empty image.
    QVERIFY(picture.width() > 100);
    // Yes inserts the capture as a picture; QTRY waits for the insertion.
    question->button(QMessageBox::Yes)->click();
    QTRY_COMPARE(itemsOf<DemoPictureItem>(canvas).size(), picturesBefore + 1);
    bool inserted = false;
    // Matched by size, since the page's own pictures may sit above the new one.
    for (DemoPictureItem *item : itemsOf<DemoPictureItem>(canvas))
        inserted = inserted || item->pixmap().size() == picture.size();
    QVERIFY(inserted);
    // Insertion is a single undo step.
    fixture.window->slideCommands()->history()->undo();
    QCOMPARE(itemsOf<DemoPictureItem>(canvas).size(), picturesBefore);
}

void tst_DemoPickers::instrumentAnswersThePointerUnderAPen()
{
    DemoWindowFixture fixture;
    QVERIFY(fixture.show());
    DemoCanvas *canvas = fixture.window->canvas();
    // The ruler is opened directly through the command, without the picker.
    fixture.window->commands()->getAction("ID_LM_SHOW_GENERAL_TOOL")->execute(QJsonObject{{"Tool", "ID_TOOL_RULER"}});
    QCOMPARE(itemsOf<DemoInstrumentItem>(canvas).size(), 1);
    DemoInstrumentItem *ruler = itemsOf<DemoInstrumentItem>(canvas).first();
    // A pen in hand: a drag on the page draws, a drag on the ruler moves it.
    fixture.window->commands()->getAction("ID_ITEM_STROKE_SMOOTH")->execute(QJsonObject());
    QVERIFY(canvas->tool());
    QUndoStack *history = fixture.window->slideCommands()->history();
    // The history count shows that moving the ruler adds no step, while the stroke adds one.
    const int steps = history->count();
    const QPointF grip = ruler->mapToScene(ruler->boundingRect().center());
    const QPointF before = ruler->pos();
    DemoCanvasGestures::drag(canvas, grip, grip + QPointF(60, 40));
    QVERIFY(near(ruler->pos(), before + QPointF(60, 40)));
    QCOMPARE(history->count(), steps);
    // Off the ruler the pen draws as before.
    const QPointF away = canvas->sceneRect().topLeft() + QPointF(30, 30);
    DemoCanvasGestures::drag(canvas, away, away + QPointF(80, 10));
    QCOMPARE(history->count(), steps + 1);
}

void tst_DemoPickers::registeredClockProgramShowsEightTools()
{
    QTemporaryDir install;
    QTemporaryDir settings;
    // With no program file in the install folder, registration fails.
    QVERIFY(!DemoClassroomTools::registerClockProgram(install.path(), settings.path()));
    // An empty file under the expected name is enough for registration to succeed.
    QFile program(QDir(install.path()).filePath(LmClockProgram::programFileName()));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    QVERIFY(DemoClassroomTools::registerClockProgram(install.path(), settings.path()));
    // The registered path equals the cleaned path of that file.
    QCOMPARE(LmClockProgram::programPath(), QDir::cleanPath(program.fileName()));

    DemoWindowFixture fixture;
    QVERIFY(fixture.show());
    LmprepareUniversalToolWidget *picker = fixture.window->pickers()->toolPicker();
    fixture.window->pickers()->openToolPicker();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QQuickItem *grid = QuickItems::find(picker->quickWidget()->rootObject(), "toolGrid");
    QTRY_COMPARE(grid->childItems().size(), 9); // eight tiles and the repeater
    // Once its program is registered, the clock timer appears among the tiles.
    QVERIFY(QuickItems::find(grid, "ID_TOOL_CLOCK_TIMER"));
}

// QTEST_MAIN runs each private slot in turn, feeding each test the rows from its _data function.
QTEST_MAIN(tst_DemoPickers)
#include "tst_demopickers.moc"
