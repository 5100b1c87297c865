/*
 * Tests the shape picker through its public calls and its QML page: the category lists from
 * getShapeList, which grid the page shows and the tiles in it, the commands a pick sends to a
 * recording actions manager, how setShape and showShapeBox merge and relay the JSON properties,
 * that initWindows builds its view and frame once, and that labels follow installed translators.
 * Each page test opens a fresh picker with openPicker, finds items by objectName through
 * QuickItems, clicks or keys them, and uses QTRY_ checks to wait for the QML to catch up.
 * initTestCase runs first and adds a test image for every shape, which the icon checks later
 * expect to load.
 */
#include "lmshapeselectwidget.h"
#include "qmlwarningguard.h"
#include "quickitems.h"
#include "recordingactionsmanager.h"
#include "testimages.h"

#include <QFrame>
#include <QLayout>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The shape picker: its category lists, its page and the two host commands
// a pick runs.
class tst_LmShapeSelectWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shapeLists_data();
    void shapeLists();
    void categoryShowsOneGrid_data();
    void categoryShowsOneGrid();
    void tileClickRunsTheCommands_data();
    void tileClickRunsTheCommands();
    void keyboardPicksAShape();
    void escapeHides();
    void setShapeKeepsTheOtherShapes();
    void showShapeBoxRelaysTheProperties();
    void initWindowsTwiceKeepsOneViewAndFrame();
    void relabelsOnLanguageChange();

private:
    // Keeps the children of the item named "grids" whose objectName ends in "_GRID" and that are
    // visible. If the page has no "grids" item, the list is empty, so callers that use value(0)
    // get a null item.
    static QList<QQuickItem *> visibleGrids(LmShapeSelectWidget &picker)
    {
        QList<QQuickItem *> shown;
        QQuickItem *grids = QuickItems::find(picker.quickWidget()->rootObject(), QStringLiteral("grids"));
        for (QQuickItem *pane : grids ? grids->childItems() : QList<QQuickItem *>()) {
            if (pane->objectName().endsWith(QLatin1String("_GRID")) && pane->isVisible())
                shown << pane;
        }
        return shown;
    }
    // initWindows comes before show, so the view exists when the window is exposed. The checks
    // then wait for exposure and for the QML to reach Ready.
    void openPicker(LmShapeSelectWidget &picker)
    {
        picker.initWindows({});
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.quickWidget()->status(), QQuickWidget::Ready);
    }

    // Owns the shape images for the whole run and is filled once in initTestCase.
    std::unique_ptr<TestImages> m_images;
};

void tst_LmShapeSelectWidget::initTestCase()
{
    // Installed before any picker is built, so it is in place for every QML load in the run.
    QmlWarningGuard::install();
    m_images.reset(new TestImages);
    // This picker is never shown: reading the lists needs no window, as shapeLists also shows.
    LmShapeSelectWidget lists;
    for (const QString &shape : lists.getShapeList(QStringLiteral("ID_MATH_2D_SHAPE_ALL")))
        m_images->addImage(QStringLiteral("64_64/%1.png").arg(shape));
}

