/*
 * Turns the navigator's page commands into steps of one undo history. Each command registered with
 * the registry first works out its target rows (the navigator's selection, then the action's "sel"
 * property, then the canvas page) or its insertion row (the action's "cur" property, then the
 * canvas page, then the last page), and then pushes an insert, remove, reorder or effect command
 * onto the QUndoStack, which applies it at once. Copy and cut fill the clipboard this object owns,
 * and paste builds slides from it. The Undo and Redo actions belong to this object and follow the
 * stack through its signals, so their labels name the step each would take.
 */
#include "demoslidecommands.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "demodocument.h"
#include "demoeffectcommand.h"
#include "demoinsertremovecommand.h"
#include "demopagerecord.h"
#include "demoreordercommand.h"
#include "demoslide.h"
#include "demowords.h"

#include <QAction>
#include <QCoreApplication>
#include <QJsonArray>
#include <QUndoStack>

#include <algorithm>

namespace {
// "EFFECT_NO" and "ID_SLIDE_EFFECT_NO" both mean no transition.
const QString noEffect = QStringLiteral("EFFECT_NO");
// The toggle writes this full identifier, but a slide counts as having no transition when its
// effect ends with noEffect, so both spellings read as off.
const QString fade = QStringLiteral("ID_SLIDE_EFFECT_FADE");
} // namespace

DemoSlideCommands::DemoSlideCommands(DemoDocument *document, DemoCommandRegistry *registry, DemoCanvas *canvas,
                                     SelectionSource selection, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_registry(registry)
    , m_canvas(canvas)
    , m_selection(std::move(selection))
    , m_history(new QUndoStack(this))
{
    // Actions of our own rather than the stack's, whose words cannot
    // change with the language.
    m_undo = new QAction(this);
    // Connected before the status lambdas below, so the stack has already moved when those lambdas
    // read its index.
    m_undo->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Z));
    // Set by hand because the stack starts empty and canUndoChanged fires only on a change, so
    // nothing else would disable the action before the first push.
    m_undo->setEnabled(false);
    connect(m_undo, &QAction::triggered, m_history, &QUndoStack::undo);
    connect(m_history, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    m_redo = new QAction(this);
    m_redo->setShortcuts({QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)});
    m_redo->setEnabled(false);
    connect(m_redo, &QAction::triggered, m_history, &QUndoStack::redo);
    connect(m_history, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    // indexChanged fires on every push, undo and redo, so both labels name the right step after
    // each one.
    connect(m_history, &QUndoStack::indexChanged, this, &DemoSlideCommands::retranslate);
    // Labels the actions before any step exists.
    retranslate();
    // The stack has moved by the time these run: the step undone is the next
    // one to redo, the step redone the last one done.
    connect(m_undo, &QAction::triggered, this,
            [this] { Q_EMIT status(tr("Undid “%1”").arg(m_history->text(m_history->index()))); });
    // Example: with steps A and B done, the index is 2. Undo lowers it to 1, and text(1) names B.
    // Redo raises it back to 2, and text(1) again names B.
    connect(m_redo, &QAction::triggered, this,
            [this] { Q_EMIT status(tr("Redid “%1”").arg(m_history->text(m_history->index() - 1))); });
    // Runs last, because the command handlers use the history and the actions made above.
    registerCommands();
}

// An empty text, as on an empty stack, gives the plain word without quotes.
void DemoSlideCommands::retranslate()
{
    const QString undo = m_history->undoText();
    const QString redo = m_history->redoText();
    m_undo->setText(undo.isEmpty() ? tr("Undo") : tr("Undo “%1”").arg(undo));
    m_redo->setText(redo.isEmpty() ? tr("Redo") : tr("Redo “%1”").arg(redo));
}

QUndoStack *DemoSlideCommands::history() const { return m_history; }
QAction *DemoSlideCommands::undoAction() const { return m_undo; }
QAction *DemoSlideCommands::redoAction() const { return m_redo; }
// A pointer to a member, so it lives as long as this object does.
DemoClipboard *DemoSlideCommands::clipboard() { return &m_clipboard; }

void DemoSlideCommands::clearHistory()
{
    // The stack deletes the commands it holds, so nothing can be undone or redone into the lesson
    // opened next.
    m_history->clear();
}

