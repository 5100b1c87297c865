/*
 * Drives the demo window through a fixed sequence of scenes and saves a numbered PNG of each into
 * a directory, counting every check that fails. The constructor queues named steps, some of its
 * own and some supplied by other demo modules through camera(), and the queue's order is the run
 * order, because later steps rely on the selection, proportion or navigator that earlier ones left
 * behind. start() shows the window and runNext() then takes one step at a time, 600 ms apart,
 * until the queue is empty and the application exits with 0 or 1.
 */
#include "gallery.h"

#include "demoabout.h"
#include "democanvas.h"
#include "democloud.h"
#include "democommandregistry.h"
#include "demodocument.h"
#include "demopickers.h"
#include "demopreferences.h"
#include "demoslidebuilder.h"
#include "demotoolbar.h"
#include "demowindow.h"
#include "lmthumbnaillistbase.h"
#include "demotitlebargallery.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "lmbottomstatusbar.h"
#include "lmwidgethelper.h"
#include "lmthumbnailpanelbase.h"
#include "pagescalewgt.h"
#include "samplepresentation.h"
#include "teachingview.h"

#include <QPushButton>
#include <QToolButton>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

Gallery::Gallery(DemoWindow *window, const QString &directory, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(directory)
{
    // Creates the target directory and any missing parents, so that save() can write into it.
    m_directory.mkpath(QStringLiteral("."));
    // Asks the window each time, so a step works on whichever navigator is current when it runs
    // rather than when it was queued.
    auto list = [this] { return m_window->navigator(); };
    // The centre of a row's item rectangle, in the viewport coordinates that the synthetic mouse
    // events below expect.
    auto rowCentre = [list](int row) { return list()->visualItemRect(list()->item(row)).center(); };

    addStep(QStringLiteral("the whole window"), [this] { shoot(m_window, QStringLiteral("window")); });

    addStep(QStringLiteral("a multi-selection"), [this, list, rowCentre] {
        // A press and release on the viewport; the release carries NoButton as the held buttons,
        // because the left button is no longer down after it.
        auto click = [list, rowCentre](int row, Qt::KeyboardModifiers modifiers) {
            QWidget *viewport = list()->viewport();
            const QPoint at = rowCentre(row);
            QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              modifiers);
            QApplication::sendEvent(viewport, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, modifiers);
            QApplication::sendEvent(viewport, &release);
        };
        click(1, Qt::NoModifier);
        // With the plain click on row 1, the Shift-click on row 3 extends the selection to rows 1
        // to 3.
        click(3, Qt::ShiftModifier);
        shoot(m_window, QStringLiteral("window-multiselect"));
    });

    addStep(QStringLiteral("the context menu on a selected page"), [this, list, rowCentre] {
        // Row 2 lies inside the selection that the previous step made.
        showContextMenu(list()->viewport(), rowCentre(2), QStringLiteral("context-menu"));
    });

    addStep(QStringLiteral("dragging page 2 below page 5"), [this, list, rowCentre] {
        // Rows count from zero: row 1 is page 2 and row 5 is page 6, so dropping one pixel inside
        // row 5's top edge puts page 2 between pages 5 and 6.
        const QRect target = list()->visualItemRect(list()->item(5));
        // Makes the dragged page current before it is pressed.
        m_window->navigatorPanel()->setActiveByIndex(1);
        dragAndDrop(list()->viewport(), rowCentre(1), QPoint(target.center().x(), target.top() + 1));
    });

    addStep(QStringLiteral("the navigator after the reorder"), [this] {
        // Runs a step after the drag, once the drag's timer has released the button.
        shoot(m_window->navigatorPanel(), QStringLiteral("navigator-after-reorder"));
        shoot(m_window, QStringLiteral("window-after-reorder"));
    });

    addStep(QStringLiteral("copying page 1: paste becomes available"), [this, list, rowCentre] {
        m_window->navigatorPanel()->setActiveByIndex(0);
        // Makes page 1 current and shows it, so that the copy command works on it.
        m_window->canvas()->showSlide(0);
        m_window->commands()->command(QStringLiteral("ID_SLIDE_COPY"))->execute();
        showContextMenu(list()->viewport(), rowCentre(0), QStringLiteral("context-menu-after-copy"));
    });

    addStep(QStringLiteral("pages still loading"), [this, list] {
        // Scrolled by the program, not released by a user: nothing asked yet.
        list()->verticalScrollBar()->setValue(list()->verticalScrollBar()->maximum());
        shoot(m_window->navigatorPanel(), QStringLiteral("navigator-loading"));
        // This is the release the navigator takes from a user; it requests the visible pages,
        // which the next step waits for.
        Q_EMIT list()->verticalScrollBar()->sliderReleased();
    });

    addStep(QStringLiteral("pages built on request"), [this] {
        // Leaves the builder its delay plus 200 ms before the navigator is photographed.
        QTimer::singleShot(DemoSlideBuilder::buildDelay + 200, this, [this] {
            shoot(m_window->navigatorPanel(), QStringLiteral("navigator-loaded"));
        });
    });

    // Looks up the bottom bar's buttons by their command ids.
    auto barButton = [this](const char *id) { return m_window->bottomBar()->button(QString::fromLatin1(id)); };

    addStep(QStringLiteral("the bottom bar"), [this] { shoot(m_window->bottomBar(), QStringLiteral("bottom-bar")); });

    addStep(QStringLiteral("the zoom menu"), [this, barButton] {
        barButton("ID_SLIDE_PAGE_SCALE")->click();
        // The menu is a pop-up of its own, so it is grabbed from the screen and only then is the
        // 200% entry chosen.
        QTimer::singleShot(200, this, [this] {
            shootScreen(QStringLiteral("zoom-menu"));
            m_window->zoomMenu()->entry(QStringLiteral("200%"))->click();
        });
    });

    addStep(QStringLiteral("the canvas at 200 %"), [this] { shoot(m_window, QStringLiteral("window-zoom-200")); });

    addStep(QStringLiteral("fitting the page again, then the proportion picker"), [this, barButton] {
        // Returns the canvas to fitting the page before the proportion picker opens.
        m_window->zoomMenu()->setScaleRate(LmWidgetHelper::keyText(QStringLiteral("ID_PAGE_SELF_ADAPT")));
        barButton("ID_SETTING_SCALE")->click();
        QTimer::singleShot(200, this, [this] {
            shootScreen(QStringLiteral("proportion-picker"));
            m_window->proportionPicker()->entry(QStringLiteral("4 : 3"))->click();
        });
    });

    // A narrower page asks before content is cut off; the picker's click
    // waits in that question until this step answers it.
    addStep(QStringLiteral("a narrower page asks first"), [this] {
        // This timer fires from the question's modal loop, where the previous step's click is
        // still waiting.
        QTimer::singleShot(400, this, [this] {
            shootScreen(QStringLiteral("confirm-narrower-page"));
            answerProportionQuestion();
        });
    });

    addStep(QStringLiteral("pages in 4 : 3"), [this] {
        // The application property spells the proportion without spaces, unlike the picker's "4 :
        // 3".
        expectProportion(QStringLiteral("4:3"));
        shoot(m_window, QStringLiteral("window-4-3"));
    });

    addStep(QStringLiteral("leaving 4 : 3 asks first"), [this] {
        // Armed before the call below, which waits in the question until this timer answers it;
        // the check that follows therefore sees the result.
        QTimer::singleShot(400, this, [this] {
            shootScreen(QStringLiteral("confirm-proportion"));
            answerProportionQuestion();
        });
        m_window->proportionPicker()->setPageScaleRate(QStringLiteral("16 : 9"));
        expectProportion(QStringLiteral("16:9"));
    });

    addStep(QStringLiteral("the teaching-start menu"), [this, barButton] {
        barButton("ID_MODE_TEACHING_SELECT_PAGE")->click();
        QTimer::singleShot(400, this, [this] {
            shootScreen(QStringLiteral("teaching-start-menu"));
            // The menu can be gone, so its pointer is checked before the current-page mode is
            // chosen.
            if (LmBottomPlayWidget *menu = m_window->playMenu())
                menu->setPalyMode(QStringLiteral("ID_MODE_TEACHING_CURRENT_PAGE"));
        });
    });

    addStep(QStringLiteral("teaching, full screen"), [this] {
        if (TeachingView *view = m_window->teachingView()) {
            shoot(view, QStringLiteral("teaching-view"));
            // Closes the view so that the following steps photograph the window again.
            view->finish();
        } else {
            fail(QStringLiteral("the teaching view did not open"));
        }
    });

    // The cloud's steps are inserted at this point and share this gallery's pictures, numbering
    // and failure count.
    m_steps += DemoCloud::gallerySteps(m_window, camera());

    addStep(QStringLiteral("a long export in progress"), [this] {
        LmBottomStatusBar *bar = m_window->bottomBar();
        bar->showProgressBar(QStringLiteral("imageexport"));
        bar->progressChange(40);
        shoot(bar, QStringLiteral("bottom-bar-progress"));
        // Ends the staged 40% progress before the real export below starts its own.
        bar->progressEnd();
        // The export delivers events while it runs: photographed halfway,
        // with its Cancel button in the status bar.
        QTimer::singleShot(250, this, [this] { shoot(m_window, QStringLiteral("window-exporting")); });
        const QString exportDir = m_directory.filePath(QStringLiteral("export"));
        // Any difference between the pages written and the lesson's page count is recorded as a
        // failure.
        if (m_window->exportPages(exportDir) != m_window->document()->getSlideCount())
            fail(QStringLiteral("the export left pages out"));
    });

    addStep(QStringLiteral("roaming on"), [this, barButton] {
        barButton("ID_SLIDE_TRANSFORMER_ROVE")->click();
        shoot(m_window->bottomBar(), QStringLiteral("bottom-bar-roaming"));
        // The second click switches roaming off again, so later steps start without it.
        barButton("ID_SLIDE_TRANSFORMER_ROVE")->click();
    });

    m_steps += titleBarGallerySteps(m_window, camera());

    addStep(QStringLiteral("the navigator for fully built lessons"), [this] {
        m_window->setNavigator(DemoWindow::Navigator::FullyLoaded);
        QTimer::singleShot(200, this, [this] { shoot(m_window, QStringLiteral("window-fully-loaded-navigator")); });
    });

    m_steps += DemoPreferences::gallerySteps(m_window, camera());

    addStep(QStringLiteral("the long lesson, halfway through"), [this, list] {
        // Switches back to the on-demand navigator, because this step scrolls it and asks it to
        // load pages.
        m_window->setNavigator(DemoWindow::Navigator::OnDemand);
        m_window->openSampleLesson(SamplePresentation::longLessonPages);
        QScrollBar *bar = list()->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        Q_EMIT bar->sliderReleased();
        // The host that makes a page current shows it itself.
        const int row = list()->indexAt(QPoint(1, 1)).row() + 1;
        m_window->navigatorPanel()->setActiveByIndex(row);
        m_window->canvas()->showSlide(row);
        QTimer::singleShot(DemoSlideBuilder::buildDelay + 200, this,
                           [this] { shoot(m_window, QStringLiteral("window-long-lesson")); });
    });

    m_steps += DemoAbout::gallerySteps(m_window, camera());
    m_steps += DemoPickers::gallerySteps(m_window, camera());
    m_steps += DemoToolbar::gallerySteps(m_window, camera());
}