void tst_LmShapeSelectWidget::shapeLists_data()
{
    // Each row names a category, the expected list size, and the first and last entries.
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("segment") << "ID_MATH_2D_SHAPE_SEGMENT" << 3 << "ID_BASIC_2D_SEGMENT"
                             << "ID_BASIC_2D_SEGMENT_WITH2ARROW";
    QTest::newRow("circle") << "ID_MATH_2D_SHAPE_CIRCLE" << 1 << "ID_BASIC_2D_ELLIPSE" << "ID_BASIC_2D_ELLIPSE";
    QTest::newRow("triangle") << "ID_MATH_2D_SHAPE_TRIANGLE" << 2 << "ID_BASIC_2D_NormalTrilateral"
                              << "ID_BASIC_2D_TRIANGLE";
    QTest::newRow("quadrangle") << "ID_MATH_2D_SHAPE_QUADRANGLE" << 4 << "ID_BASIC_2D_RECTANGLE"
                                << "ID_BASIC_2D_PARALLELOGRAM";
    QTest::newRow("polygon") << "ID_MATH_2D_SHAPE_POLYGON" << 4 << "ID_BASIC_2D_NormalPentagon"
                             << "ID_BASIC_2D_NormalOctagon";
    QTest::newRow("special") << "ID_MATH_2D_SHAPE_SPECIAL" << 17 << "ID_ITEM_PENTACLE" << "ID_ITEM_WRONG";
    // 31 is 3 + 1 + 2 + 4 + 4 + 17, the sizes of the six categories above.
    QTest::newRow("all") << "ID_MATH_2D_SHAPE_ALL" << 31 << "ID_BASIC_2D_SEGMENT" << "ID_ITEM_WRONG";
    // The category column has seven entries: "all" first and "special" last.
    QTest::newRow("category column") << "ID_MATH_2D_SHAPE_SELECT" << 7 << "ID_MATH_2D_SHAPE_ALL"
                                     << "ID_MATH_2D_SHAPE_SPECIAL";
    // A shape id, an empty string and a lower-case category each give an empty list, so the lookup
    // is case-sensitive.
    QTest::newRow("a shape is no category") << "ID_ITEM_HEART" << 0 << "" << "";
    QTest::newRow("empty") << "" << 0 << "" << "";
    QTest::newRow("other case") << "id_math_2d_shape_all" << 0 << "" << "";
}

void tst_LmShapeSelectWidget::shapeLists()
{
    QFETCH(QString, category);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    LmShapeSelectWidget picker;
    const QStringList list = picker.getShapeList(category);
    QCOMPARE(list.size(), count);
    if (count > 0) {
        QCOMPARE(list.first(), first);
        QCOMPARE(list.last(), last);
        // removeDuplicates works on a copy and returns how many entries it dropped, so 0 means no
        // shape appears twice.
        QCOMPARE(QStringList(list).removeDuplicates(), 0);
    }
    // The full list must be the six lists joined in this order, not merely the same shapes.
    if (category == QLatin1String("ID_MATH_2D_SHAPE_ALL")) {
        QStringList joined;
        for (const char *part : {"SEGMENT", "CIRCLE", "TRIANGLE", "QUADRANGLE", "POLYGON", "SPECIAL"})
            joined += picker.getShapeList(QStringLiteral("ID_MATH_2D_SHAPE_") + QLatin1String(part));
        QCOMPARE(list, joined);
    }
}

void tst_LmShapeSelectWidget::categoryShowsOneGrid_data()
{
    QTest::addColumn<QString>("category");
    // Each row's name is the category id, which is also the objectName of that row in the category
    // list.
    for (const char *category : {"ID_MATH_2D_SHAPE_SEGMENT", "ID_MATH_2D_SHAPE_CIRCLE", "ID_MATH_2D_SHAPE_POLYGON",
                                 "ID_MATH_2D_SHAPE_SPECIAL", "ID_MATH_2D_SHAPE_ALL"})
        QTest::newRow(category) << category;
}

void tst_LmShapeSelectWidget::categoryShowsOneGrid()
{
    QFETCH(QString, category);
    LmShapeSelectWidget picker;
    openPicker(picker);
    // With the frame at x 5, width 478, y 8, height 318 (see
    // initWindowsTwiceKeepsOneViewAndFrame), 488 leaves 5 on each side and 328 leaves 2 below the
    // frame.
    QCOMPARE(picker.size(), QSize(488, 328));
    // "all" is what the picker opens on.
    QList<QQuickItem *> shown = visibleGrids(picker);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->objectName(), QStringLiteral("ID_MATH_2D_SHAPE_ALL_GRID"));

    QQuickItem *categories = QuickItems::find(picker.quickWidget()->rootObject(), QStringLiteral("categoryList"));
    QQuickItem *row = QuickItems::find(categories, category);
    QVERIFY(row);
    QuickItems::click(picker.quickWidget(), row);
    // QTRY waits for the QML to switch grids. The shown grid must be the category id plus "_GRID",
    // and the clicked row must take the colour #d5f1e5.
    QTRY_COMPARE(visibleGrids(picker).size(), 1);
    shown = visibleGrids(picker);
    QCOMPARE(shown.first()->objectName(), category + QStringLiteral("_GRID"));
    QCOMPARE(row->property("color").value<QColor>(), QColor("#d5f1e5"));
    // Every shape of the category has its tile, with its icon.
    for (const QString &shape : picker.getShapeList(category)) {
        QQuickItem *tile = QuickItems::find(shown.first(), shape);
        QVERIFY2(tile, qPrintable(shape));
        QQuickItem *icon = QuickItems::find(tile, QStringLiteral("icon"));
        QVERIFY(icon);
        QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready
    }
}

