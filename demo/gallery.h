#pragma once

#include "gallerycamera.h"

#include <QDir>
#include <QObject>
#include <QPoint>

#include <functional>

class DemoWindow;
class QPixmap;
class QWidget;

// Walks through the demo window's views the way a teacher would, using
// real mouse gestures, and saves a screenshot of each into a folder,
// numbered in the order taken.
class Gallery : public QObject
{
    Q_OBJECT
public:
    Gallery(DemoWindow *window, const QString &directory, QObject *parent = nullptr);

    // Runs every step, then quits the application: exit code 0 when every
    // screenshot was written.
    void start();

private:
    void addStep(const QString &what, std::function<void()> step);
    // What the services' own steps photograph and report with.
    GalleryCamera camera();
    void fail(const QString &why);
    void runNext();
    void shoot(QWidget *widget, const QString &name);
    void shootScreen(const QString &name);
    void save(const QPixmap &picture, const QString &name);
    // Takes "fit the content" in the page proportion's open question.
    void answerProportionQuestion();
    void expectProportion(const QString &proportion);
    // Right-clicks at `at`, photographs the menu that opens, and closes it.
    void showContextMenu(QWidget *viewport, QPoint at, const QString &name);
    // Presses on `from`, drags through Qt's drag loop and lets go on `to`.
    void dragAndDrop(QWidget *viewport, QPoint from, QPoint to);

    DemoWindow *m_window;
    QDir m_directory;
    GallerySteps m_steps;
    int m_failures = 0;
    int m_pictures = 0;
};
