#pragma once

#include "gallerycamera.h"

#include <QJsonObject>
#include <QObject>
#include <functional>
#include <memory>

class DemoClassroomTools;
class DemoShapeTool;
class DemoWindow;
class LmShapeSelectWidget;
class LmprepareUniversalToolWidget;
class QAction;
class QMenu;
class QWidget;

// The demo's shape and classroom-tool service: the module's two pickers,
// the commands they run, the shapes they draw and the tools they open on
// the canvas, and a menu to open them from.
class DemoPickers : public QObject
{
    Q_OBJECT
public:
    explicit DemoPickers(DemoWindow *window);
    ~DemoPickers() override;

    LmShapeSelectWidget *shapePicker() const;
    LmprepareUniversalToolWidget *toolPicker() const;
    DemoClassroomTools *classroomTools() const;
    DemoShapeTool *shapeTool() const;
    // The per-shape line styles the shape picker keeps for the host.
    QJsonObject shapeProperties() const;

    // Opens a picker against the place a position record names ("x", "y",
    // "width", "height", "position"), or at the canvas's top left without one.
    void openShapePicker(const QJsonObject &record = QJsonObject());
    void openToolPicker(const QJsonObject &record = QJsonObject());
    // The line colour or width of the selected shapes, and of every shape of
    // their kinds drawn next; one step of the edit history.
    void setLineColor(const QColor &color);
    void setLineWidth(qreal width);
    // Where the Tools button is, as a position record, for a Tools command
    // that comes without one.
    void setToolsButtonRecord(std::function<QJsonObject()> record);

    // The gallery's views of the two pickers and of shapes and tools on a page.
    static GallerySteps gallerySteps(DemoWindow *window, const GalleryCamera &camera);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerCommands();
    void buildMenu();
    void retranslate();
    // A record for a pop-up opened from the menu rather than a button.
    QJsonObject placement(const QJsonObject &record, const QWidget *popup) const;
    QJsonObject canvasRecord(const QWidget *popup) const;
    template<typename Change>
    void restyleSelection(Change change);

    DemoWindow *m_window;
    LmShapeSelectWidget *m_shapePicker;
    LmprepareUniversalToolWidget *m_toolPicker;
    DemoClassroomTools *m_tools;
    std::unique_ptr<DemoShapeTool> m_shapeTool;
    QJsonObject m_properties;
    std::function<QJsonObject()> m_toolsButtonRecord;
    QMenu *m_menu = nullptr;
    QAction *m_shapesAction = nullptr;
    QAction *m_toolsAction = nullptr;
    QAction *m_colorAction = nullptr;
    QMenu *m_widthMenu = nullptr;
};
