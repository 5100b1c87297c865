#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class QGraphicsItem;

// What every item a teacher puts on a page is, besides a QGraphicsItem: it
// can describe itself as JSON (its kind, where it stands, its own data) and
// be put back into such a state. Lesson files store pages as lists of these
// descriptions, and the edit history undoes a change by putting an item back
// into the description it had before.
//
// Each kind registers a factory under its name once (registerDemoItemKinds),
// so a lesson file can make items of every kind the demo knows.
class DemoLessonItem
{
public:
    virtual ~DemoLessonItem();

    // The name the item's descriptions carry under "kind".
    virtual QString kind() const = 0;
    // The item's whole state; the common part comes from describeBase().
    virtual QJsonObject toJson() const = 0;
    // Puts the item into a state toJson() described; applyBase() does the
    // common part.
    virtual void applyJson(const QJsonObject &json) = 0;

    using Factory = std::function<QGraphicsItem *(const QJsonObject &json)>;
    static void registerKind(const QString &kind, Factory factory);
    static bool isRegistered(const QString &kind);
    // A new item from a description, or null for a kind nobody registered
    // (a lesson file from a newer demo keeps opening: such items are left out).
    static QGraphicsItem *create(const QJsonObject &json);
    // The lesson item behind a graphics item, or null for decoration that is
    // not part of the lesson (a selection frame, a guide line).
    static DemoLessonItem *of(QGraphicsItem *item);
    static const DemoLessonItem *of(const QGraphicsItem *item);

    // "kind", "x", "y", "z", "rotation" and "scale" of `item`.
    static QJsonObject describeBase(const QGraphicsItem *item, const QString &kind);
    static void applyBase(QGraphicsItem *item, const QJsonObject &json);
};

// Registers every kind of item the demo knows; safe to call again.
void registerDemoItemKinds();
