/*
 * Connects the module's shape picker and tool picker to the demo window. The constructor registers
 * item kinds and shares the window's edit history with shapes, classroom tools and the shape tool.
 * It also registers the commands the pickers send and adds a menu. Commands and menu actions both
 * lead to openShapePicker() and openToolPicker(), which place the pop-up through placement().
 * Styles the shape picker reports are kept in m_properties, which the shape tool reads whenever it
 * needs a style. Line colour and width go through restyleSelection().
 */
#include "demopickers.h"

#include "democanvas.h"
#include "democlassroomtools.h"
#include "democommandregistry.h"
#include "demoitemcommands.h"
#include "demopopups.h"
#include "demoshapeitem.h"
#include "demoshapetool.h"
#include "demoslidecommands.h"
#include "demowindow.h"
#include "lmprepareuniversaltoolwidget.h"
#include "lmshapeselectwidget.h"
#include "lmwidgethelper.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QUndoStack>

DemoPickers::DemoPickers(DemoWindow *window)
    : QObject(window)
    , m_window(window)
    , m_shapePicker(new LmShapeSelectWidget(window))
    , m_toolPicker(new LmprepareUniversalToolWidget(window))
{
    // Item kinds are registered before any tool here can make items from descriptions.
    registerDemoItemKinds();
    QUndoStack *history = m_window->slideCommands()->history();
    DemoShapeItem::setHistory(history);
    m_tools = new DemoClassroomTools(m_window->canvas(), history, this);
    // The lambda reads m_properties each time it is called, so a style chosen later in the picker
    // applies to the next shape drawn.
    m_shapeTool.reset(new DemoShapeTool(history, [this](const QString &shape) {
        return DemoShapeStyle::of(m_properties, shape);
    }));

    // The demo's own clock program lies beside it; recorded where the
    // module looks, so the tool picker offers the clock timer.
    DemoClassroomTools::registerClockProgram(
        QCoreApplication::applicationDirPath(),
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("system")));

    registerCommands();
    // Both pickers send their commands through the window's command registry, where
    // registerCommands() has just added this object's handlers.
    m_shapePicker->setILmActionsManager(m_window->commands());
    m_shapePicker->initWindows({});
    connect(m_shapePicker, &LmShapeSelectWidget::jsonShapeSIG, this,
            [this](const QJsonObject &properties) { m_properties = properties; });

    m_toolPicker->setILmActionsManager(m_window->commands());
    const double scale = LmWidgetHelper::scaleFactor();
    // Four tiles across, two rows, on the frame with its shadow.
    m_toolPicker->resize(LmWidgetHelper::scaled(scale, 380), LmWidgetHelper::scaled(scale, 232));
    m_toolPicker->initWindows({});

    // Status messages from the classroom tools are passed on through the slide commands' status
    // signal.
    connect(m_tools, &DemoClassroomTools::status, m_window->slideCommands(), &DemoSlideCommands::status);
    buildMenu();
    // Lets eventFilter see the window's LanguageChange events and rename the menu.
    m_window->installEventFilter(this);
}

DemoPickers::~DemoPickers()
{
    // The canvas holds the shape tool as a plain pointer, so it is taken off the canvas here
    // before m_shapeTool destroys the tool.
    if (m_window->canvas()->tool() == m_shapeTool.get())
        m_window->canvas()->setTool(nullptr);
}

LmShapeSelectWidget *DemoPickers::shapePicker() const { return m_shapePicker; }
LmprepareUniversalToolWidget *DemoPickers::toolPicker() const { return m_toolPicker; }
DemoClassroomTools *DemoPickers::classroomTools() const { return m_tools; }
DemoShapeTool *DemoPickers::shapeTool() const { return m_shapeTool.get(); }
QJsonObject DemoPickers::shapeProperties() const { return m_properties; }

