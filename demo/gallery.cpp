#include "gallery.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "demodocument.h"
#include "demowindow.h"
#include "lmthumbnaillistbase.h"
#include "lmthumbnailpanelbase.h"

#include <QApplication>
#include <QContextMenuEvent>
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
    m_directory.mkpath(QStringLiteral("."));
    auto list = [this] { return m_window->navigator(); };
    auto rowCentre = [list](int row) { return list()->visualItemRect(list()->item(row)).center(); };

    addStep(QStringLiteral("the whole window"), [this] { shoot(m_window, QStringLiteral("01-window")); });

    addStep(QStringLiteral("a multi-selection"), [this, list, rowCentre] {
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
        click(3, Qt::ShiftModifier);
        shoot(m_window, QStringLiteral("02-window-multiselect"));
    });

    addStep(QStringLiteral("the context menu on a selected page"), [this, list, rowCentre] {
        showContextMenu(list()->viewport(), rowCentre(2), QStringLiteral("03-context-menu"));
    });

    addStep(QStringLiteral("dragging page 2 below page 5"), [this, list, rowCentre] {
        const QRect target = list()->visualItemRect(list()->item(5));
        m_window->navigatorPanel()->setActiveByIndex(1);
        dragAndDrop(list()->viewport(), rowCentre(1), QPoint(target.center().x(), target.top() + 1));
    });

    addStep(QStringLiteral("the navigator after the reorder"), [this] {
        shoot(m_window->navigatorPanel(), QStringLiteral("04-navigator-after-reorder"));
        shoot(m_window, QStringLiteral("05-window-after-reorder"));
    });

    addStep(QStringLiteral("copying page 1: paste becomes available"), [this, list, rowCentre] {
        m_window->navigatorPanel()->setActiveByIndex(0);
        m_window->canvas()->showSlide(0);
        m_window->commands()->command(QStringLiteral("ID_SLIDE_COPY"))->execute();
        showContextMenu(list()->viewport(), rowCentre(0), QStringLiteral("06-context-menu-after-copy"));
    });

    addStep(QStringLiteral("pages still loading"), [this, list] {
        // Scrolled by the program, not released by a user: nothing asked yet.
        list()->verticalScrollBar()->setValue(list()->verticalScrollBar()->maximum());
        shoot(m_window->navigatorPanel(), QStringLiteral("07-navigator-loading"));
        Q_EMIT list()->verticalScrollBar()->sliderReleased();
    });

    addStep(QStringLiteral("pages built on request"), [this] {
        QTimer::singleShot(DemoWindow::slideBuildDelay + 200, this, [this] {
            shoot(m_window->navigatorPanel(), QStringLiteral("08-navigator-loaded"));
        });
    });

    addStep(QStringLiteral("the navigator for fully built lessons"), [this] {
        m_window->setNavigator(DemoWindow::Navigator::FullyLoaded);
        QTimer::singleShot(200, this, [this] { shoot(m_window, QStringLiteral("09-window-fully-loaded-navigator")); });
    });
}

void Gallery::addStep(const QString &what, std::function<void()> step)
{
    m_steps.append(qMakePair(what, std::move(step)));
}

void Gallery::start()
{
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
    const auto step = m_steps.takeFirst();
    qInfo("gallery: %s", qPrintable(step.first));
    step.second();
    QTimer::singleShot(600, this, &Gallery::runNext);
}

void Gallery::save(const QPixmap &picture, const QString &name)
{
    const QString file = m_directory.filePath(name + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(file)) {
        qWarning("gallery: could not write %s", qPrintable(file));
        ++m_failures;
    }
}

void Gallery::shoot(QWidget *widget, const QString &name)
{
    save(widget->grab(), name);
}

void Gallery::shootScreen(const QString &name)
{
    // Pop-ups are windows of their own: take what the screen shows.
    const QRect area = m_window->frameGeometry();
    save(QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), name);
}

void Gallery::showContextMenu(QWidget *viewport, QPoint at, const QString &name)
{
    QCursor::setPos(viewport->mapToGlobal(at));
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
            QApplication::processEvents();
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    });
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    for (int dy : {20, 40}) {
        const QPoint at = from + QPoint(0, dy);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
}
