/*
 * Tests how lesson items are described as JSON and made again through DemoLessonItem's kind
 * registry. It also tests the undo commands that add, remove and edit items on a QGraphicsScene.
 * Box is the minimal lesson item, and g_alive counts how many Boxes exist, so the tests can see
 * which command owns and deletes them.
 */
#include "demoitemcommands.h"
#include "demolessonitem.h"
#include "qmlwarningguard.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

namespace {
// Boxes currently alive, raised in the constructor and lowered in the destructor.
int g_alive = 0;

// The smallest lesson item: a rectangle whose width is its own data.
class Box : public QGraphicsRectItem, public DemoLessonItem
{
public:
    Box() : QGraphicsRectItem(0, 0, 10, 10) { ++g_alive; }
    ~Box() override { --g_alive; }
    QString kind() const override { return QStringLiteral("box"); }
    QJsonObject toJson() const override
    {
        // Box adds only its width to what describeBase writes.
        QJsonObject json = describeBase(this, kind());
        json.insert(QStringLiteral("width"), rect().width());
        return json;
    }
    void applyJson(const QJsonObject &json) override
    {
        applyBase(this, json);
        // A description without a width falls back to 10, the constructor's size.
        setRect(0, 0, json.value(QStringLiteral("width")).toDouble(10), 10);
    }
};
} // namespace

// Items on a page: described and made again from their descriptions, and
// every change to them a step the teacher can take back.
class tst_DemoItemCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QmlWarningGuard::install();
        // The factory ignores the JSON and only allocates. The restored position and rotation seen
        // in describedItemIsMadeAgain therefore come from the description, not from the factory.
        DemoLessonItem::registerKind(QStringLiteral("box"), [](const QJsonObject &) { return new Box; });
    }
    void describedItemIsMadeAgain();
    void unknownKindIsLeftOut();
    void addRemoveEditUndoRedo();
    void itemsOffThePageDieWithTheirStep();
};

void tst_DemoItemCommands::describedItemIsMadeAgain()
{
    Box box;
    box.setPos(12.5, -3);
    box.setRotation(30);
    box.setZValue(4);
    box.setRect(0, 0, 42, 10);
    // The test owns the created item, so unique_ptr deletes it at the end.
    std::unique_ptr<QGraphicsItem> copy(DemoLessonItem::create(box.toJson()));
    QVERIFY(copy);
    QCOMPARE(DemoLessonItem::of(copy.get())->toJson(), box.toJson());
    QCOMPARE(copy->pos(), QPointF(12.5, -3));
    QCOMPARE(copy->rotation(), 30.0);
}

void tst_DemoItemCommands::unknownKindIsLeftOut()
{
    QVERIFY(!DemoLessonItem::create(QJsonObject{{QStringLiteral("kind"), QStringLiteral("hologram")}}));
    // Returns null for an unknown kind and for a description with no kind at all. of() likewise
    // returns null for a graphics item that is not a lesson item.
    QVERIFY(!DemoLessonItem::create(QJsonObject{}));
    QGraphicsRectItem decoration;
    QVERIFY(!DemoLessonItem::of(&decoration));
}

void tst_DemoItemCommands::addRemoveEditUndoRedo()
{
    QGraphicsScene page;
    QUndoStack history;
    auto *box = new Box;
    history.push(new DemoAddItemsCommand(&page, {box}, QStringLiteral("Add")));
    QCOMPARE(box->scene(), &page);

    const QJsonObject before = box->toJson();
    box->setPos(50, 60);
    box->setRect(0, 0, 80, 10);
    // The command gets the before and after states. Pushing applies the after state, which is
    // already current, so nothing visible changes.
    history.push(new DemoEditItemCommand(box, before, box->toJson(), QStringLiteral("Move")));
    QCOMPARE(box->pos(), QPointF(50, 60)); // pushing changes nothing

    history.push(new DemoRemoveItemsCommand(&page, {box}, QStringLiteral("Delete")));
    QVERIFY(page.items().isEmpty());

    // Undo runs newest first: the removal, then the edit (back to 0,0 and width 10), then the add.
    // The two redos replay the add and then the edit.
    history.undo();
    QCOMPARE(box->scene(), &page);
    history.undo();
    QCOMPARE(box->pos(), QPointF(0, 0));
    QCOMPARE(box->rect().width(), 10.0);
    history.undo();
    QVERIFY(page.items().isEmpty());
    history.redo();
    history.redo();
    QCOMPARE(box->pos(), QPointF(50, 60));
    QCOMPARE(box->rect().width(), 80.0);
}

void tst_DemoItemCommands::itemsOffThePageDieWithTheirStep()
{
    const int before = g_alive;
    {
        QGraphicsScene page;
        QUndoStack history;
        // Once undone, the add command still holds both boxes off the page, so both stay alive.
        history.push(new DemoAddItemsCommand(&page, {new Box, new Box}, QStringLiteral("Add")));
        history.undo();
        QCOMPARE(g_alive, before + 2);
        // A new step drops the undone one, and its items with it.
        history.push(new DemoAddItemsCommand(&page, {new Box}, QStringLiteral("Add")));
        // Pushing a new command after an undo discards the undone command, and both of its boxes
        // are deleted with it.
        QCOMPARE(g_alive, before + 1);
    }
    // When the stack and scene are destroyed, the last box goes too, so the count returns to where
    // it began.
    QCOMPARE(g_alive, before);
}

QTEST_MAIN(tst_DemoItemCommands)
#include "tst_demoitemcommands.moc"
