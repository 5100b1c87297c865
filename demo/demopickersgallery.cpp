/*
 * Builds the gallery's screenshot steps for the pickers. Each step is a named closure that opens a
 * picker or draws on the page and then takes a screenshot. The steps run in list order, and one of
 * them depends on that order. The first tool-picker step blanks the clock program's recorded
 * folder for one shot and then puts it back, so the next step finds it again.
 */
#include "demopickers.h"

#include "democanvas.h"
#include "democanvasgestures.h"
#include "democlassroomtools.h"
#include "democommandregistry.h"
#include "demoquickitems.h"
#include "demowindow.h"
#include "lmclockprogram.h"
#include "lmprepareuniversaltoolwidget.h"
#include "lmshapeselectwidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>

namespace {

void recordClockFolder(const QString &folder)
{
    // Writes the folder to system-scope settings under the value name LmClockProgram provides, and
    // syncs at once so the tool picker reads the new value.
    QSettings store(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Roomly"), QStringLiteral("Kitbox"));
    store.setValue(LmClockProgram::installPathValue(), folder);
    store.sync();
}

} // namespace

GallerySteps DemoPickers::gallerySteps(DemoWindow *window, const GalleryCamera &camera)
{
    GallerySteps steps;
    auto addStep = [&steps](const QString &what, std::function<void()> step) { steps.append({what, std::move(step)}); };
    DemoPickers *pickers = window->pickers();
    // Each closure captures the camera by value and the pickers pointer, so it can still run after
    // this function has returned.
    addStep(QStringLiteral("the shape picker on all shapes"), [camera, pickers] {
        pickers->openShapePicker();
        camera.shootScreen(QStringLiteral("shape-picker-all"));
    });
    addStep(QStringLiteral("the shape picker on the special shapes"), [camera, pickers] {
        QQuickWidget *view = pickers->shapePicker()->quickWidget();
        // Chooses the special-shapes category by clicking its entry in the picker's QML category
        // list, then shoots the picker alone and closes it.
        DemoQuickItems::click(view, DemoQuickItems::find(DemoQuickItems::find(view->rootObject(), QStringLiteral("categoryList")),
                                 QStringLiteral("ID_MATH_2D_SHAPE_SPECIAL")));
        camera.shoot(pickers->shapePicker(), QStringLiteral("shape-picker-special"));
        pickers->shapePicker()->windowDestroy();
    });
    addStep(QStringLiteral("the tool picker without the clock program"), [camera, pickers] {
        // The current folder is kept so it can be written back after the shot.
        const QString installed = LmClockProgram::installPath();
        recordClockFolder(QString());
        pickers->openToolPicker();
        camera.shoot(pickers->toolPicker(), QStringLiteral("tool-picker-seven"));
        pickers->toolPicker()->windowDestroy();
        recordClockFolder(installed);
    });
    addStep(QStringLiteral("the tool picker with the clock program"), [camera, pickers] {
        // No folder is set here; this step relies on the previous one having restored it.
        pickers->openToolPicker();
        camera.shoot(pickers->toolPicker(), QStringLiteral("tool-picker-eight"));
        pickers->toolPicker()->windowDestroy();
    });
    addStep(QStringLiteral("shapes, a ruler and a protractor on a page"), [camera, window] {
        DemoCanvas *canvas = window->canvas();
        const QRectF page = canvas->sceneRect();
        const QPointF origin = page.topLeft();
        const qreal w = page.width();
        const qreal h = page.height();
        // Each rectangle is a fraction of the page: x, y, width, height. Example: on a 1000 × 600
        // page the heart is dragged from (60, 60) to (200, 192), measured from the page's top
        // left.
        const QList<QPair<const char *, QRectF>> shapes{
            {"ID_ITEM_HEART", QRectF(0.06, 0.1, 0.14, 0.22)},
            {"ID_BASIC_2D_NormalHexagon", QRectF(0.25, 0.1, 0.14, 0.24)},
            {"ID_ITEM_PENTACLE", QRectF(0.44, 0.08, 0.15, 0.26)},
            {"ID_BASIC_2D_SEGMENT_WITH2ARROW", QRectF(0.64, 0.12, 0.28, 0.16)},
            {"ID_ITEM_DIALOG1", QRectF(0.06, 0.45, 0.2, 0.24)},
            {"ID_BASIC_2D_PARALLELOGRAM", QRectF(0.3, 0.5, 0.18, 0.16)},
            {"ID_ITEM_RIGHT", QRectF(0.08, 0.78, 0.08, 0.12)},
            {"ID_ITEM_WRONG", QRectF(0.2, 0.78, 0.08, 0.12)}};
        for (const auto &shape : shapes) {
            // Each shape is drawn as a user would draw it: the draw-shape command selects the
            // shape tool, then a drag runs from one corner to the other.
            window->commands()->getAction(QStringLiteral("ID_MODULE_BASICGRAPH"))
                ->execute(QJsonObject{{QStringLiteral("type"), QLatin1String(shape.first)}});
            const QRectF r = shape.second;
            DemoCanvasGestures::drag(canvas, origin + QPointF(r.left() * w, r.top() * h), origin + QPointF(r.right() * w, r.bottom() * h));
        }
        // The ruler and the protractor are opened through the same command the tool picker sends.
        for (const char *tool : {"ID_TOOL_RULER", "ID_TOOL_PROTRACTOR"})
            window->commands()->getAction(QStringLiteral("ID_LM_SHOW_GENERAL_TOOL"))
                ->execute(QJsonObject{{QStringLiteral("Tool"), QLatin1String(tool)}});
        // The selection is cleared so that no shape appears selected in the shot.
        canvas->scene()->clearSelection();
        camera.shoot(window, QStringLiteral("shapes-and-tools"));
    });
    return steps;
}
