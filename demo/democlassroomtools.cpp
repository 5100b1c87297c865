/*
 * Provides the classroom tools the picker opens, and the undoable steps some of them leave behind.
 * The ruler, set squares, protractor and curtain are scene items placed straight over the page.
 * They handle their own presses and are removed through a deferred delete, never through the undo
 * history. The compass and capture tools are canvas tools: once DemoClassroomTools::open hands one
 * to setTool, the canvas feeds it mouse events. A finished compass arc, or a capture the user
 * agrees to insert, is pushed onto the shared QUndoStack as an add-items command. The clock entry
 * only starts an external program, and registerClockProgram writes where that program lives into
 * system-scope settings.
 */
#include "democlassroomtools.h"

#include "democanvas.h"
#include "demoitemcommands.h"
#include "demobasicitems.h"
#include "demoshapeitem.h"
#include "lmclockprogram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QtMath>

namespace {

// Radius of the turning knob in item units; the press test in mousePressEvent allows 2 more, so a
// press within 12 units of the knob's centre starts a turn.
constexpr qreal knobRadius = 10;
// Spacing of the marks in drawScale: the ruler's 600-unit edge gives 150 marks, numbered every
// ten, so centimetres 1 to 14 are written.
constexpr qreal millimetre = 4; // page units per millimetre of the drawn scales

// The round cross that the instrument and curtain press handlers test against closeBox(); the
// cross is inset 5 units on each side of the box.
void drawCloseBox(QPainter *painter, const QRectF &box)
{
    painter->setPen(QPen(QColor(90, 90, 90), 1.5));
    painter->setBrush(QColor(255, 255, 255, 220));
    painter->drawEllipse(box);
    const QRectF cross = box.adjusted(5, 5, -5, -5);
    painter->drawLine(cross.topLeft(), cross.bottomRight());
    painter->drawLine(cross.topRight(), cross.bottomLeft());
}

// Millimetre marks along the line from `from` towards `to`, on the side
// `inward` points to; centimetres longer and numbered.
void drawScale(QPainter *painter, QPointF from, QPointF to, QPointF inward, bool numbers)
{
    // The mark count truncates, so the scale stops at the last whole mark: a 300-unit edge gives
    // 75 marks, a 302-unit edge still 75.
    const QLineF edge(from, to);
    const int marks = int(edge.length() / millimetre);
    const QPointF along = (to - from) / edge.length();
    for (int i = 0; i <= marks; ++i) {
        const QPointF base = from + along * (i * millimetre);
        // Every tenth mark is 14 units long, every fifth 10, the rest 6.
        const qreal length = i % 10 == 0 ? 14 : i % 5 == 0 ? 10 : 6;
        painter->drawLine(base, base + inward * length);
        // The first and last marks get no number, so the 0 and the end are never labelled; i / 10
        // is the centimetre, so mark 30 reads 3.
        if (numbers && i % 10 == 0 && i > 0 && i < marks) {
            const QPointF label = base + inward * 24;
            painter->drawText(QRectF(label.x() - 12, label.y() - 8, 24, 16), Qt::AlignCenter, QString::number(i / 10));
        }
    }
}

// Takes `item` off its page once the event that asked for it is over: an
// item must not go while the scene is still delivering to it.
void putAway(QGraphicsItem *item)
{
    // The scene is read before anything else and used as the timer's context, so if the page is
    // destroyed first the queued removal is dropped.
    QGraphicsScene *page = item->scene();
    // Hiding at once makes the item vanish now and keeps further clicks off it until the queued
    // delete runs.
    item->hide();
    QTimer::singleShot(0, page, [page, item] {
        page->removeItem(item);
        delete item;
    });
}

// Instruments and the curtain lie over the page on the screen only: page
// pictures (thumbnails, exports, captures of the lesson) are drawn without a
// view, or in the navigator's thumbnail views, and leave them out.
bool onScreenView(const QWidget *widget)
{
    // The widget given to paint is the view's viewport, so its parent is the view itself; painting
    // with no widget, as into an image, gives false.
    const QWidget *view = widget ? widget->parentWidget() : nullptr;
    return view && !view->inherits("LmThumbnailCanvas");
}

} // namespace

