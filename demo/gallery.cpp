#include "gallery.h"

#include "democanvas.h"
#include "demodocument.h"
#include "demowindow.h"
#include "lmthumbnaillist.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

Gallery::Gallery(DemoWindow *window, const QString &directory, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(directory)
{
    m_directory.mkpath(QStringLiteral("."));
    LmThumbnailList *navigator = window->navigator();

    addStep(QStringLiteral("the whole window"), [this] { shoot(m_window, QStringLiteral("01-window")); });

    addStep(QStringLiteral("a multi-selection"), [this, navigator] {
        auto click = [navigator](int row, Qt::KeyboardModifiers modifiers) {
            const QPoint at = navigator->visualItemRect(navigator->item(row)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, navigator->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, modifiers);
            QApplication::sendEvent(navigator->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, navigator->viewport()->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, modifiers);
            QApplication::sendEvent(navigator->viewport(), &release);
        };
        click(1, Qt::NoModifier);
        click(3, Qt::ShiftModifier);
        shoot(m_window, QStringLiteral("02-window-multiselect"));
    });

    addStep(QStringLiteral("dragging page 2 below page 5"), [this, navigator] {
        auto centre = [navigator](int row) { return navigator->visualItemRect(navigator->item(row)).center(); };
        const QPoint from = centre(1);
        const QRect target = navigator->visualItemRect(navigator->item(5));
        navigator->setCurrentRow(1);
        dragAndDrop(navigator->viewport(), from, QPoint(target.center().x(), target.top() + 1));
    });

    addStep(QStringLiteral("the navigator after the reorder"), [this, navigator] {
        shoot(navigator, QStringLiteral("03-navigator-after-reorder"));
        shoot(m_window, QStringLiteral("04-window-after-reorder"));
    });
}

void Gallery::addStep(const QString &what, std::function<void()> step)
{
    m_steps.append(qMakePair(what, std::move(step)));
}

void Gallery::start()
{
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
    QTimer::singleShot(300, this, &Gallery::runNext);
}

void Gallery::shoot(QWidget *widget, const QString &name)
{
    const QString file = m_directory.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(file)) {
        qWarning("gallery: could not write %s", qPrintable(file));
        ++m_failures;
    }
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
