/*
 * Turns pointer input on the current slide into ink and undoable edits. Pen tools grow a stroke
 * item point by point and, on release, hand it to the undo stack as one add step. The stamp tool
 * adds one stamp per click. The eraser tools remove or split ink, and group one drag's edits into
 * a single macro. Colours and widths come from one process-wide table, read when a stroke or stamp
 * begins. DemoDrawingTools owns one tool per command id, registers each command, puts the chosen
 * tool on the canvas and falls back to Select when another module takes over.
 */
#include "demodrawingtools.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "democontrollers.h"
#include "demoitemcommands.h"
#include "demoslide.h"
#include "demostrokes.h"
#include "ilmmodule.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QUndoStack>

namespace {

const QString selectId = QStringLiteral("ID_ITEM_STROKE_SELECT");
const QString stampId = QStringLiteral("ID_ITEM_STROKE_STAMP");
const QString pixelEraserId = QStringLiteral("ID_ITEM_DELETE_PIXEL");
const QString strokeEraserId = QStringLiteral("ID_ITEM_DELETE_STROKES");

// The starting table. reset() copies it again, so edits made through setPen never change it. Only
// the pens and the stamp have entries; the erasers need none.
QHash<QString, DemoPenSettings::Pen> defaultPens()
{
    return {
        {QStringLiteral("ID_ITEM_STROKE_SMOOTH"), {QColor(0x22, 0x22, 0x22), 4}},
        {QStringLiteral("ID_ITEM_STROKE_CHALK"), {QColor(0x1f, 0x5f, 0xa8), 6}},
        {QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"), {QColor(0x00, 0x9f, 0x5b), 4}},
        {QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), {QColor(0xf5, 0xd0, 0x00), 6}},
        {QStringLiteral("ID_ITEM_STROKE_BRUSH"), {QColor(0x11, 0x11, 0x11), 6}},
        {QStringLiteral("ID_ITEM_STROKE_TEXTURE"), {QColor(0xd9, 0x4a, 0x4a), 6}},
        {QStringLiteral("ID_ITEM_STROKE_PAI"), {QColor(0x1a, 0x3c, 0x8c), 5}},
        {stampId, {QColor(0xe5, 0x39, 0x35), 70}},
    };
}

// Built from defaultPens on first use and shared by every tool, so a change made for a tool id is
// seen by the next stroke of that id.
QHash<QString, DemoPenSettings::Pen> &pens()
{
    static QHash<QString, DemoPenSettings::Pen> settings = defaultPens();
    return settings;
}

// Ink is all the erasers may touch: strokes and stamps, nothing else on the page.
bool isInk(QGraphicsItem *item)
{
    return dynamic_cast<DemoStrokeItem *>(item) || dynamic_cast<DemoStampItem *>(item);
}

// Looks up strings marked with QT_TRANSLATE_NOOP in this same context, so undo step names come out
// in the current language.
QString trCommand(const char *text)
{
    return QCoreApplication::translate("DemoDrawingTools", text);
}

// The points with extra ones between any two further apart than `step`,
// so that an eraser passing between two points still cuts the line.
QPolygonF densified(const QPolygonF &points, qreal step)
{
    QPolygonF result;
    for (int i = 0; i < points.size(); ++i) {
        if (i > 0) {
            const QLineF segment(points.at(i - 1), points.at(i));
            // Example: a segment 10 long with step 3 gives int(3.33) = 3 extra points, at a
            // quarter, a half and three quarters of the way. A segment shorter than step gets
            // none, and the original points are always kept.
            const int extra = int(segment.length() / step);
            for (int k = 1; k <= extra; ++k)
                result.append(segment.pointAt(qreal(k) / (extra + 1)));
        }
        result.append(points.at(i));
    }
    return result;
}

} // namespace

// Ids without an entry, such as the select id, get black at width 4.
DemoPenSettings::Pen DemoPenSettings::pen(const QString &toolId)
{
    return pens().value(toolId, {Qt::black, 4});
}

void DemoPenSettings::setPen(const QString &toolId, const Pen &pen)
{
    pens().insert(toolId, pen);
}

void DemoPenSettings::reset()
{
    pens() = defaultPens();
}

DemoStrokeTool::DemoStrokeTool(const QString &toolId, QUndoStack *history)
    : m_toolId(toolId)
    , m_history(history)
{
}

DemoStrokeTool::~DemoStrokeTool()
{
    // A stroke still being drawn belongs to nobody else.
    if (m_stroke && !m_stroke->scene())
        delete m_stroke;
}

