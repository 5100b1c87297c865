#pragma once

#include <QJsonObject>
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// The edit-history steps for items on a page. Put them on the lesson's one
// history (DemoSlideCommands::history()), so Undo takes back item edits and
// page commands in the order the teacher made them.

// Items put on a page. Redo (run when pushed) adds them; undo takes them off
// again. Items off the page belong to the step and die with it.
class DemoAddItemsCommand : public QUndoCommand
{
public:
    DemoAddItemsCommand(QGraphicsScene *page, QList<QGraphicsItem *> items, const QString &text,
                        QUndoCommand *parent = nullptr);
    ~DemoAddItemsCommand() override;
    void redo() override;
    void undo() override;

private:
    QGraphicsScene *m_page;
    QList<QGraphicsItem *> m_items;
    bool m_onPage = false;
};

// Items taken off a page (delete, cut, erase); undo puts them back.
class DemoRemoveItemsCommand : public QUndoCommand
{
public:
    DemoRemoveItemsCommand(QGraphicsScene *page, QList<QGraphicsItem *> items, const QString &text,
                           QUndoCommand *parent = nullptr);
    ~DemoRemoveItemsCommand() override;
    void redo() override;
    void undo() override;

private:
    QGraphicsScene *m_page;
    QList<QGraphicsItem *> m_items;
    bool m_onPage = true;
};

// A lesson item changed (moved, resized, recoloured, its text edited):
// undo puts it back into the description it had before, redo into the one
// after. Build it after the change, with the description taken before it;
// pushing it then changes nothing. Steps on the same item with the same id
// (mergeId, e.g. typing) merge into one.
class DemoEditItemCommand : public QUndoCommand
{
public:
    DemoEditItemCommand(QGraphicsItem *item, QJsonObject before, QJsonObject after, const QString &text,
                        int mergeId = -1, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    QGraphicsItem *m_item;
    QJsonObject m_before;
    QJsonObject m_after;
    int m_mergeId;
};
