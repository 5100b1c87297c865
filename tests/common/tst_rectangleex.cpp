/*
 * Checks RectangleEx, an item whose border widens on hover. It covers the starting values, what
 * hover enter and leave do to borderwidth and hoverFlag, the order of the signals, the 100 ms
 * follow-up check, writes from QML, and registration under two import versions. SignalLog records
 * signal names as they arrive, and configure gives min 1, max 4 and a border of 1. hover sends a
 * hover event straight to the item, which has no window unless a test builds one.
 */
#include "lmwidgethelper.h"
#include "qmlwarningguard.h"
#include "rectangleex.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

// Records the order in which the item's signals arrive.
class SignalLog : public QObject
{
public:
    explicit SignalLog(RectangleEx *item)
    {
        // Each signal appends its own name, so comparing the list checks both which signals fired
        // and in what order.
        connect(item, &RectangleEx::borderwidthChanged, this, [this] { names << "borderwidth"; });
        connect(item, &RectangleEx::hoverFlagChanged, this, [this] { names << "hoverFlag"; });
        connect(item, &RectangleEx::borderwidthMinChanged, this, [this] { names << "min"; });
        connect(item, &RectangleEx::borderwidthMaxChanged, this, [this] { names << "max"; });
        connect(item, &RectangleEx::checkedFlagChanged, this, [this] { names << "checked"; });
    }
    QStringList names;
};

class tst_RectangleEx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void startsAtZero();
    void hoverEnterWidensAndArmsTimer();
    void hoverLeave_data();
    void hoverLeave();
    void checkHoverShrinksWhenPointerGone();
    void checkHoverKeepsWhileUnderMouse();
    void writesFromQml();
    void importsUnderBothMajors_data();
    void importsUnderBothMajors();

private:
    static void hover(RectangleEx *item, QEvent::Type type)
    {
        // The event carries position (1,1) and old position (-1,-1) and goes straight to the item
        // through sendEvent.
        QHoverEvent event(type, QPointF(1, 1), QPointF(-1, -1));
        QCoreApplication::sendEvent(item, &event);
    }
    static void configure(RectangleEx &item)
    {
        // Min 1 and max 4 give different widths for the hovered and plain states, and the border
        // starts at the minimum.
        item.setBorderwidthMin(1);
        item.setBorderwidthMax(4);
        item.setBorderwidth(1);
    }
};

void tst_RectangleEx::startsAtZero()
{
    RectangleEx item;
    // A default item starts with every width at 0 and both flags off, and accepts hover events
    // with no setup.
    QCOMPARE(item.borderwidth(), 0.0);
    QCOMPARE(item.borderwidthMin(), 0.0);
    QCOMPARE(item.borderwidthMax(), 0.0);
    QVERIFY(!item.hoverFlag());
    QVERIFY(!item.checkedFlag());
    QVERIFY(item.acceptHoverEvents());
}

void tst_RectangleEx::hoverEnterWidensAndArmsTimer()
{
    RectangleEx item;
    configure(item);
    SignalLog log(&item);
    hover(&item, QEvent::HoverEnter);
    QCOMPARE(item.borderwidth(), 4.0);
    QVERIFY(item.hoverFlag());
    // Entering sets borderwidth to the max before setting hoverFlag, and each emits its signal.
    QCOMPARE(log.names, QStringList({"borderwidth", "hoverFlag"}));
    // Not under the mouse (no window), so the 100 ms check shrinks it again.
    QTRY_COMPARE_WITH_TIMEOUT(item.borderwidth(), 1.0, 1000);
    QVERIFY(!item.hoverFlag());
    // The shrink after the timer emits the same pair again, in the same order.
    QCOMPARE(log.names, QStringList({"borderwidth", "hoverFlag", "borderwidth", "hoverFlag"}));
}

void tst_RectangleEx::hoverLeave_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<double>("border");
    QTest::addColumn<bool>("hovered");
    QTest::newRow("unchecked shrinks") << false << 1.0 << false;
    // A checked item keeps the max border and hoverFlag true after the pointer leaves.
    QTest::newRow("checked keeps its border") << true << 4.0 << true;
}

void tst_RectangleEx::hoverLeave()
{
    QFETCH(bool, checked);
    QFETCH(double, border);
    QFETCH(bool, hovered);
    RectangleEx item;
    configure(item);
    item.setCheckedFlag(checked);
    hover(&item, QEvent::HoverEnter);
    // The log is attached after enter, so it records only the signals from leaving.
    SignalLog log(&item);
    hover(&item, QEvent::HoverLeave);
    QCOMPARE(item.borderwidth(), border);
    QCOMPARE(item.hoverFlag(), hovered);
    // Both signals go out either way, border first.
    QCOMPARE(log.names, QStringList({"borderwidth", "hoverFlag"}));
    // A checked item also survives the timer check; unchecking alone does not shrink it.
    QTest::qWait(150);
    QCOMPARE(item.borderwidth(), border);
    item.setCheckedFlag(false);
    QCOMPARE(item.borderwidth(), border);
}