// ---- instruments -------------------------------------------------------

DemoInstrumentItem::DemoInstrumentItem(Kind kind)
    : m_kind(kind)
{
    // Z values stack the overlays: instruments at 10000, the curtain above them at 20000, the
    // capture band at 30000.
    setFlags(ItemIsMovable | ItemIsSelectable);
    setZValue(10000);
    // Turning pivots on the centre of the bounding rectangle; this is set once because an item's
    // kind, and so its outline, never changes.
    setTransformOriginPoint(boundingRect().center());
}

DemoInstrumentItem::Kind DemoInstrumentItem::instrument() const { return m_kind; }

// The outline in item coordinates, used for both hit testing (shape) and painting. The ruler is
// 620 by 70; the set squares are right triangles with legs 320 and 320, or 320 and 320·√3 ≈ 554;
// the protractor is a half disc of radius 220 centred on (220, 220).
QPainterPath DemoInstrumentItem::body() const
{
    QPainterPath path;
    switch (m_kind) {
    case Ruler:
        path.addRoundedRect(QRectF(0, 0, 620, 70), 4, 4);
        break;
    case SetSquare45:
        path.addPolygon(QPolygonF({QPointF(0, 0), QPointF(0, 320), QPointF(320, 320)}));
        path.closeSubpath();
        break;
    case SetSquare3060:
        path.addPolygon(QPolygonF({QPointF(0, 0), QPointF(0, 320), QPointF(320 * qSqrt(3.0), 320)}));
        path.closeSubpath();
        break;
    case Protractor:
        // The path starts at the arc's 0° point (440, 220) and runs counter-clockwise over the top
        // to (0, 220); closeSubpath then draws the straight diameter.
        path.moveTo(440, 220);
        path.arcTo(QRectF(0, 0, 440, 440), 0, 180);
        path.closeSubpath();
        break;
    }
    return path;
}

QPointF DemoInstrumentItem::knob() const
{
    switch (m_kind) {
    case Ruler:
        return QPointF(600, 52);
    case SetSquare45:
    case SetSquare3060:
        return QPointF(40, 290);
    case Protractor:
        return QPointF(220, 200);
    }
    return QPointF();
}

QRectF DemoInstrumentItem::closeBox() const
{
    switch (m_kind) {
    case Ruler:
        return QRectF(6, 44, 20, 20);
    case SetSquare45:
    case SetSquare3060:
        return QRectF(12, 160, 20, 20);
    case Protractor:
        return QRectF(210, 150, 20, 20);
    }
    return QRectF();
}

QRectF DemoInstrumentItem::boundingRect() const
{
    // The 2-unit margin holds the half of the 1.5-wide outline pen that falls outside the path.
    return body().boundingRect().adjusted(-2, -2, 2, 2);
}

QPainterPath DemoInstrumentItem::shape() const
{
    return body();
}

void DemoInstrumentItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    if (!onScreenView(widget))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(40, 90, 140), 1.5));
    painter->setBrush(QColor(200, 228, 250, 170));
    painter->drawPath(body());
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(QPen(QColor(30, 50, 80), 1));
    switch (m_kind) {
    case Ruler:
        // Marks along the top edge from x 10 to 610, hanging downward into the ruler.
        drawScale(painter, QPointF(10, 0), QPointF(610, 0), QPointF(0, 1), true);
        break;
    case SetSquare45:
    case SetSquare3060: {
        // The vertical leg's marks point right into the triangle; the base's marks below point up
        // and stop 40 units short of the acute corner.
        drawScale(painter, QPointF(0, 10), QPointF(0, 310), QPointF(1, 0), true);
        const qreal base = m_kind == SetSquare45 ? 320 : 320 * qSqrt(3.0);
        drawScale(painter, QPointF(10, 320), QPointF(base - 40, 320), QPointF(0, -1), true);
        painter->drawText(QRectF(36, 200, 80, 20), m_kind == SetSquare45 ? QStringLiteral("45°")
                                                                          : QStringLiteral("30° / 60°"));
        break;
    }
    case Protractor: {
        const QPointF centre(220, 220);
        // One mark per degree. y is negated because scene y grows downward, so 90° lands on the
        // rim at (220, 0), straight above the centre.
        for (int degree = 0; degree <= 180; ++degree) {
            const qreal angle = qDegreesToRadians(qreal(degree));
            const QPointF rim = centre + QPointF(qCos(angle), -qSin(angle)) * 220;
            const qreal length = degree % 10 == 0 ? 18 : degree % 5 == 0 ? 12 : 7;
            painter->drawLine(rim, centre + QPointF(qCos(angle), -qSin(angle)) * (220 - length));
            if (degree % 10 == 0) {
                // Labels sit at radius 188, just inside the longest 18-unit marks, which end at
                // radius 202.
                const QPointF label = centre + QPointF(qCos(angle), -qSin(angle)) * 188;
                painter->drawText(QRectF(label.x() - 14, label.y() - 8, 28, 16), Qt::AlignCenter,
                                  QString::number(degree));
            }
        }
        // The centre mark has only an upward arm because the body ends at the diameter.
        painter->drawLine(QPointF(centre.x() - 8, centre.y()), QPointF(centre.x() + 8, centre.y()));
        painter->drawLine(QPointF(centre.x(), centre.y() - 8), centre);
        break;
    }
    }
    painter->setPen(QPen(QColor(40, 90, 140), 1.5));
    painter->setBrush(QColor(122, 212, 177));
    // The knob and the close box are painted last so they lie over the scales.
    painter->drawEllipse(knob(), knobRadius, knobRadius);
    drawCloseBox(painter, closeBox());
}

void DemoInstrumentItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The close box is tested first, so a press on it removes the instrument even where it
    // overlaps the body; accepting keeps the press from reaching anything below.
    if (closeBox().contains(event->pos())) {
        event->accept();
        putAway(this);
        return;
    }
    // Set on every press, so a turn never carries over from an earlier drag.
    m_turning = QLineF(event->pos(), knob()).length() <= knobRadius + 2;
    if (m_turning) {
        event->accept();
        return;
    }
    // Any other press goes to the base class, which selects the item and, as it is movable, drags
    // it.
    QGraphicsItem::mousePressEvent(event);
}

void DemoInstrumentItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_turning) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // The knob follows the pointer round the instrument's centre.
    const QPointF centre = mapToScene(transformOriginPoint());
    const qreal knobAngle = QLineF(transformOriginPoint(), knob()).angle();
    const qreal pointerAngle = QLineF(centre, event->scenePos()).angle();
    // QLineF::angle counts counter-clockwise while setRotation turns clockwise, so this puts the
    // knob on the ray from the centre to the pointer. Example: with the knob at 0° and the pointer
    // straight above (90°), the rotation is -90 and the knob turns up to meet it.
    setRotation(knobAngle - pointerAngle);
}

void DemoInstrumentItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Ends any turn; the base class ends a move drag.
    m_turning = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

// ---- curtain -----------------------------------------------------------

DemoCurtainItem::DemoCurtainItem(const QRectF &page)
    : m_page(page)
    , m_covered(page.height())
{
    // Above the instruments, so the shade hides them too.
    setZValue(20000);
}

qreal DemoCurtainItem::coveredHeight() const { return m_covered; }

QRectF DemoCurtainItem::pullBar() const
{
    // The pull bar is the bottom 28 units of the covered part, so it rides on the shade's lower
    // edge.
    return QRectF(m_page.left(), m_page.top() + m_covered - 28, m_page.width(), 28);
}

QRectF DemoCurtainItem::closeBox() const
{
    // The cross sits at the right end of the pull bar, 2 units above the shade's edge.
    return QRectF(m_page.right() - 34, m_page.top() + m_covered - 26, 24, 24);
}

QRectF DemoCurtainItem::boundingRect() const
{
    // Always the whole page, whatever part is covered.
    return m_page;
}

void DemoCurtainItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    if (!onScreenView(widget))
        return;
    // Only the covered part is painted; the page shows below it.
    const QRectF shade(m_page.topLeft(), QSizeF(m_page.width(), m_covered));
    QLinearGradient cloth(shade.topLeft(), shade.topRight());
    // Thirteen stops alternate between two blues, giving the cloth its vertical folds.
    for (int fold = 0; fold <= 12; ++fold)
        cloth.setColorAt(fold / 12.0, fold % 2 ? QColor(64, 92, 128) : QColor(52, 76, 108));
    painter->fillRect(shade, cloth);
    painter->fillRect(pullBar(), QColor(214, 180, 90));
    painter->setPen(QColor(60, 45, 20));
    painter->drawText(pullBar(), Qt::AlignCenter, QStringLiteral("⇡"));
    drawCloseBox(painter, closeBox());
}

void DemoCurtainItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (closeBox().contains(event->pos())) {
        event->accept();
        putAway(this);
        return;
    }
    // The shade itself takes every click, so nothing under it is touched.
    m_pulling = pullBar().contains(event->pos());
    event->accept();
}

void DemoCurtainItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pulling)
        return;
    prepareGeometryChange();
    // The +14 keeps the pointer in the middle of the 28-unit bar. The result is bounded between
    // 28, which keeps the bar on the page, and the full page height. Example: page top 0 and
    // pointer at y 300 give a covered height of 314.
    m_covered = qBound<qreal>(28, event->pos().y() - m_page.top() + 14, m_page.height());
    update();
}

// ---- compass -----------------------------------------------------------

DemoCompassTool::DemoCompassTool(QUndoStack *history)
    : m_history(history)
{
}

bool DemoCompassTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    // Only a left press with a page starts a circle; anything else is left to the canvas.
    if (event->button() != Qt::LeftButton || !canvas->scene())
        return false;
    // The centre stays where the button went down, in scene coordinates.
    m_centre = canvas->mapToScene(event->pos());
    m_sweep = 0;
    m_started = false;
    // A preview with an empty rectangle, added straight to the scene and not to the history; it
    // gets its size on the first move that starts the circle.
    m_preview = new DemoShapeItem(DemoShapeItem::arcShape, QRectF(), DemoShapeStyle::defaults());
    canvas->scene()->addItem(m_preview);
    return true;
}

void DemoCompassTool::follow(const QPointF &at)
{
    const QLineF leg(m_centre, at);
    const qreal radius = leg.length();
    // The pointer must first move 4 units from the centre; that first position fixes the starting
    // angle, so jitter at the centre cannot set the direction.
    if (!m_started) {
        if (radius < 4)
            return;
        m_started = true;
        m_lastAngle = leg.angle();
    }
    // Add up the turn since the last move, the short way round.
    qreal step = leg.angle() - m_lastAngle;
    // Unwraps the jump across 0°/360°: going from 350° to 10° gives 10 - 350 = -340, corrected to
    // +20.
    if (step > 180)
        step -= 360;
    if (step < -180)
        step += 360;
    // The sweep is kept within one full turn either way.
    m_sweep = qBound<qreal>(-360, m_sweep + step, 360);
    m_lastAngle = leg.angle();
    // The arc starts where the drag began and ends at the pointer: starting at 0° and dragging
    // round to 90° gives sweep 90 and start 0.
    const qreal start = m_lastAngle - m_sweep;
    m_preview->setShapeRect(QRectF(m_centre.x() - radius, m_centre.y() - radius, 2 * radius, 2 * radius));
    // A sweep under 10° either way draws the whole circle.
    m_preview->setArc(start, qAbs(m_sweep) < 10 ? 360 : m_sweep);
}

bool DemoCompassTool::mouseMove(DemoCanvas *canvas, QMouseEvent *event)
{
    // With no press in progress the move goes to the canvas.
    if (!m_preview)
        return false;
    follow(canvas->mapToScene(event->pos()));
    return true;
}

bool DemoCompassTool::mouseRelease(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_preview)
        return false;
    // The release position counts as a last move.
    follow(canvas->mapToScene(event->pos()));
    DemoShapeItem *arc = m_preview;
    m_preview = nullptr;
    QGraphicsScene *page = arc->scene();
    // Taken off the page so the add command can put it back; undo removes it again.
    page->removeItem(arc);
    // A press released without moving 4 units draws nothing, but the release is still taken.
    if (!m_started) {
        delete arc;
        return true;
    }
    // The arc now belongs to the command on the history.
    m_history->push(new DemoAddItemsCommand(page, {arc}, QCoreApplication::translate("DemoCompassTool", "Draw with the compass")));
    return true;
}