// Appends at the end, so steps run in the order they are added.
void Gallery::addStep(const QString &what, std::function<void()> step)
{
    m_steps.append(qMakePair(what, std::move(step)));
}

GalleryCamera Gallery::camera()
{
    // Each callback captures this gallery, so every step that gets a camera must run while the
    // gallery still exists.
    return {[this](QWidget *widget, const QString &name) { shoot(widget, name); },
            [this](const QString &name) { shootScreen(name); },
            [this](const QString &why) { fail(why); },
            m_directory.path()};
}

void Gallery::fail(const QString &why)
{
    // A failure is only logged and counted; the run goes on and the count decides the exit code.
    qWarning("gallery: %s", qPrintable(why));
    ++m_failures;
}

void Gallery::start()
{
    // At the origin, the window's frame geometry is the same area that shootScreen grabs from the
    // primary screen.
    m_window->move(0, 0);
    m_window->show();
    m_window->activateWindow();
    // Give the window system and the first paints a moment.
    QTimer::singleShot(500, this, &Gallery::runNext);
}

void Gallery::runNext()
{
    if (m_steps.isEmpty()) {
        QApplication::exit(m_failures == 0 ? 0 : 1);
        return;
    }
    // The step is removed before it runs, so each step runs once.
    const auto step = m_steps.takeFirst();
    qInfo("gallery: %s", qPrintable(step.first));
    step.second();
    // The next step follows 600 ms after this one returns, which is after the 200 and 400 ms
    // timers that steps arm for themselves.
    QTimer::singleShot(600, this, &Gallery::runNext);
}

