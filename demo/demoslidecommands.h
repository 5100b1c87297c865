#pragma once

#include "democlipboard.h"

#include <QObject>
#include <QVector>

#include <functional>

class DemoCanvas;
class DemoCommandRegistry;
class DemoDocument;
class DemoSlide;
class QAction;
class QUndoCommand;
class QUndoStack;

// The page commands of the demo host: new page, copy, cut, paste, delete,
// the four moves and the transition toggle, registered under the command
// identifiers the navigator's context menu uses. They act on the pages the
// teacher selected, and every change of the lesson is a step of the edit
// history, so it can be undone and redone.
class DemoSlideCommands : public QObject
{
    Q_OBJECT
public:
    using SelectionSource = std::function<QVector<int>()>;

    // `selection` answers the rows selected in the navigator on show.
    DemoSlideCommands(DemoDocument *document, DemoCommandRegistry *registry, DemoCanvas *canvas,
                      SelectionSource selection, QObject *parent = nullptr);

    QUndoStack *history() const;
    QAction *undoAction() const;
    QAction *redoAction() const;
    DemoClipboard *clipboard();

    // Moves pages the way a drop in the navigator asked for: `rows` before
    // `destinationRow`, counted as the rows stood before the move (-1: the
    // drop moved nothing). The navigator hears of it once its drop handling
    // has returned.
    void moveDropped(const QVector<int> &rows, int destinationRow);
    // Forgets the edit history, when another lesson is opened.
    void clearHistory();
    // Undo and Redo, with the step each would take, in the language of the moment.
    void retranslate();

Q_SIGNALS:
    void status(const QString &text);

private:
    void registerCommands();
    // The rows a command acts on: the navigator's selection, else "sel" on
    // the command's action, else the page on the canvas.
    QVector<int> selectedRows(const char *commandId) const;
    // The row after which a new or pasted page goes: "cur" on the command's
    // action, else the page on the canvas.
    int insertionRow(const char *commandId) const;
    QVector<DemoSlide *> slidesAt(const QVector<int> &rows) const;
    // False, with a word to the teacher, when `rows` are every page.
    bool leavesAPage(const QVector<int> &rows, const QString &refusal);
    void insert(QVector<DemoSlide *> slides, int after, const QString &text);
    void remove(const QVector<int> &rows, const QString &text);
    void move(const QVector<int> &rows, int destinationRow, const QString &text);
    void run(QUndoCommand *command);

    DemoDocument *m_document;
    DemoCommandRegistry *m_registry;
    DemoCanvas *m_canvas;
    SelectionSource m_selection;
    QUndoStack *m_history;
    QAction *m_undo;
    QAction *m_redo;
    DemoClipboard m_clipboard;
};