void DemoCompassTool::deactivate(DemoCanvas *canvas)
{
    Q_UNUSED(canvas)
    delete m_preview;
    m_preview = nullptr;
}

// ---- screen capture ------------------------------------------------------

DemoCaptureTool::DemoCaptureTool(Captured captured)
    : m_captured(std::move(captured))
{
}

bool DemoCaptureTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !canvas->scene())
        return false;
    // The start is kept in viewport pixels because the picture is grabbed from the viewport.
    m_start = event->pos();
    // The dashed band is a plain scene item and is never added to the history.
    m_band = canvas->scene()->addRect(QRectF(canvas->mapToScene(m_start), QSizeF()),
                                      QPen(QColor(31, 111, 209), 1, Qt::DashLine), QColor(31, 111, 209, 30));
    m_band->setZValue(30000);
    return true;
}

bool DemoCaptureTool::mouseMove(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_band)
        return false;
    // normalized() keeps the size positive when the drag goes up or left.
    m_band->setRect(QRectF(canvas->mapToScene(m_start), canvas->mapToScene(event->pos())).normalized());
    return true;
}

bool DemoCaptureTool::mouseRelease(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_band)
        return false;
    delete m_band;
    m_band = nullptr;
    // Clipped to the viewport, so a drag that ends outside it grabs only pixels on show.
    const QRect area = QRect(m_start, event->pos()).normalized().intersected(canvas->viewport()->rect());
    // The tool is taken off after a single drag, whether or not anything is captured.
    canvas->setTool(nullptr);
    // A drag under 4 pixels either way counts as a click, and nothing is captured.
    if (area.width() < 4 || area.height() < 4)
        return true;
    // What the teacher sees, without selection marks.
    canvas->scene()->clearSelection();
    // Grabbed after the band is deleted and the selection cleared, so neither shows in the
    // picture.
    const QPixmap picture = canvas->viewport()->grab(area);
    // The area's top-left in scene coordinates; captured() later places the inserted picture from
    // it.
    m_captured(picture, canvas->mapToScene(area.topLeft()));
    return true;
}

void DemoCaptureTool::deactivate(DemoCanvas *canvas)
{
    Q_UNUSED(canvas)
    delete m_band;
    m_band = nullptr;
}

// ---- the tools together ------------------------------------------------