void Gallery::save(const QPixmap &picture, const QString &name)
{
    // Pictures are numbered in the order they are taken, with two zero-padded digits: the first
    // shot, "window", becomes "01-window.png"; from the hundredth on, the number has three digits.
    const QString file = m_directory.filePath(QStringLiteral("%1-%2.png").arg(++m_pictures, 2, 10, QLatin1Char('0')).arg(name));
    // An empty grab is reported the same way as a file that could not be written.
    if (picture.isNull() || !picture.save(file))
        fail(QStringLiteral("could not write %1").arg(file));
}

void Gallery::answerProportionQuestion()
{
    // The question is taken to be the active modal widget; when there is none, or it is some other
    // dialog, the step fails.
    auto *dialog = qobject_cast<PageScaleWgt *>(QApplication::activeModalWidget());
    if (!dialog) {
        fail(QStringLiteral("the page proportion's question did not open"));
        return;
    }
    // Clicks the dialog's change button and then OK.
    dialog->changeButton()->click();
    dialog->getOKBtn()->click();
}

void Gallery::expectProportion(const QString &proportion)
{
    // A picture of the wrong proportion would show what it does not say.
    const QString actual = qApp->property("frameProportion").toString();
    if (actual != proportion)
        fail(QStringLiteral("pages are %1, not %2").arg(actual, proportion));
}