void tst_LmShapeSelectWidget::tileClickRunsTheCommands_data()
{
    QTest::addColumn<QString>("category"); // the row clicked first, or empty
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("commands"); // what the host has
    QTest::addColumn<QStringList>("lookups");
    // With a manager set, the picker asks for both names even when only one exists. With none set,
    // it asks for nothing.
    const QStringList both{"ID_MODULE_BASICGRAPH", "ID_MENU_SHAPE"};
    QTest::newRow("ellipse from all") << QString() << "ID_BASIC_2D_ELLIPSE" << both << both;
    QTest::newRow("heart from special") << "ID_MATH_2D_SHAPE_SPECIAL" << "ID_ITEM_HEART" << both << both;
    QTest::newRow("no drawing module") << "ID_MATH_2D_SHAPE_QUADRANGLE" << "ID_BASIC_2D_RHOMBUS"
                                       << QStringList{"ID_MENU_SHAPE"} << both;
    // Empty commands mean setILmActionsManager is never called. The pick must still hide the
    // picker.
    QTest::newRow("no actions manager") << QString() << "ID_BASIC_2D_SEGMENT" << QStringList() << QStringList();
}

void tst_LmShapeSelectWidget::tileClickRunsTheCommands()
{
    QFETCH(QString, category);
    QFETCH(QString, shape);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, lookups);

    // The shape's name as the host's language says it.
    class Words : public QTranslator
    {
    public:
        // Reports itself non-empty even though no file is loaded into it.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // Only the LmShapeSelectWidget context is answered. For example, "ID_ITEM_HEART"
            // becomes "Shape ID_ITEM_HEART", which the menu command's shapetype must carry. An
            // empty result leaves other text untranslated.
            return QByteArray(context) == "LmShapeSelectWidget" ? QStringLiteral("Shape ") + QLatin1String(source)
                                                                : QString();
        }
    } words;
    QCoreApplication::installTranslator(&words);

    // The registry can resolve only the names it is given, and its lookups list records every name
    // asked for, in order.
    RecordingActionsManager registry(commands);
    LmShapeSelectWidget picker;
    if (!commands.isEmpty())
        picker.setILmActionsManager(&registry);
    openPicker(picker);
    if (!category.isEmpty()) {
        // Clicks the category row, then waits until that category's grid is the one shown.
        QuickItems::click(picker.quickWidget(), QuickItems::find(QuickItems::find(picker.quickWidget()->rootObject(), QStringLiteral("categoryList")), category));
        QTRY_COMPARE(visibleGrids(picker).value(0)->objectName(), category + QStringLiteral("_GRID"));
    }
    QQuickItem *tile = QuickItems::find(visibleGrids(picker).value(0), shape);
    QVERIFY(tile);
    QuickItems::click(picker.quickWidget(), tile);

    // A pick hides the picker. The module then gets one execute with {"type": shape}. The menu
    // gets setParameters with the preparing scenario and the translated shapetype, followed by an
    // execute with no argument.
    QTRY_VERIFY(picker.isHidden());
    QCOMPARE(registry.lookups, lookups);
    // action returns null for a name the registry lacks, so in "no drawing module" only the menu
    // checks run.
    if (RecordingAction *module = registry.action(QStringLiteral("ID_MODULE_BASICGRAPH"))) {
        QCOMPARE(module->calls.size(), 1);
        QCOMPARE(module->calls.first().kind, QStringLiteral("execute(json)"));
        QCOMPARE(module->calls.first().params, QJsonObject({{"type", shape}}));
    }
    if (RecordingAction *menu = registry.action(QStringLiteral("ID_MENU_SHAPE"))) {
        QCOMPARE(menu->calls.size(), 2);
        QCOMPARE(menu->calls.at(0).kind, QStringLiteral("setParameters"));
        QCOMPARE(menu->calls.at(0).params,
                 QJsonObject({{"scenario", "ID_SCENARIO_PREPARING"}, {"shapetype", QStringLiteral("Shape ") + shape}}));
        QCOMPARE(menu->calls.at(1).kind, QStringLiteral("execute()"));
    }
    QCoreApplication::removeTranslator(&words);
}

