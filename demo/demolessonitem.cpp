/*
 * Keeps a registry from kind names to factories and turns items into JSON descriptions and back.
 * create() looks up the factory by the description's "kind" and lets it make the graphics item. It
 * then has that item apply the whole description. describeBase() and applyBase() handle the
 * position, stacking, rotation and scale that every kind shares, and a kind must be registered
 * before create() can make it.
 */
#include "demolessonitem.h"

#include <QGraphicsItem>
#include <QHash>

namespace {
// A function-local static, so the registry is built on first use, whatever order other statics are
// initialised in.
QHash<QString, DemoLessonItem::Factory> &factories()
{
    static QHash<QString, DemoLessonItem::Factory> registry;
    return registry;
}
} // namespace

DemoLessonItem::~DemoLessonItem() = default;

void DemoLessonItem::registerKind(const QString &kind, Factory factory)
{
    // insert replaces any factory already held under that name, so registering again still leaves
    // one entry per kind.
    factories().insert(kind, std::move(factory));
}

bool DemoLessonItem::isRegistered(const QString &kind)
{
    return factories().contains(kind);
}

QGraphicsItem *DemoLessonItem::create(const QJsonObject &json)
{
    // A missing or non-string "kind" gives an empty name; value() for a name nobody registered
    // returns an empty std::function, which tests false.
    const auto factory = factories().value(json.value(QStringLiteral("kind")).toString());
    if (!factory)
        return nullptr;
    QGraphicsItem *item = factory(json);
    // The new item is then brought into the described state; an item that is no lesson item is
    // returned just as the factory made it.
    if (DemoLessonItem *lessonItem = of(item))
        lessonItem->applyJson(json);
    return item;
}

DemoLessonItem *DemoLessonItem::of(QGraphicsItem *item)
{
    return dynamic_cast<DemoLessonItem *>(item);
}

const DemoLessonItem *DemoLessonItem::of(const QGraphicsItem *item)
{
    return dynamic_cast<const DemoLessonItem *>(item);
}

QJsonObject DemoLessonItem::describeBase(const QGraphicsItem *item, const QString &kind)
{
    return QJsonObject{
        {QStringLiteral("kind"), kind},
        {QStringLiteral("x"), item->pos().x()},
        {QStringLiteral("y"), item->pos().y()},
        {QStringLiteral("z"), item->zValue()},
        {QStringLiteral("rotation"), item->rotation()},
        {QStringLiteral("scale"), item->scale()},
    };
}

void DemoLessonItem::applyBase(QGraphicsItem *item, const QJsonObject &json)
{
    // Each field falls back to the item's current value when it is missing or not a number, so a
    // partial description changes only what it names.
    item->setPos(json.value(QStringLiteral("x")).toDouble(item->pos().x()),
                 json.value(QStringLiteral("y")).toDouble(item->pos().y()));
    item->setZValue(json.value(QStringLiteral("z")).toDouble(item->zValue()));
    item->setRotation(json.value(QStringLiteral("rotation")).toDouble(item->rotation()));
    const double scale = json.value(QStringLiteral("scale")).toDouble(item->scale());
    // A zero or negative scale would make the item vanish for good.
    item->setScale(scale > 0 ? scale : 1.0);
}