void tst_RectangleEx::checkHoverShrinksWhenPointerGone()
{
    RectangleEx item;
    configure(item);
    QElapsedTimer clock;
    // Stays -1 until the border first returns to the minimum; the slot then stores the elapsed
    // time.
    qint64 shrunkAfter = -1;
    connect(&item, &RectangleEx::borderwidthChanged, &item, [&] {
        if (item.borderwidth() == 1.0 && shrunkAfter < 0)
            shrunkAfter = clock.elapsed();
    });
    // The clock starts before enter, so the measured time covers the whole timer interval.
    clock.start();
    hover(&item, QEvent::HoverEnter);
    // The log starts after enter, so it holds only the shrink's signals.
    SignalLog log(&item);
    QTRY_COMPARE_WITH_TIMEOUT(item.borderwidth(), 1.0, 2000);
    // The check is armed for 100 ms, not fired at once. Its timer is a
    // coarse one, which Qt may fire up to 5 % early.
    QVERIFY2(shrunkAfter >= 95, qPrintable(QString::number(shrunkAfter)));
    QCOMPARE(log.names, QStringList({"borderwidth", "hoverFlag"}));
}

void tst_RectangleEx::checkHoverKeepsWhileUnderMouse()
{
    LmWidgetHelper::registerQmlComponents();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(200, 200);
    // The item is a child of the view's content item and fills the 200×200 view, so the pointer at
    // (100,100) lies over it.
    auto *item = new RectangleEx(view.contentItem());
    item->setSize(QSizeF(200, 200));
    configure(*item);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::mouseMove(&view, QPoint(100, 100));
    // isUnderMouse turns true only once the window has handled the move, so the test waits for it.
    QTRY_VERIFY(item->isUnderMouse());
    hover(item, QEvent::HoverEnter);
    // Twice the check interval: the border must still be at the max because the pointer is still
    // over the item.
    QTest::qWait(200);
    QCOMPARE(item->borderwidth(), 4.0);
    QVERIFY(item->hoverFlag());
}

void tst_RectangleEx::writesFromQml()
{
    LmWidgetHelper::registerQmlComponents();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\nimport com.vqz.qmcomponents 3.0\n"
                      "RectangleEx { borderwidthMin: 2; borderwidthMax: 6 }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *item = qobject_cast<RectangleEx *>(object.data());
    SignalLog log(item);
    // These go through the property system as QML writes would; none of these three changes emits
    // a signal, as the empty log shows.
    item->setProperty("borderwidth", 3.0);
    item->setProperty("checkedFlag", true);
    item->setProperty("borderwidthMax", 8.0);
    QCOMPARE(log.names, QStringList());
    // Only hoverFlag's write emits, and it leaves borderwidth at the value set above.
    item->setProperty("hoverFlag", true);
    QCOMPARE(log.names, QStringList({"hoverFlag"}));
    QCOMPARE(item->borderwidth(), 3.0);
    QCOMPARE(item->borderwidthMin(), 2.0);
    QCOMPARE(item->borderwidthMax(), 8.0);
}

void tst_RectangleEx::importsUnderBothMajors_data()
{
    QTest::addColumn<QByteArray>("import");
    QTest::newRow("3.0") << QByteArray("import com.vqz.qmcomponents 3.0");
    QTest::newRow("2.0") << QByteArray("import com.vqz.qmcomponents 2.0");
}

void tst_RectangleEx::importsUnderBothMajors()
{
    QFETCH(QByteArray, import);
    LmWidgetHelper::registerQmlComponents();
    LmWidgetHelper::registerQmlComponents(); // twice is harmless
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The rows differ only in the major version of the import line, and both must resolve to
    // RectangleEx.
    component.setData("import QtQuick 2.0\n" + import + "\nRectangleEx {}", QUrl());
    QScopedPointer<QObject> object(component.create());
    // qobject_cast of a null object gives null, so a failed create also fails here, showing the
    // component's errors.
    QVERIFY2(qobject_cast<RectangleEx *>(object.data()), qPrintable(component.errorString()));
}

QTEST_MAIN(tst_RectangleEx)
#include "tst_rectangleex.moc"