void tst_LmShapeSelectWidget::keyboardPicksAShape()
{
    RecordingActionsManager registry({"ID_MODULE_BASICGRAPH", "ID_MENU_SHAPE"});
    LmShapeSelectWidget picker;
    picker.setILmActionsManager(&registry);
    openPicker(picker);
    QTRY_VERIFY(picker.isActiveWindow());
    picker.quickWidget()->setFocus();
    // Down to "special", into its grid, one tile on: the heart.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(picker.quickWidget(), Qt::Key_Down);
    QTRY_COMPARE(visibleGrids(picker).value(0)->objectName(), QStringLiteral("ID_MATH_2D_SHAPE_SPECIAL_GRID"));
    // The first Right enters the grid on its first tile and the second moves one tile on. The
    // heart's "keyed" property must turn true before Return picks it.
    QTest::keyClick(picker.quickWidget(), Qt::Key_Right);
    QTest::keyClick(picker.quickWidget(), Qt::Key_Right);
    QQuickItem *heart = QuickItems::find(visibleGrids(picker).value(0), QStringLiteral("ID_ITEM_HEART"));
    QVERIFY(heart);
    QTRY_VERIFY(heart->property("keyed").toBool());
    QTest::keyClick(picker.quickWidget(), Qt::Key_Return);
    QTRY_VERIFY(picker.isHidden());
    QCOMPARE(registry.action(QStringLiteral("ID_MODULE_BASICGRAPH"))->lastExecuted(),
             QJsonObject({{"type", "ID_ITEM_HEART"}}));
}

void tst_LmShapeSelectWidget::escapeHides()
{
    RecordingActionsManager registry({"ID_MODULE_BASICGRAPH", "ID_MENU_SHAPE"});
    LmShapeSelectWidget picker;
    picker.setILmActionsManager(&registry);
    openPicker(picker);
    // Escape hides the picker without looking up any command, so lookups stays empty.
    QTest::keyClick(picker.quickWidget(), Qt::Key_Escape);
    QTRY_VERIFY(picker.isHidden());
    QVERIFY(registry.lookups.isEmpty());
}

void tst_LmShapeSelectWidget::setShapeKeepsTheOtherShapes()
{
    LmShapeSelectWidget picker;
    QJsonObject properties{{"curShape", "ID_ITEM_FLAG"},
                           {"ID_ITEM_FLAG", QJsonObject{{"lineColor", "#ff0000"}, {"lineWidth", 3}}},
                           {"ID_BASIC_2D_ELLIPSE", QJsonObject{{"lineWidth", 5}}}};
    // Seeds the stored properties. setShape must then set curShape, store the new shape's
    // properties under its id and keep the other entries. It emits each signal once with the
    // merged object.
    picker.setJsonObj(properties);
    QSignalSpy current(&picker, &LmShapeSelectWidget::signalSetCurrentShape);
    QSignalSpy json(&picker, &LmShapeSelectWidget::jsonShapeSIG);
    const QJsonObject heart{{"lineColor", "#0000ff"}, {"lineWidth", 2}};
    picker.setShape(QStringLiteral("ID_ITEM_HEART"), heart);

    QJsonObject expected = properties;
    expected.insert("curShape", "ID_ITEM_HEART");
    expected.insert("ID_ITEM_HEART", heart);
    QCOMPARE(current.size(), 1);
    QCOMPARE(json.size(), 1);
    QCOMPARE(current.first().first().toJsonObject(), expected);
    QCOMPARE(json.first().first().toJsonObject(), expected);
    QCOMPARE(picker.jsonObj(), expected);

    // A shape set again replaces only its own properties.
    picker.setShape(QStringLiteral("ID_ITEM_FLAG"), QJsonObject{{"lineWidth", 8}});
    // The second call replaces FLAG's whole sub-object, so lineColor is gone and only lineWidth 8
    // remains, while HEART is left untouched.
    QCOMPARE(json.last().first().toJsonObject().value("ID_ITEM_HEART").toObject(), heart);
    QCOMPARE(json.last().first().toJsonObject().value("ID_ITEM_FLAG").toObject(), QJsonObject({{"lineWidth", 8}}));
    QCOMPARE(json.last().first().toJsonObject().value("curShape").toString(), QStringLiteral("ID_ITEM_FLAG"));
}

