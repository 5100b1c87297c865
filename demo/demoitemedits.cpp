/*
 * Turns the registry's Edit commands into changes on the canvas's current page, each pushed onto
 * the shared QUndoStack. The constructor binds command ids to lambdas that call copy, paste and
 * remove or walk the page's lesson items; the selection is read afresh from the current slide
 * every time. Copy writes the selected items' JSON descriptions to the clipboard as text tagged
 * with clipboardType, and paste rebuilds items from that text. An event filter on the canvas
 * viewport records item descriptions on a left press and, on release, pushes one Move macro for
 * the items whose position changed.
 */
#include "demoitemedits.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "demoitemcommands.h"
#include "demolessonitem.h"
#include "demoslide.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QUndoStack>

DemoItemEdits::DemoItemEdits(DemoCanvas *canvas, DemoCommandRegistry *registry, QUndoStack *history, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_history(history)
{
    registry->add(QStringLiteral("ID_LM_EDIT_UNDO"), QT_TRANSLATE_NOOP("DemoCommand", "Undo"), [this](const QJsonObject &) {
        // Checking first lets an empty history answer with a status message.
        if (m_history->canUndo())
            m_history->undo();
        else
            Q_EMIT status(tr("Nothing to undo."));
    });
    registry->add(QStringLiteral("ID_LM_EDIT_REDO1"), QT_TRANSLATE_NOOP("DemoCommand", "Redo"), [this](const QJsonObject &) {
        if (m_history->canRedo())
            m_history->redo();
        else
            Q_EMIT status(tr("Nothing to redo."));
    });
    registry->add(QStringLiteral("ID_LM_ITEM_EDIT_CUT"), QT_TRANSLATE_NOOP("DemoCommand", "Cut"), [this](const QJsonObject &) {
        // Copy runs before the remove step, so the clipboard holds the items before they leave the
        // page.
        copy();
        remove(selectedItems(), tr("Cut"));
    });
    registry->add(QStringLiteral("ID_LM_ITEM_EDIT_COPY"), QT_TRANSLATE_NOOP("DemoCommand", "Copy"),
                  [this](const QJsonObject &) { copy(); });
    registry->add(QStringLiteral("ID_LM_ITEM_EDIT_PASTE"), QT_TRANSLATE_NOOP("DemoCommand", "Paste"),
                  [this](const QJsonObject &) { paste(); });
    registry->add(QStringLiteral("ID_LM_ITEM_EDIT_DELETE"), QT_TRANSLATE_NOOP("DemoCommand", "Delete"),
                  [this](const QJsonObject &) { remove(selectedItems(), tr("Delete")); });
    registry->add(QStringLiteral("ID_ITEMS_SELETE_ALL"), QT_TRANSLATE_NOOP("DemoCommand", "Select all"), [this](const QJsonObject &) {
        // Only lesson items are selected, never decoration on the page.
        for (QGraphicsItem *item : lessonItems(m_canvas->currentSlide()))
            item->setSelected(true);
    });
    registry->add(QStringLiteral("ID_ITEM_DELETE_ALL"), QT_TRANSLATE_NOOP("DemoCommand", "Delete all"), [this](const QJsonObject &) {
        remove(lessonItems(m_canvas->currentSlide()), tr("Delete all"));
    });
    // The viewport, not the view itself, receives the mouse presses and releases the filter
    // watches.
    m_canvas->viewport()->installEventFilter(this);
}

QString DemoItemEdits::clipboardType()
{
    return QStringLiteral("quillspan-items");
}

QList<QGraphicsItem *> DemoItemEdits::lessonItems(DemoSlide *page)
{
    QList<QGraphicsItem *> items;
    // A null page gives an empty list.
    if (!page)
        return items;
    // Only top-level items are looked at, so children travel with their parent; items
    // DemoLessonItem::of rejects are left out.
    for (QGraphicsItem *item : page->topLevelItems()) {
        if (DemoLessonItem::of(item))
            items.append(item);
    }
    return items;
}

QList<QGraphicsItem *> DemoItemEdits::selectedItems() const
{
    QList<QGraphicsItem *> items;
    for (QGraphicsItem *item : lessonItems(m_canvas->currentSlide())) {
        if (item->isSelected())
            items.append(item);
    }
    return items;
}

void DemoItemEdits::copy()
{
    const QList<QGraphicsItem *> items = selectedItems();
    if (items.isEmpty()) {
        Q_EMIT status(tr("Select items on the page first."));
        return;
    }
    QJsonArray descriptions;
    for (QGraphicsItem *item : items)
        descriptions.append(DemoLessonItem::of(item)->toJson());
    const QJsonObject record{{QStringLiteral("type"), clipboardType()}, {QStringLiteral("items"), descriptions}};
    QApplication::clipboard()->setText(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
    // Starts the offset count again, so the first paste of a new copy lands one step away.
    m_pastes = 0;
}

void DemoItemEdits::paste()
{
    DemoSlide *page = m_canvas->currentSlide();
    // Text that is not a JSON object gives an empty record whose type cannot match, so ordinary
    // text on the clipboard is refused.
    const QJsonObject record = QJsonDocument::fromJson(QApplication::clipboard()->text().toUtf8()).object();
    if (!page || record.value(QStringLiteral("type")).toString() != clipboardType()) {
        Q_EMIT status(tr("The clipboard holds no items of a page."));
        return;
    }
    // Registers the kinds before create, so a description of any kind can be rebuilt.
    registerDemoItemKinds();
    // Each paste a little further along, so copies do not hide each other.
    const QPointF offset(30.0 * (m_pastes + 1), 30.0 * (m_pastes + 1));
    // The first paste after a copy moves the items by (30, 30), the second by (60, 60), and so on.
    ++m_pastes;
    QList<QGraphicsItem *> items;
    for (const QJsonValue &value : record.value(QStringLiteral("items")).toArray()) {
        // Descriptions that create cannot rebuild are skipped; with none left, nothing is pushed.
        if (QGraphicsItem *item = DemoLessonItem::create(value.toObject())) {
            item->setPos(item->pos() + offset);
            items.append(item);
        }
    }
    if (items.isEmpty())
        return;
    page->clearSelection();
    // Pushing runs redo, which adds the items to the page, so only afterwards are they selected,
    // in place of the selection cleared before.
    m_history->push(new DemoAddItemsCommand(page, items, tr("Paste")));
    for (QGraphicsItem *item : qAsConst(items))
        item->setSelected(true);
}

void DemoItemEdits::remove(const QList<QGraphicsItem *> &items, const QString &text)
{
    DemoSlide *page = m_canvas->currentSlide();
    // No page and no items end in the same message; otherwise the items leave the page through one
    // undoable step.
    if (!page || items.isEmpty()) {
        Q_EMIT status(tr("Select items on the page first."));
        return;
    }
    m_history->push(new DemoRemoveItemsCommand(page, items, text));
}

bool DemoItemEdits::eventFilter(QObject *watched, QEvent *event)
{
    // Items dragged with the pointer: one step for all of them, once let go.
    const bool pressOrRelease = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // Only presses and releases on the viewport count, and only while the canvas has no tool.
    if (pressOrRelease && watched == m_canvas->viewport() && !m_canvas->tool()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            // Only what this press can drag: the selection and the item under
            // the pointer. Describing every item (pictures encode themselves)
            // on each press would make clicks on a full page slow.
            m_before.clear();
            // Each description holds the item's position as x and y, which the release compares
            // against.
            for (QGraphicsItem *item : selectedItems())
                m_before.insert(item, DemoLessonItem::of(item)->toJson());
            for (QGraphicsItem *item : m_canvas->items(mouse->pos())) {
                // The hit item may be a child, so it is lifted to its top-level item, the level
                // lessonItems works at.
                item = item->topLevelItem();
                if (!m_before.contains(item) && DemoLessonItem::of(item))
                    m_before.insert(item, DemoLessonItem::of(item)->toJson());
            }
        } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            QList<QPair<QGraphicsItem *, QJsonObject>> moved;
            // Only items recorded at the press that now stand elsewhere become steps. An item
            // recorded at x 100, y 40 and released at (130, 40) is moved; one merely clicked adds
            // nothing.
            for (QGraphicsItem *item : lessonItems(m_canvas->currentSlide())) {
                const auto before = m_before.constFind(item);
                if (before != m_before.constEnd() && item->pos() != QPointF(before->value(QStringLiteral("x")).toDouble(),
                                                                              before->value(QStringLiteral("y")).toDouble()))
                    moved.append({item, *before});
            }
            // Cleared before pushing, so a release with no press before it finds nothing to
            // record.
            m_before.clear();
            if (!moved.isEmpty()) {
                // The macro makes all the items dragged together a single Undo step. Each command
                // is built after the drag, so pushing it applies the description the item already
                // has.
                m_history->beginMacro(tr("Move"));
                for (const auto &entry : qAsConst(moved))
                    m_history->push(new DemoEditItemCommand(entry.first, entry.second, DemoLessonItem::of(entry.first)->toJson(), tr("Move")));
                m_history->endMacro();
            }
        }
    }
    // The event is passed on, never consumed, so the canvas still carries out the drag itself.
    return QObject::eventFilter(watched, event);
}