DemoClassroomTools::DemoClassroomTools(DemoCanvas *canvas, QUndoStack *history, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_history(history)
    , m_compass(new DemoCompassTool(history))
    , m_capture(new DemoCaptureTool([this](const QPixmap &picture, const QPointF &where) { captured(picture, where); }))
{
}

DemoClassroomTools::~DemoClassroomTools()
{
    // m_canvas is a QPointer, so it is null once the canvas is gone. The canvas's tool is cleared
    // only when it is one of the two owned here, which are destroyed right after.
    if (m_canvas && (m_canvas->tool() == m_compass.get() || m_canvas->tool() == m_capture.get()))
        m_canvas->setTool(nullptr);
}

bool DemoClassroomTools::open(const QString &tool)
{
    if (!m_canvas || !m_canvas->scene())
        return false;
    QGraphicsScene *page = m_canvas->scene();
    // Each instrument is centred on the middle of the visible part of the page: the viewport's
    // centre in scene coordinates, less the item's own centre.
    auto place = [&](DemoInstrumentItem::Kind kind) {
        auto *instrument = new DemoInstrumentItem(kind);
        const QPointF middle = m_canvas->mapToScene(m_canvas->viewport()->rect().center());
        instrument->setPos(middle - instrument->boundingRect().center());
        page->addItem(instrument);
    };
    // Every request adds a new item, so opening the ruler twice gives two rulers.
    if (tool == QLatin1String("ID_TOOL_RULER")) {
        place(DemoInstrumentItem::Ruler);
    } else if (tool == QLatin1String("ID_TOOL_4545TRIANGLE")) {
        place(DemoInstrumentItem::SetSquare45);
    } else if (tool == QLatin1String("ID_TOOL_3060TRIANGLE")) {
        place(DemoInstrumentItem::SetSquare3060);
    } else if (tool == QLatin1String("ID_TOOL_PROTRACTOR")) {
        place(DemoInstrumentItem::Protractor);
    } else if (tool == QLatin1String("ID_TOOL_COMPASS")) {
        m_canvas->setTool(m_compass.get());
        Q_EMIT status(tr("Press on the centre and drag round it to draw"));
    } else if (tool == QLatin1String("ID_TOOL_SCREENCAPTURER")) {
        m_canvas->setTool(m_capture.get());
        Q_EMIT status(tr("Drag over the part of the page to capture"));
    } else if (tool == QLatin1String("ID_TOOL_CURTAIN")) {
        // The curtain covers the whole scene rectangle and starts fully drawn.
        page->addItem(new DemoCurtainItem(page->sceneRect()));
    } else if (tool == QLatin1String("ID_TOOL_CLOCK_TIMER")) {
        startClock();
    } else {
        // Unknown names change nothing.
        return false;
    }
    return true;
}

QString DemoClassroomTools::captureFolder()
{
    // Falls back to the home folder when the platform has no pictures location.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Quillspan captures"));
}

void DemoClassroomTools::captured(const QPixmap &picture, const QPointF &where)
{
    QDir().mkpath(captureFolder());
    // The name is the current time down to milliseconds, so two captures in the same second get
    // different files.
    const QString file = QDir(captureFolder())
                             .filePath(QStringLiteral("capture-%1.png")
                                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"))));
    if (!picture.save(file)) {
        Q_EMIT status(tr("Could not save the capture to %1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    Q_EMIT status(tr("Capture saved as %1").arg(QDir::toNativeSeparators(file)));
    // The question is not modal: open() returns at once and the answer arrives in finished;
    // WA_DeleteOnClose frees the box afterwards.
    auto *question = new QMessageBox(QMessageBox::Question, tr("Screen capture"),
                                     tr("The capture is saved as %1.").arg(QDir::toNativeSeparators(file))
                                         + QLatin1Char('\n') + tr("Insert it on the page?"),
                                     QMessageBox::Yes | QMessageBox::No, m_canvas);
    question->setObjectName(QStringLiteral("captureQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Guarded, so an answer given after the page is gone inserts nothing.
    QPointer<QGraphicsScene> page = m_canvas->scene();
    connect(question, &QMessageBox::finished, this, [this, page, picture, where](int answer) {
        if (answer != QMessageBox::Yes || !page)
            return;
        auto *item = new DemoPictureItem(picture);
        // The capture lands a little off the place it came from.
        item->setPos(where + QPointF(24, 24));
        // Inserted through the history, so it can be undone.
        m_history->push(new DemoAddItemsCommand(page, {item}, tr("Insert capture")));
    });
    question->open();
}

void DemoClassroomTools::startClock()
{
    const QString program = LmClockProgram::programPath();
    // A missing installation and a failed start give the same message.
    if (!LmClockProgram::isInstalled() || !QProcess::startDetached(program, {})) {
        Q_EMIT status(tr("The clock program could not be started"));
        return;
    }
    Q_EMIT status(tr("Clock program started"));
}

bool DemoClassroomTools::registerClockProgram(const QString &programFolder, const QString &settingsFolder)
{
    // Fails without writing anything when the folder has no program file.
    if (!QFileInfo(QDir(programFolder).filePath(LmClockProgram::programFileName())).isFile())
        return false;
    QDir().mkpath(settingsFolder);
    // Points system-scope native settings at settingsFolder, so the value below is written there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsFolder);
    QSettings store(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Roomly"), QStringLiteral("Kitbox"));
    store.setValue(LmClockProgram::installPathValue(), QDir::toNativeSeparators(programFolder));
    store.sync();
    // True only when the write went through and the clock lookup now finds the program.
    return store.status() == QSettings::NoError && LmClockProgram::isInstalled();
}
