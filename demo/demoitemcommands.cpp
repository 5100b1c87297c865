/*
 * Undo steps that put QGraphicsItems on a scene, take them off it, or restore an item from a JSON
 * description. The add and remove steps share two helpers that look at each item's current scene,
 * so an item is never added or removed twice. A flag in each step tells whether its items are on
 * the page, and a step holding items off the page deletes them when it is destroyed. Edit steps
 * apply a stored description through DemoLessonItem and can merge with a later edit of the same
 * item.
 */
#include "demoitemcommands.h"

#include "demolessonitem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace {
void addTo(QGraphicsScene *page, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        if (item->scene() != page)
            page->addItem(item);
}

void takeFrom(QGraphicsScene *page, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        if (item->scene() == page)
            page->removeItem(item);
}
} // namespace

DemoAddItemsCommand::DemoAddItemsCommand(QGraphicsScene *page, QList<QGraphicsItem *> items, const QString &text,
                                         QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_page(page)
    , m_items(std::move(items))
{
}

DemoAddItemsCommand::~DemoAddItemsCommand()
{
    // Items on the page belong to the scene; items off it have no owner but the step.
    if (!m_onPage)
        qDeleteAll(m_items);
}

void DemoAddItemsCommand::redo()
{
    addTo(m_page, m_items);
    m_onPage = true;
}

void DemoAddItemsCommand::undo()
{
    takeFrom(m_page, m_items);
    m_onPage = false;
}

DemoRemoveItemsCommand::DemoRemoveItemsCommand(QGraphicsScene *page, QList<QGraphicsItem *> items,
                                               const QString &text, QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_page(page)
    , m_items(std::move(items))
{
}

DemoRemoveItemsCommand::~DemoRemoveItemsCommand()
{
    if (!m_onPage)
        qDeleteAll(m_items);
}

void DemoRemoveItemsCommand::redo()
{
    takeFrom(m_page, m_items);
    m_onPage = false;
}

void DemoRemoveItemsCommand::undo()
{
    addTo(m_page, m_items);
    m_onPage = true;
}

DemoEditItemCommand::DemoEditItemCommand(QGraphicsItem *item, QJsonObject before, QJsonObject after,
                                         const QString &text, int mergeId, QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_item(item)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_mergeId(mergeId)
{
}

void DemoEditItemCommand::redo()
{
    // When DemoLessonItem::of gives no lesson item for m_item, redo changes nothing.
    if (DemoLessonItem *item = DemoLessonItem::of(m_item))
        item->applyJson(m_after);
}

void DemoEditItemCommand::undo()
{
    if (DemoLessonItem *item = DemoLessonItem::of(m_item))
        item->applyJson(m_before);
}

int DemoEditItemCommand::id() const
{
    return m_mergeId;
}

bool DemoEditItemCommand::mergeWith(const QUndoCommand *other)
{
    // QUndoStack calls this only when both ids match and are not -1. The merged step keeps its own
    // `before` and takes the newer `after`, so one Undo returns to the state before the first of
    // the merged edits.
    const auto *edit = static_cast<const DemoEditItemCommand *>(other);
    if (edit->m_item != m_item)
        return false;
    m_after = edit->m_after;
    return true;
}