void Gallery::shoot(QWidget *widget, const QString &name)
{
    // Renders only this widget, without any pop-ups over it.
    save(widget->grab(), name);
}

void Gallery::shootScreen(const QString &name)
{
    // Pop-ups are windows of their own: take what the screen shows.
    const QRect area = m_window->frameGeometry();
    // Window id 0 grabs whatever the screen shows in the window's frame area, including pop-ups
    // above it.
    save(QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), name);
}

void Gallery::showContextMenu(QWidget *viewport, QPoint at, const QString &name)
{
    // Puts the real cursor where the synthetic event occurs.
    QCursor::setPos(viewport->mapToGlobal(at));
    // Armed before the event is sent, since showing the menu can run a loop of its own until the
    // menu closes; the timer photographs the menu from that loop and closes it.
    QTimer::singleShot(300, this, [this, name] {
        shootScreen(name);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
}

void Gallery::dragAndDrop(QWidget *viewport, QPoint from, QPoint to)
{
    // The drop happens inside Qt's drag loop, which the moves below start;
    // the pointer moves and release it needs are delivered from a timer.
    QTimer::singleShot(100, viewport, [viewport, to] {
        const QPoint global = viewport->mapToGlobal(to);
        for (int step = 0; step < 3; ++step) {
            QMouseEvent move(QEvent::MouseMove, to, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            // Lets the drag loop handle each move before the next one.
            QApplication::processEvents();
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    });
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // Moves of 20 and 40 pixels go beyond Qt's usual drag distance, so the list starts its drag
    // here.
    for (int dy : {20, 40}) {
        const QPoint at = from + QPoint(0, dy);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
}