QVector<int> DemoSlideCommands::selectedRows(const char *commandId) const
{
    // The selection source may be unset, which counts as no selection.
    QVector<int> rows = m_selection ? m_selection() : QVector<int>();
    if (rows.isEmpty()) {
        DemoCommand *command = m_registry->command(QString::fromLatin1(commandId));
        for (const QJsonValue &row : command->getQAction()->property("sel").toJsonArray())
            rows.append(row.toInt());
    }
    const int count = m_document->getSlideCount();
    // Out-of-range rows are dropped, then the rest are sorted and deduplicated. Example with 5
    // pages: {7, 2, 2, -1} becomes {2, 2} and then {2}. Callers depend on the ascending order,
    // because the moves read first() and last() as the extremes.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }), rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The canvas page is used only when no valid row is left. A currentRow of -1 leaves the result
    // empty.
    if (rows.isEmpty() && m_canvas->currentRow() >= 0)
        rows.append(m_canvas->currentRow());
    return rows;
}

// Example with 5 pages: "cur" 9 is clamped to 4. A negative or non-numeric "cur" falls back to the
// canvas row, and then to the last row. In an empty lesson the result is -1, so the insert starts
// at row 0.
int DemoSlideCommands::insertionRow(const char *commandId) const
{
    const int last = m_document->getSlideCount() - 1;
    const QVariant cur = m_registry->command(QString::fromLatin1(commandId))->getQAction()->property("cur");
    bool ok = false;
    const int row = cur.toInt(&ok);
    if (cur.isValid() && ok && row >= 0)
        return qMin(row, last);
    const int shown = m_canvas->currentRow();
    return shown >= 0 ? shown : last;
}

QVector<DemoSlide *> DemoSlideCommands::slidesAt(const QVector<int> &rows) const
{
    QVector<DemoSlide *> slides;
    for (int row : rows)
        slides.append(m_document->slide(row));
    return slides;
}

// True only for a non-empty selection that leaves at least one page. With 3 pages, selecting all 3
// is refused with `refusal`, and an empty selection gets its own message.
bool DemoSlideCommands::leavesAPage(const QVector<int> &rows, const QString &refusal)
{
    if (!rows.isEmpty() && rows.size() < m_document->getSlideCount())
        return true;
    Q_EMIT status(rows.isEmpty() ? tr("No page is selected.") : refusal);
    return false;
}

void DemoSlideCommands::run(QUndoCommand *command)
{
    // QUndoStack::push runs redo() at once and takes ownership of the command.
    m_history->push(command);
}

// The new rows are consecutive, just after `after`. Example: after = 2 with 3 slides gives rows 3,
// 4 and 5. after = -1 starts at row 0.
void DemoSlideCommands::insert(QVector<DemoSlide *> slides, int after, const QString &text)
{
    QVector<int> rows;
    rows.reserve(slides.size());
    for (int i = 0; i < slides.size(); ++i)
        rows.append(after + 1 + i);
    run(DemoInsertRemoveCommand::insertion(m_document, rows, slides, text));
}

void DemoSlideCommands::remove(const QVector<int> &rows, const QString &text)
{
    run(DemoInsertRemoveCommand::removal(m_document, rows, text));
}

void DemoSlideCommands::move(const QVector<int> &rows, int destinationRow, const QString &text)
{
    // A move that leaves the order unchanged, such as the -1 destinations, is run once but not
    // pushed, so it adds no empty step to the history.
    auto *command = new DemoReorderCommand(m_document, rows, destinationRow, text);
    if (command->changesOrder()) {
        run(command);
        return;
    }
    // Nothing to undo, but the navigator still expects its answer.
    command->redo();
    // Deleted here because it was never pushed, so the stack does not own it.
    delete command;
}

void DemoSlideCommands::moveDropped(const QVector<int> &rows, int destinationRow)
{
    // Queuing is switched on only around this move, so moves from menus and keys are not affected.
    m_document->setNoticesQueued(true);
    move(rows, destinationRow, tr("Drag pages"));
    m_document->setNoticesQueued(false);
}

