#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>

class DemoCanvas;
class DemoCommandRegistry;
class DemoSlide;
class QGraphicsItem;
class QUndoStack;

// The Edit commands on the items of the page on the canvas: undo and redo,
// cut, copy, paste, delete, select all and delete all. Every change is a
// step of the lesson's one edit history, items moved with the pointer too.
// Copied items travel as JSON text, so other programs see them as text and
// Paste knows them again.
class DemoItemEdits : public QObject
{
    Q_OBJECT
public:
    DemoItemEdits(DemoCanvas *canvas, DemoCommandRegistry *registry, QUndoStack *history, QObject *parent = nullptr);

    // The "type" of copied items on the clipboard.
    static QString clipboardType();
    // The lesson items of the page that stand by themselves.
    static QList<QGraphicsItem *> lessonItems(DemoSlide *page);

Q_SIGNALS:
    void status(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QGraphicsItem *> selectedItems() const;
    void copy();
    void paste();
    void remove(const QList<QGraphicsItem *> &items, const QString &text);

    DemoCanvas *m_canvas;
    QUndoStack *m_history;
    // Where the items stood when the pointer went down on the page.
    QHash<QGraphicsItem *, QJsonObject> m_before;
    int m_pastes = 0;
};
