/*
 * Builds the gallery's list of named steps that put the title bar on camera: the bar itself, each
 * of its four menus opened in turn, the file menu with its submenu entered, and a page drawn on
 * with each pen. Every step finds the window's DemoTitleBar when it runs, not when the list is
 * built. Menu steps open a popup, then wait on a single-shot timer before shooting the screen and
 * closing all popups, so the next step starts with none open.
 */
#include "demotitlebargallery.h"

#include "democanvas.h"
#include "demodrawingtools.h"
#include "demotitlebar.h"
#include "demowindow.h"
#include "lmfilemenu.h"
#include "titlewidget.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QtMath>

namespace {

// Closing the active popup can make the popup under it active, so the loop runs until none is
// left; a submenu and its menu both go.
void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// A stroke of the pointer across the canvas: a wave from `from`, `length` long.
void drawWave(DemoCanvas *canvas, QPoint from, int length, int height)
{
    // Events go to the canvas's viewport, each with its global position mapped from the same
    // viewport point.
    QWidget *viewport = canvas->viewport();
    auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // The fourth argument is the button that changed, always left; `buttons` is the state
        // after the event, which is why the release passes NoButton.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // One move every 6 pixels along x, offset by height·sin(x/40): with length 400 there are 67
    // moves (x = 0, 6, …, 396), and the wave repeats about every 251 pixels.
    for (int x = 0; x <= length; x += 6)
        send(QEvent::MouseMove, from + QPoint(x, int(height * qSin(x / 40.0))), Qt::LeftButton);
    // The release lands on the exact end point, which the loop misses when length is not a
    // multiple of 6.
    send(QEvent::MouseButtonRelease, from + QPoint(length, int(height * qSin(length / 40.0))), Qt::NoButton);
}

} // namespace

GallerySteps titleBarGallerySteps(DemoWindow *window, const GalleryCamera &camera)
{
    GallerySteps steps;
    auto addStep = [&steps](const QString &what, std::function<void()> step) { steps.append({what, std::move(step)}); };
    const auto shoot = camera.shoot;
    const auto shootScreen = camera.shootScreen;
    // Looked up at each call, as the first DemoTitleBar child findChild returns.
    auto bar = [window] { return window->findChild<DemoTitleBar *>(); };

    addStep(QStringLiteral("the title bar"), [bar, shoot] { shoot(bar()->toolBar(), QStringLiteral("title-bar")); });

    // Screenshot names in the order of the menu bar's actions; step i opens action i, so the bar
    // needs at least four actions.
    const char *const menus[] = {"title-menu-file", "title-menu-edit", "title-menu-draw", "title-menu-help"};
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(menus[i]);
        addStep(QStringLiteral("the title bar's menu %1").arg(i + 1), [window, bar, shootScreen, i, name] {
            QMenuBar *menuBar = bar()->titleWidget()->menuBar();
            // Making an action active on a QMenuBar opens its popup, as a click would.
            menuBar->setActiveAction(menuBar->actions().at(i));
            // 300 ms lets the popup show before the screen is shot; the window as context drops
            // the timer if the window goes first.
            QTimer::singleShot(300, window, [shootScreen, name] {
                shootScreen(name);
                closePopups();
            });
        });
    }

    addStep(QStringLiteral("the file menu and its export entries"), [window, bar, shootScreen] {
        bar()->showFileMenu();
        LmFileMenu *menu = bar()->fileMenu();
        // Every entry with a submenu is made active in turn, so the last such entry stays
        // highlighted.
        for (QAction *action : menu->actions()) {
            if (action->menu())
                menu->setActiveAction(action);
        }
        // The Right key opens the highlighted submenu 150 ms in; the shot comes 250 ms after that.
        QTimer::singleShot(150, window, [menu] {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(menu, &right);
        });
        QTimer::singleShot(400, window, [shootScreen] {
            shootScreen(QStringLiteral("file-menu"));
            closePopups();
        });
    });

    addStep(QStringLiteral("a page drawn on with the pens"), [window, bar, shoot] {
        DemoCanvas *canvas = window->canvas();
        window->canvas()->showSlide(window->canvas()->currentRow());
        const QRect area = canvas->viewport()->rect();
        // Six pen tools, one wave each; rows start a quarter down and are height/11 apart: on a
        // 660×660 viewport the waves start at x = 110 and y = 165, 225, …, 465, each 440 long and
        // 22 high.
        const QStringList tools = {QStringLiteral("ID_ITEM_STROKE_SMOOTH"), QStringLiteral("ID_ITEM_STROKE_CHALK"),
                                   QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), QStringLiteral("ID_ITEM_STROKE_BRUSH"),
                                   QStringLiteral("ID_ITEM_STROKE_TEXTURE"), QStringLiteral("ID_ITEM_STROKE_PAI")};
        for (int i = 0; i < tools.size(); ++i) {
            bar()->drawingTools()->choose(tools.at(i));
            drawWave(canvas, QPoint(area.width() / 6, area.height() / 4 + i * area.height() / 11), area.width() * 2 / 3,
                     area.height() / 30);
        }
        // The stamp gets three presses seven eighths down, at 3/8, 4/8 and 5/8 of the width.
        bar()->drawingTools()->choose(QStringLiteral("ID_ITEM_STROKE_STAMP"));
        for (int i = 0; i < 3; ++i) {
            const QPoint at(area.width() * (3 + i) / 8, area.height() * 7 / 8);
            QMouseEvent press(QEvent::MouseButtonPress, at, canvas->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas->viewport(), &press);
        }
        // Shot with the strokes still on the page; the select tool is chosen after so later steps
        // start with no pen.
        shoot(window, QStringLiteral("window-pens"));
        bar()->drawingTools()->choose(QStringLiteral("ID_ITEM_STROKE_SELECT"));
    });
    return steps;
}