// Only the left button draws; other buttons are reported as not handled.
bool DemoStrokeTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    // A stroke still open, for instance after a missed release, is committed before a new one
    // starts, so at most one stroke is ever in progress.
    finish();
    m_page = canvas->currentSlide();
    const DemoPenSettings::Pen pen = DemoPenSettings::pen(m_toolId);
    m_stroke = new DemoStrokeItem(m_toolId, pen.colour, pen.width);
    const QPointF at = canvas->mapToScene(event->pos());
    // The stroke sits at the press point and stores its points relative to it, so its first point
    // is the origin.
    m_stroke->setPos(at);
    // Kept high while drawing so the growing line shows above the page's items; finish() replaces
    // it with a value just above the rest.
    m_stroke->setZValue(1000);
    m_stroke->addPoint(QPointF(0, 0));
    m_page->addItem(m_stroke);
    return true;
}

bool DemoStrokeTool::mouseMove(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_stroke)
        return false;
    // The scene position minus the stroke's position keeps each point in the stroke's own
    // coordinates, like the first.
    m_stroke->addPoint(canvas->mapToScene(event->pos()) - m_stroke->pos());
    return true;
}

bool DemoStrokeTool::mouseRelease(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_stroke || event->button() != Qt::LeftButton)
        return false;
    m_stroke->addPoint(canvas->mapToScene(event->pos()) - m_stroke->pos());
    finish();
    return true;
}

void DemoStrokeTool::deactivate(DemoCanvas *)
{
    finish();
}

// m_stroke is cleared before anything else, so a second call, such as deactivate after release,
// does nothing.
void DemoStrokeTool::finish()
{
    if (!m_stroke)
        return;
    DemoStrokeItem *stroke = m_stroke;
    m_stroke = nullptr;
    // The page is held by QPointer; if it has gone, the stroke has nowhere to go and is deleted.
    if (!m_page) {
        delete stroke;
        return;
    }
    // On top of what the page holds, then handed to the history, whose step
    // puts it (back) on the page.
    qreal top = 0;
    // The stroke itself is skipped so its temporary 1000 does not raise the result. Example: items
    // at 0, 3 and 7 give 8; an otherwise empty page gives 1.
    for (QGraphicsItem *item : m_page->topLevelItems())
        top = item == stroke ? top : qMax(top, item->zValue());
    stroke->setZValue(top + 1);
    // QUndoStack::push calls the command's redo at once, so the stroke must not already be on the
    // page when it is pushed.
    m_page->removeItem(stroke);
    m_history->push(new DemoAddItemsCommand(m_page, {stroke}, trCommand(QT_TRANSLATE_NOOP("DemoDrawingTools", "Draw"))));
}

DemoStampTool::DemoStampTool(QUndoStack *history)
    : m_history(history)
{
}

// Each left click pushes one add step at once. There is no drag, and nothing is placed on the page
// before the push.
bool DemoStampTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    DemoSlide *page = canvas->currentSlide();
    const DemoPenSettings::Pen pen = DemoPenSettings::pen(stampId);
    auto *stamp = new DemoStampItem(pen.colour, pen.width);
    stamp->setPos(canvas->mapToScene(event->pos()));
    qreal top = 0;
    // Unlike in finish(), every top-level item counts here, because the new stamp is not on the
    // page yet.
    for (QGraphicsItem *item : page->topLevelItems())
        top = qMax(top, item->zValue());
    stamp->setZValue(top + 1);
    m_history->push(new DemoAddItemsCommand(page, {stamp}, trCommand(QT_TRANSLATE_NOOP("DemoDrawingTools", "Stamp"))));
    return true;
}

// Move and release do nothing but report the event as handled.
bool DemoStampTool::mouseMove(DemoCanvas *, QMouseEvent *) { return true; }
bool DemoStampTool::mouseRelease(DemoCanvas *, QMouseEvent *) { return true; }

DemoEraserTool::DemoEraserTool(Mode mode, QUndoStack *history)
    : m_mode(mode)
    , m_history(history)
{
}

// Drawn again on every call: a ring for the area eraser and a box for whole strokes, on a
// transparent 24 by 24 pixmap. The hotspot keeps the QCursor default, which is the centre.
QCursor DemoEraserTool::cursor() const
{
    QPixmap ring(24, 24);
    ring.fill(Qt::transparent);
    QPainter p(&ring);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1.5));
    p.setBrush(QColor(255, 255, 255, 180));
    if (m_mode == Area)
        p.drawEllipse(QRectF(2, 2, 20, 20));
    else
        p.drawRect(QRectF(4, 6, 16, 12));
    return QCursor(ring);
}

// A press starts a drag and erases at once; m_last is where the sweep of the next move begins.
bool DemoEraserTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    m_erasing = true;
    m_last = canvas->mapToScene(event->pos());
    eraseAt(canvas->currentSlide(), m_last);
    return true;
}

bool DemoEraserTool::mouseMove(DemoCanvas *canvas, QMouseEvent *event)
{
    // Moves without a press in progress are left to others.
    if (!m_erasing)
        return false;
    eraseTo(canvas->currentSlide(), canvas->mapToScene(event->pos()));
    return true;
}

