#pragma once

#include "democanvastool.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <memory>

class DemoCanvas;
class DemoShapeItem;
class QGraphicsRectItem;
class QUndoStack;

// A measuring instrument lying on the page: ruler, set squares, protractor.
// It is no part of the lesson (not saved, not undone): the teacher drags it
// about, turns it by the round knob and puts it away with its cross.
class DemoInstrumentItem : public QGraphicsItem
{
public:
    enum Kind { Ruler, SetSquare45, SetSquare3060, Protractor };
    explicit DemoInstrumentItem(Kind kind);
    Kind instrument() const;
    // The knob that turns it and the cross that puts it away, in item
    // coordinates.
    QPointF knob() const;
    QRectF closeBox() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPainterPath body() const;
    Kind m_kind;
    bool m_turning = false;
};

// The shade that covers the page; the teacher drags its bottom edge up to
// uncover the page bit by bit, or puts it away with its cross.
class DemoCurtainItem : public QGraphicsItem
{
public:
    explicit DemoCurtainItem(const QRectF &page);
    // How much of the page, from the top, the shade still covers.
    qreal coveredHeight() const;
    QRectF pullBar() const;
    QRectF closeBox() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF m_page;
    qreal m_covered;
    bool m_pulling = false;
};

// Draws a circle or an arc like a compass: the button goes down on the
// centre, the pointer's distance sets the radius, and the way it goes round
// the centre is the arc drawn; going round less than a little draws the
// whole circle.
class DemoCompassTool : public DemoCanvasTool
{
public:
    explicit DemoCompassTool(QUndoStack *history);
    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;
    void deactivate(DemoCanvas *canvas) override;

private:
    void follow(const QPointF &at);
    QUndoStack *m_history;
    QPointF m_centre;
    qreal m_lastAngle = 0;
    qreal m_sweep = 0;
    bool m_started = false;
    DemoShapeItem *m_preview = nullptr;
};

// Picks a rectangle of the page by dragging; what the canvas shows there is
// saved as a picture and handed on.
class DemoCaptureTool : public DemoCanvasTool
{
public:
    using Captured = std::function<void(const QPixmap &picture, const QPointF &where)>;
    explicit DemoCaptureTool(Captured captured);
    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;
    void deactivate(DemoCanvas *canvas) override;

private:
    Captured m_captured;
    QPoint m_start;
    QGraphicsRectItem *m_band = nullptr;
};

// The classroom tools the tool picker offers, working on the demo canvas.
class DemoClassroomTools : public QObject
{
    Q_OBJECT
public:
    DemoClassroomTools(DemoCanvas *canvas, QUndoStack *history, QObject *parent = nullptr);
    ~DemoClassroomTools() override;

    // Opens the tool the picker names ("ID_TOOL_RULER", ...). False for a
    // name it does not know.
    bool open(const QString &tool);
    // Where captures are saved (created when needed).
    static QString captureFolder();
    // Records `programFolder` as the clock program's installation in the
    // system settings kept under `settingsFolder`, where the module's lookup
    // reads them. False when the folder does not hold the program.
    static bool registerClockProgram(const QString &programFolder, const QString &settingsFolder);

Q_SIGNALS:
    void status(const QString &text);

private:
    void captured(const QPixmap &picture, const QPointF &where);
    void startClock();

    QPointer<DemoCanvas> m_canvas;
    QUndoStack *m_history;
    std::unique_ptr<DemoCompassTool> m_compass;
    std::unique_ptr<DemoCaptureTool> m_capture;
};