void DemoPickers::registerCommands()
{
    DemoCommandRegistry *commands = m_window->commands();
    // The record these handlers receive is a position record that placement() reads to decide
    // where the pop-up goes.
    commands->add(QStringLiteral("IDR_MENU_SHAPE"), QT_TRANSLATE_NOOP("DemoCommand", "Shapes"),
                  [this](const QJsonObject &record) { openShapePicker(record); });
    commands->add(QStringLiteral("ID_MODULE_BASICGRAPH"), QT_TRANSLATE_NOOP("DemoCommand", "Draw a shape"),
                  [this](const QJsonObject &params) {
                      // The shape id comes from "type"; making the shape tool the canvas's tool is
                      // what lets the next drag draw that shape.
                      m_shapeTool->setShape(params.value(QStringLiteral("type")).toString());
                      m_window->canvas()->setTool(m_shapeTool.get());
                  });
    commands->add(QStringLiteral("ID_MENU_SHAPE"), QT_TRANSLATE_NOOP("DemoCommand", "Shape chosen"),
                  [this](const QJsonObject &params) {
                      Q_EMIT m_window->slideCommands()->status(
                          tr("Drag on the page to draw: %1").arg(params.value(QStringLiteral("shapetype")).toString()));
                  });
    commands->add(QStringLiteral("ID_TOOLS"), QT_TRANSLATE_NOOP("DemoCommand", "Classroom tools"),
                  [this](const QJsonObject &record) {
                      // A Tools command that comes without a record asks the callback from
                      // setToolsButtonRecord() for the button's position, when one was set.
                      openToolPicker(record.isEmpty() && m_toolsButtonRecord ? m_toolsButtonRecord() : record);
                  });
    commands->add(QStringLiteral("ID_LM_SHOW_GENERAL_TOOL"), QT_TRANSLATE_NOOP("DemoCommand", "Open a classroom tool"),
                  [this](const QJsonObject &params) { m_tools->open(params.value(QStringLiteral("Tool")).toString()); });
}

QJsonObject DemoPickers::canvasRecord(const QWidget *popup) const
{
    const QWidget *canvas = m_window->canvas();
    // Global coordinates, because pop-ups are placed on the screen. Example: with the canvas
    // corner at (100, 50) and a pop-up 380 wide, the record gives x 480, y 50, width 40 and height
    // 0, opening below.
    const QPoint corner = canvas->mapToGlobal(QPoint(0, 0));
    // As if a button of 40 × 40 stood at the canvas's top left corner.
    return {{QStringLiteral("x"), corner.x() + popup->width()},
            {QStringLiteral("y"), corner.y()},
            {QStringLiteral("width"), 40},
            {QStringLiteral("height"), 0},
            {QStringLiteral("position"), QStringLiteral("bottom")}};
}

QJsonObject DemoPickers::placement(const QJsonObject &record, const QWidget *popup) const
{
    // From the toolbar: under its button. From a menu: at the canvas.
    if (record.contains(QStringLiteral("btn_x")))
        return DemoPopups::underToolbarButton(record, popup);
    // A record that has its own "x" is used as given.
    return record.contains(QStringLiteral("x")) ? record : canvasRecord(popup);
}

void DemoPickers::openShapePicker(const QJsonObject &record)
{
    // When closesInstead() returns true for this pop-up, nothing is opened.
    if (m_window->popups()->closesInstead(QStringLiteral("shapes"), m_shapePicker))
        return;
    // The picker is loaded with the styles kept in m_properties before it is shown.
    m_shapePicker->setJsonObj(m_properties);
    m_shapePicker->showShapeBox({});
    m_window->popups()->open(QStringLiteral("shapes"), m_shapePicker, placement(record, m_shapePicker));
}

void DemoPickers::setToolsButtonRecord(std::function<QJsonObject()> record)
{
    m_toolsButtonRecord = std::move(record);
}

void DemoPickers::openToolPicker(const QJsonObject &record)
{
    if (m_window->popups()->closesInstead(QStringLiteral("tools"), m_toolPicker))
        return;
    // The tool picker's view is reset before each opening.
    m_toolPicker->reserUI();
    m_window->popups()->open(QStringLiteral("tools"), m_toolPicker, placement(record, m_toolPicker));
}