bool DemoEraserTool::mouseRelease(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_erasing || event->button() != Qt::LeftButton)
        return false;
    eraseTo(canvas->currentSlide(), canvas->mapToScene(event->pos()));
    endStep();
    return true;
}

void DemoEraserTool::deactivate(DemoCanvas *)
{
    endStep();
}

// Ends the drag and closes the macro if one was begun. A drag that erased nothing leaves no
// history step.
void DemoEraserTool::endStep()
{
    m_erasing = false;
    if (m_stepOpen)
        m_history->endMacro();
    m_stepOpen = false;
}

void DemoEraserTool::eraseTo(DemoSlide *page, const QPointF &at)
{
    // A quick hand moves far between two events: what lies between is erased too.
    const QLineF way(m_last, at);
    // One probe per half radius of travel. Example: with radius 18, a move 40 long gives int(40/9)
    // = 4 probes, at a quarter, a half, three quarters and the end. A move of length zero still
    // probes once, at the end point.
    const int steps = qMax(1, int(way.length() / (radius / 2)));
    for (int i = 1; i <= steps; ++i)
        eraseAt(page, way.pointAt(qreal(i) / steps));
    m_last = at;
}

void DemoEraserTool::eraseAt(DemoSlide *page, const QPointF &at)
{
    if (!page)
        return;
    QPainterPath eraser;
    eraser.addEllipse(at, radius, radius);
    // Every item whose shape meets the eraser circle, children included. The list is taken once,
    // before anything is removed.
    const QList<QGraphicsItem *> hit = page->items(eraser, Qt::IntersectsItemShape);
    auto openStep = [this] {
        // One drag, one step, and only once something was erased.
        if (!m_stepOpen)
            m_history->beginMacro(trCommand(QT_TRANSLATE_NOOP("DemoDrawingTools", "Erase")));
        m_stepOpen = true;
    };
    for (QGraphicsItem *item : hit) {
        // Only top-level ink is erased; ink that is the child of another item is skipped.
        if (!isInk(item) || item->parentItem())
            continue;
        auto *stroke = dynamic_cast<DemoStrokeItem *>(item);
        // Whole-stroke mode removes whatever it touches. Stamps are removed whole in either mode.
        if (m_mode == WholeStrokes || !stroke) {
            openStep();
            m_history->push(new DemoRemoveItemsCommand(page, {item}, trCommand(QT_TRANSLATE_NOOP("DemoDrawingTools", "Erase"))));
            continue;
        }
        // The parts of the line outside the eraser live on as strokes of their own.
        const qreal scale = qMax(stroke->scale(), 0.01);
        const QPointF centre = stroke->mapFromScene(at);
        const qreal reach = radius / scale + stroke->drawnWidth() / 2;
        QList<QPolygonF> runs{QPolygonF()};
        bool cut = false;
        // Points within reach are dropped and close the current run; the rest extend it. Example:
        // if points 3 to 5 of 0 to 8 are inside, the runs are 0 to 2 and 6 to 8. The spacing is a
        // third of reach, but never finer than 2.
        for (const QPointF &p : densified(stroke->points(), qMax<qreal>(2, reach / 3))) {
            if (QLineF(p, centre).length() <= reach) {
                cut = true;
                if (!runs.last().isEmpty())
                    runs.append(QPolygonF());
            } else {
                runs.last().append(p);
            }
        }
        // The circle met the item's shape but reached no point, so the stroke stays whole.
        if (!cut)
            continue;
        QList<QGraphicsItem *> pieces;
        for (const QPolygonF &run : qAsConst(runs)) {
            // A run of one point cannot make a line and is dropped.
            if (run.size() < 2)
                continue;
            auto *piece = new DemoStrokeItem();
            // The piece takes every property the stroke writes to JSON; only its points are then
            // replaced.
            piece->applyJson(stroke->toJson());
            piece->setPoints(run);
            pieces.append(piece);
        }
        openStep();
        // Remove, then add, inside the drag's macro, so undoing the drag brings the original
        // stroke back. When every point was cut, nothing is added.
        m_history->push(new DemoRemoveItemsCommand(page, {stroke}, trCommand(QT_TRANSLATE_NOOP("DemoDrawingTools", "Erase"))));
        if (!pieces.isEmpty())
            m_history->push(new DemoAddItemsCommand(page, pieces, trCommand(QT_TRANSLATE_NOOP("DemoDrawingTools", "Erase"))));
    }
}