void tst_LmShapeSelectWidget::showShapeBoxRelaysTheProperties()
{
    LmShapeSelectWidget picker;
    QJsonObject properties{{"curShape", "ID_ITEM_ADD"}, {"ID_ITEM_ADD", QJsonObject{{"lineWidth", 4}}}};
    picker.setJsonObj(properties);
    QStringList order;
    // Records the order in which the signals arrive.
    connect(&picker, &LmShapeSelectWidget::SignalInitScrollbar, this, [&] { order << "scrollbar"; });
    connect(&picker, &LmShapeSelectWidget::jsonShapeSIG, this, [&](const QJsonObject &obj) {
        order << "json";
        // The relayed object is the stored properties, not the {"x": 10} passed to showShapeBox. A
        // QCOMPARE here returns only from the lambda but still fails the test.
        QCOMPARE(obj, properties);
    });
    picker.showShapeBox({{"x", 10}});
    // The scrollbar signal must come before the JSON signal.
    QCOMPARE(order, QStringList({"scrollbar", "json"}));
}

void tst_LmShapeSelectWidget::initWindowsTwiceKeepsOneViewAndFrame()
{
    LmShapeSelectWidget picker;
    // The second call must reuse the view: one QQuickWidget and one "moreMainFrameUI" frame, with
    // the view as the frame layout's only item.
    picker.initWindows({});
    QQuickWidget *view = picker.quickWidget();
    picker.initWindows({});
    QCOMPARE(picker.quickWidget(), view);
    QCOMPARE(picker.findChildren<QQuickWidget *>().size(), 1);
    const QList<QFrame *> frames = picker.findChildren<QFrame *>(QStringLiteral("moreMainFrameUI"));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(view->parentWidget(), frames.first());
    QCOMPARE(frames.first()->layout()->count(), 1);
    QCOMPARE(frames.first()->geometry(), QRect(5, 8, 478, 318));
    QCOMPARE(frames.first()->layout()->contentsMargins(), QMargins(6, 9, 6, 3));
    // The picker has a translucent background, and the frame carries a graphics effect.
    QVERIFY(picker.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(frames.first()->graphicsEffect());
}

void tst_LmShapeSelectWidget::relabelsOnLanguageChange()
{
    LmShapeSelectWidget picker;
    openPicker(picker);
    auto label = [&](const QString &name) {
        QQuickItem *item = QuickItems::find(picker.quickWidget()->rootObject(), name);
        QQuickItem *text = QuickItems::find(item, QStringLiteral("label"));
        // Returns an empty string when no "label" child is found.
        return text ? text->property("text").toString() : QString();
    };
    // With no translator installed, a label shows its raw id.
    QCOMPARE(label("ID_MATH_2D_SHAPE_SPECIAL"), QStringLiteral("ID_MATH_2D_SHAPE_SPECIAL"));
    class Words : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (QByteArray(context) != "shapeWidget")
                return QString();
            if (QByteArray(source) == "ID_MATH_2D_SHAPE_SPECIAL")
                return QStringLiteral("Special");
            // Only two ids of the "shapeWidget" context get text, and every other source stays as
            // it is.
            return QByteArray(source) == "ID_BASIC_2D_ELLIPSE" ? QStringLiteral("Ellipse") : QString();
        }
    } words;
    QCoreApplication::installTranslator(&words);
    // Labels change with no reopen, so QTRY waits for the page to relabel.
    QTRY_COMPARE(label("ID_MATH_2D_SHAPE_SPECIAL"), QStringLiteral("Special"));
    QTRY_COMPARE(label("ID_BASIC_2D_ELLIPSE"), QStringLiteral("Ellipse"));
    QCoreApplication::removeTranslator(&words);
    // Removing the translator brings back the raw id.
    QTRY_COMPARE(label("ID_BASIC_2D_ELLIPSE"), QStringLiteral("ID_BASIC_2D_ELLIPSE"));
}

QTEST_MAIN(tst_LmShapeSelectWidget)
#include "tst_lmshapeselectwidget.moc"
