#pragma once

#include "democanvastool.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <memory>

class DemoCanvas;
class DemoCommandRegistry;
class DemoSlide;
class DemoStrokeItem;
class ILmModule;
class QUndoStack;

// The colour and width each drawing tool lays down. Preferences change them
// here; a tool reads them when a stroke begins.
class DemoPenSettings
{
public:
    struct Pen
    {
        QColor colour;
        qreal width;
    };
    static Pen pen(const QString &toolId);
    static void setPen(const QString &toolId, const Pen &pen);
    // Back to the colours and widths the demo starts with.
    static void reset();
};

// A pen: the pointer's way across the page becomes a stroke, one step of
// the edit history once the button is let go.
class DemoStrokeTool : public DemoCanvasTool
{
public:
    DemoStrokeTool(const QString &toolId, QUndoStack *history);
    ~DemoStrokeTool() override;
    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;
    void deactivate(DemoCanvas *canvas) override;

private:
    void finish();

    QString m_toolId;
    QUndoStack *m_history;
    QPointer<DemoSlide> m_page;
    DemoStrokeItem *m_stroke = nullptr;
};

// Presses a star where the page is clicked.
class DemoStampTool : public DemoCanvasTool
{
public:
    explicit DemoStampTool(QUndoStack *history);
    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;

private:
    QUndoStack *m_history;
};

// Erases ink (strokes and stamps) under the pointer: whole strokes, or
// only the part of a stroke the eraser passes over. One drag is one step of
// the edit history.
class DemoEraserTool : public DemoCanvasTool
{
public:
    enum Mode { WholeStrokes, Area };
    DemoEraserTool(Mode mode, QUndoStack *history);
    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;
    void deactivate(DemoCanvas *canvas) override;
    QCursor cursor() const override;
    // The eraser's radius on the page.
    static constexpr qreal radius = 18;

private:
    // Erases along the pointer's way from where it was last.
    void eraseTo(DemoSlide *page, const QPointF &at);
    void eraseAt(DemoSlide *page, const QPointF &at);
    void endStep();

    Mode m_mode;
    QPointF m_last;
    QUndoStack *m_history;
    bool m_erasing = false;
    bool m_stepOpen = false;
};

// The Draw commands and Select: each puts its tool in force on the canvas
// and makes it the canvas's current module, so whatever follows the module
// (the title bar's check, the bottom bar's roaming toggle) follows the tool.
class DemoDrawingTools : public QObject
{
    Q_OBJECT
public:
    DemoDrawingTools(DemoCanvas *canvas, DemoCommandRegistry *registry, QUndoStack *history, QObject *parent = nullptr);
    ~DemoDrawingTools() override;

    static QStringList toolIds();
    // Puts the tool `id` in force; "ID_ITEM_STROKE_SELECT" selects and moves.
    void choose(const QString &id);
    QString current() const;

Q_SIGNALS:
    void status(const QString &text);

private:
    void moduleSwitched(ILmModule *module);

    QPointer<DemoCanvas> m_canvas;
    QHash<QString, DemoCanvasTool *> m_tools;
    QString m_current;
};