// One tool is made per command except Select, which has none. Every command is registered, and
// running it calls choose with its id.
DemoDrawingTools::DemoDrawingTools(DemoCanvas *canvas, DemoCommandRegistry *registry, QUndoStack *history, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
{
    const struct
    {
        const char *id;
        const char *label;
    } commands[] = {
        {"ID_ITEM_STROKE_SELECT", QT_TRANSLATE_NOOP("DemoCommand", "Select")},
        {"ID_ITEM_STROKE_SMOOTH", QT_TRANSLATE_NOOP("DemoCommand", "Smooth pen")},
        {"ID_ITEM_STROKE_CHALK", QT_TRANSLATE_NOOP("DemoCommand", "Chalk")},
        {"ID_ITEM_GEOMETRY_FREEHAND", QT_TRANSLATE_NOOP("DemoCommand", "Freehand shape")},
        {"ID_ITEM_STROKE_FLUORESCENT", QT_TRANSLATE_NOOP("DemoCommand", "Highlighter")},
        {"ID_ITEM_STROKE_BRUSH", QT_TRANSLATE_NOOP("DemoCommand", "Brush")},
        {"ID_ITEM_STROKE_TEXTURE", QT_TRANSLATE_NOOP("DemoCommand", "Texture pen")},
        {"ID_ITEM_STROKE_PAI", QT_TRANSLATE_NOOP("DemoCommand", "Fountain pen")},
        {"ID_ITEM_STROKE_STAMP", QT_TRANSLATE_NOOP("DemoCommand", "Stamp")},
        {"ID_ITEM_DELETE_PIXEL", QT_TRANSLATE_NOOP("DemoCommand", "Area eraser")},
        {"ID_ITEM_DELETE_STROKES", QT_TRANSLATE_NOOP("DemoCommand", "Stroke eraser")},
    };
    for (const auto &command : commands) {
        const QString id = QString::fromLatin1(command.id);
        if (id == stampId)
            m_tools.insert(id, new DemoStampTool(history));
        else if (id == pixelEraserId)
            m_tools.insert(id, new DemoEraserTool(DemoEraserTool::Area, history));
        else if (id == strokeEraserId)
            m_tools.insert(id, new DemoEraserTool(DemoEraserTool::WholeStrokes, history));
        else if (id != selectId)
            m_tools.insert(id, new DemoStrokeTool(id, history));
        // The label is passed as marked for the DemoCommand context, not yet translated.
        registry->add(id, command.label, [this, id](const QJsonObject &) { choose(id); });
    }
    // A module switch made elsewhere can take the drawing tool off the canvas.
    connect(canvas->controllers(), &DemoControllerManager::moduleSwitched, this, &DemoDrawingTools::moduleSwitched);
}

DemoDrawingTools::~DemoDrawingTools()
{
    // The canvas may outlive this object. A tool of ours still installed there is removed first,
    // so the canvas does not keep a deleted tool.
    if (m_canvas && m_tools.values().contains(m_canvas->tool()))
        m_canvas->setTool(nullptr);
    qDeleteAll(m_tools);
}

// Every id that has a tool, in menu order; Select is not among them.
QStringList DemoDrawingTools::toolIds()
{
    return {QStringLiteral("ID_ITEM_STROKE_SMOOTH"), QStringLiteral("ID_ITEM_STROKE_CHALK"),
            QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"), QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"),
            QStringLiteral("ID_ITEM_STROKE_BRUSH"), QStringLiteral("ID_ITEM_STROKE_TEXTURE"),
            QStringLiteral("ID_ITEM_STROKE_PAI"), stampId, pixelEraserId, strokeEraserId};
}

void DemoDrawingTools::choose(const QString &id)
{
    DemoControllerManager *controllers = m_canvas->controllers();
    // An id without a tool, whether the select id or an unknown one, falls back to Select.
    DemoCanvasTool *tool = m_tools.value(id, nullptr);
    m_current = tool ? id : selectId;
    if (!tool) {
        // Selecting: roaming ends too, and the canvas selects and moves.
        controllers->setRoaming(false);
        m_canvas->setTool(nullptr);
        return;
    }
    m_canvas->setTool(tool);
    const bool eraser = id == pixelEraserId || id == strokeEraserId;
    // The two erasers share one module and all pens and the stamp share another; the tool id goes
    // along with the module.
    controllers->setToolModule(eraser ? QStringLiteral("ID_MODULE_ERASER") : QStringLiteral("ID_MODULE_DRAW"), id);
}

QString DemoDrawingTools::current() const
{
    return m_current;
}

void DemoDrawingTools::moduleSwitched(ILmModule *module)
{
    // Another module (roaming, selecting) took over from the tool.
    const QString id = module ? module->getModuleId() : QString();
    // The new module names one of our tools, so the tool stays in force.
    if (m_tools.contains(id))
        return;
    // Any other module, or none, makes Select current and removes our tool if it is installed. A
    // tool that is not ours is left in place.
    m_current = selectId;
    if (m_tools.values().contains(m_canvas->tool()))
        m_canvas->setTool(nullptr);
}