template<typename Change>
void DemoPickers::restyleSelection(Change change)
{
    QGraphicsScene *page = m_window->canvas()->scene();
    QList<DemoShapeItem *> shapes;
    // A canvas without a scene gives an empty list; selected items that are not DemoShapeItem are
    // left alone.
    for (QGraphicsItem *item : page ? page->selectedItems() : QList<QGraphicsItem *>()) {
        if (auto *shape = dynamic_cast<DemoShapeItem *>(item))
            shapes << shape;
    }
    // Without a selection the change is for the shape about to be drawn.
    if (shapes.isEmpty() && !m_shapeTool->shapeId().isEmpty()) {
        // The style is built from m_properties, and the result goes to the picker through
        // setShape() rather than into m_properties directly.
        DemoShapeStyle style = DemoShapeStyle::of(m_properties, m_shapeTool->shapeId());
        change(style);
        m_shapePicker->setShape(m_shapeTool->shapeId(), style.toJson());
        return;
    }
    QUndoStack *history = m_window->slideCommands()->history();
    // The macro makes all the selected shapes one undo step; each command holds the shape's
    // description from before and after the change.
    history->beginMacro(tr("Change line"));
    for (DemoShapeItem *shape : shapes) {
        const QJsonObject before = shape->toJson();
        DemoShapeStyle style = shape->style();
        change(style);
        shape->setStyle(style);
        history->push(new DemoEditItemCommand(shape, before, shape->toJson(), tr("Change line")));
        // Arc shapes are restyled like the rest, but their style is not passed to the picker.
        if (shape->shapeId() != DemoShapeItem::arcShape)
            m_shapePicker->setShape(shape->shapeId(), style.toJson());
    }
    history->endMacro();
}

void DemoPickers::setLineColor(const QColor &color)
{
    // QColorDialog::getColor returns an invalid colour when cancelled, so a cancelled dialog
    // changes nothing.
    if (color.isValid())
        restyleSelection([color](DemoShapeStyle &style) { style.lineColor = color; });
}

void DemoPickers::setLineWidth(qreal width)
{
    restyleSelection([width](DemoShapeStyle &style) { style.lineWidth = width; });
}

void DemoPickers::buildMenu()
{
    // Titles and texts start empty and are set only in retranslate(), which a language change
    // calls again.
    m_menu = m_window->menuBar()->addMenu(QString());
    m_shapesAction = m_menu->addAction(QString());
    connect(m_shapesAction, &QAction::triggered, this, [this] { openShapePicker(); });
    m_toolsAction = m_menu->addAction(QString());
    connect(m_toolsAction, &QAction::triggered, this, [this] { openToolPicker(); });
    m_menu->addSeparator();
    m_colorAction = m_menu->addAction(QString());
    connect(m_colorAction, &QAction::triggered, this, [this] {
        // The dialog opens on the default line colour, not on the colour of the selection.
        const QColor color = QColorDialog::getColor(DemoShapeStyle::defaults().lineColor, m_window);
        setLineColor(color);
    });
    m_widthMenu = m_menu->addMenu(QString());
    // Four fixed widths are offered, each one a single call to setLineWidth().
    for (const int width : {1, 3, 6, 10}) {
        QAction *action = m_widthMenu->addAction(QString::number(width));
        connect(action, &QAction::triggered, this, [this, width] { setLineWidth(width); });
    }
    retranslate();
}

void DemoPickers::retranslate()
{
    m_menu->setTitle(tr("&Shapes and tools"));
    m_shapesAction->setText(tr("Shapes…"));
    m_toolsAction->setText(tr("Classroom tools…"));
    m_colorAction->setText(tr("Line colour…"));
    m_widthMenu->setTitle(tr("Line width"));
}

bool DemoPickers::eventFilter(QObject *watched, QEvent *event)
{
    // Every event is still passed on to the base class, whose result is returned.
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