void DemoSlideCommands::registerCommands()
{
    m_registry->add(QStringLiteral("ID_LM_SLIDER_NEW_PAGE"), QT_TRANSLATE_NOOP("DemoCommand", "New page"), [this](const QJsonObject &) {
        // A new page is blank; the sample content belongs to the sample lesson.
        insert({m_document->createSlide()}, insertionRow("ID_LM_SLIDER_NEW_PAGE"), tr("New page"));
    });
    m_registry->add(QStringLiteral("ID_SLIDE_COPY"), QT_TRANSLATE_NOOP("DemoCommand", "Copy"), [this](const QJsonObject &) {
        // Copy has no leavesAPage check because it changes nothing. An empty selection copies no
        // pages.
        const QVector<int> rows = selectedRows("ID_SLIDE_COPY");
        m_clipboard.put(slidesAt(rows));
        Q_EMIT status(tr("%1 copied.").arg(DemoWords::pages(rows.size())));
    });
    m_registry->add(QStringLiteral("ID_SLIDE_CUT"), QT_TRANSLATE_NOOP("DemoCommand", "Cut"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_CUT");
        if (!leavesAPage(rows, tr("A lesson keeps at least one page: copy instead.")))
            return;
        // The slides go to the clipboard before the removal, while they are still in the document.
        m_clipboard.put(slidesAt(rows));
        remove(rows, tr("Cut"));
        Q_EMIT status(tr("%1 cut: Paste puts them back.").arg(DemoWords::pages(rows.size())));
    });
    m_registry->add(QStringLiteral("ID_SLIDE_PASTE"), QT_TRANSLATE_NOOP("DemoCommand", "Paste"), [this](const QJsonObject &) {
        // Each record is rebuilt into a slide through DemoPageRecord, so one clipboard can be
        // pasted more than once.
        const QJsonArray records = m_clipboard.pages();
        if (records.isEmpty()) {
            Q_EMIT status(tr("The clipboard holds no pages to paste."));
            return;
        }
        QVector<DemoSlide *> slides;
        slides.reserve(records.size());
        for (const QJsonValue &record : records)
            slides.append(DemoPageRecord::rebuild(m_document, record.toObject()));
        insert(slides, insertionRow("ID_SLIDE_PASTE"), tr("Paste"));
        Q_EMIT status(tr("%1 pasted.").arg(DemoWords::pages(slides.size())));
    });
    m_registry->add(QStringLiteral("ID_SLIDE_DELETE"), QT_TRANSLATE_NOOP("DemoCommand", "Delete"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_DELETE");
        if (!leavesAPage(rows, tr("A lesson keeps at least one page.")))
            return;
        remove(rows, tr("Delete"));
        Q_EMIT status(tr("%1 deleted: Undo brings them back.").arg(DemoWords::pages(rows.size())));
    });

    // The moves, as "before which row" (counted before the move) the
    // selected rows go.
    const struct
    {
        // Each entry maps the sorted rows and the page count to a "before which row" destination,
        // or to -1 at an edge. Example with rows {2, 3} of 5 pages: up gives 1, down gives 5 (the
        // end), top gives 0 and bottom gives 5. Row 0 moving up gives -1.
        const char *id;
        const char *label;
        std::function<int(const QVector<int> &, int)> destination;
    } moves[] = {
        {"ID_SLIDE_UP", QT_TRANSLATE_NOOP("DemoCommand", "Move up"),
         [](const QVector<int> &rows, int) { return rows.first() > 0 ? rows.first() - 1 : -1; }},
        {"ID_SLIDE_DOWN", QT_TRANSLATE_NOOP("DemoCommand", "Move down"),
         [](const QVector<int> &rows, int count) { return rows.last() < count - 1 ? rows.last() + 2 : -1; }},
        {"ID_SLIDE_TOP", QT_TRANSLATE_NOOP("DemoCommand", "Move to top"), [](const QVector<int> &, int) { return 0; }},
        {"ID_SLIDE_BOTTOM", QT_TRANSLATE_NOOP("DemoCommand", "Move to bottom"),
         [](const QVector<int> &, int count) { return count; }},
    };
    for (const auto &entry : moves) {
        const char *id = entry.id;
        // Copied into the lambda because the array is local and ends when registerCommands
        // returns. id and label point at string literals, which stay valid.
        const auto destination = entry.destination;
        const char *label = entry.label;
        // The label is translated each time the command runs, so a language change made later
        // still applies to the history text.
        m_registry->add(QString::fromLatin1(id), label, [this, id, label, destination](const QJsonObject &) {
            const QVector<int> rows = selectedRows(id);
            // The check protects destination's first() and last() from an empty list.
            if (!rows.isEmpty())
                move(rows, destination(rows, m_document->getSlideCount()), QCoreApplication::translate("DemoCommand", label));
        });
    }

    // Each selected slide flips on its own: a plain slide gets the fade, and any other effect
    // becomes none. All of the flips form one undoable step.
    m_registry->add(QStringLiteral("ID_SLIDE_EFFECT_TOGGLE"), QT_TRANSLATE_NOOP("DemoCommand", "Toggle fade transition"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_EFFECT_TOGGLE");
        QStringList effects;
        for (DemoSlide *slide : slidesAt(rows))
            effects.append(slide->getTransitionEffect().endsWith(noEffect) ? fade : noEffect);
        // An empty selection pushes nothing.
        if (!rows.isEmpty())
            run(new DemoEffectCommand(m_document, rows, effects, tr("Toggle fade transition")));
    });
}
