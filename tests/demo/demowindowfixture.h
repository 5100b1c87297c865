#pragma once

#include "democanvas.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "demodocument.h"
#include "demoslide.h"
#include "demowindow.h"
#include "lmbottomstatusbar.h"
#include "lmthumbnaillistbase.h"
#include "lmthumbnailpanelbase.h"
#include "samplepresentation.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(DemoNavigatorKind)

// For tests that hold for both navigators: the navigator column of a table.
inline void addNavigatorColumn()
{
    QTest::addColumn<DemoNavigatorKind>("navigator");
}

inline const char *navigatorName(DemoNavigatorKind kind)
{
    return kind == DemoNavigatorKind::OnDemand ? "on-demand" : "fully-loaded";
}

// The navigator column with a row per navigator, named after it.
inline void addNavigatorRows()
{
    addNavigatorColumn();
    for (DemoNavigatorKind kind : {DemoNavigatorKind::OnDemand, DemoNavigatorKind::FullyLoaded})
        QTest::newRow(navigatorName(kind)) << kind;
}

// The demo host's window on its sample lesson, set up the way the program
// sets it up, with its settings in a folder of its own.
struct DemoWindowFixture
{
    explicit DemoWindowFixture(int pages = SamplePresentation::lessonPages,
                               DemoNavigatorKind navigator = DemoNavigatorKind::OnDemand, double scale = 1.0,
                               int builtPages = SamplePresentation::pagesBuiltAtOnce,
                               const QString &proportion = QStringLiteral("16:9"))
    {
        qApp->setProperty("scalefactor", scale);
        QDir::setSearchPaths(QStringLiteral("imageDir"), {QStringLiteral(QUILLSPAN_DEMO_ICONS)});
        config = std::make_unique<DemoConfigStore>(settings.filePath(QStringLiteral("settings.json")));
        config->setValue(QStringLiteral("frameProportion"), proportion);
        // As the program does: the lesson is laid out on the stored proportion.
        document.setFrameProportion(proportion);
        SamplePresentation::build(&document, pages, builtPages);
        window = std::make_unique<DemoWindow>(&document, config.get(), navigator);
        window->resize(1280, 800);
    }

    ~DemoWindowFixture()
    {
        window.reset();
        // Slides and views let go with deleteLater: finish before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool show()
    {
        window->move(0, 0);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Waits until `window` is the active window, the one whose shortcuts work.
    // (QWindow::isActive also holds for a window whose transient parent is
    // the active one.)
    static bool waitUntilActive(QWidget *window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    LmThumbnailListBase *list() const { return window->navigator(); }

    QPoint rowCentre(int row) const
    {
        list()->scrollToItem(list()->item(row));
        return list()->visualItemRect(list()->item(row)).center();
    }

    // A click on the row's thumbnail, as the teacher's mouse gives it.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const QPoint at = rowCentre(row);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, at);
    }

    // Keys such as "Ctrl+Shift+X", as the active window receives them.
    static void press(const QString &keys)
    {
        const int combination = QKeySequence(keys)[0];
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key(combination & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combination & Qt::KeyboardModifierMask));
    }

    DemoCommand *command(const char *id) const { return window->commands()->command(QString::fromLatin1(id)); }

    // The lesson page each row shows: the sample lesson numbers its pages
    // 1, 2, 3…, so an order reads as a list of numbers; 0 is a blank page.
    QVector<int> pages() const
    {
        QVector<int> numbers;
        for (DemoSlide *slide : document.slides())
            numbers.append(slide->lessonPage());
        return numbers;
    }

    // The page number the bottom bar shows, "5/12".
    QString barPage() const { return window->bottomBar()->pageLabel()->text().section(QLatin1Char(' '), -1); }

    // Empty when the window is in step with the lesson: the canvas shows the
    // navigator's current row, that row is selected, the navigator has a row
    // per page and the bar counts them; otherwise what is out of step.
    QString outOfStep() const
    {
        LmThumbnailListBase *rows = list();
        const int count = document.slides().size();
        const int current = rows->currentRow();
        if (rows->count() != count)
            return QStringLiteral("navigator has %1 rows for %2 pages").arg(rows->count()).arg(count);
        if (current < 0 || current >= count)
            return QStringLiteral("no current row");
        if (!rows->getSelections().contains(current))
            return QStringLiteral("current row %1 is not selected").arg(current);
        if (window->canvas()->currentSlide() != document.slide(current))
            return QStringLiteral("canvas shows row %1, navigator's current is %2")
                .arg(window->canvas()->currentRow())
                .arg(current);
        const QString expected = QStringLiteral("%1/%2").arg(current + 1).arg(count);
        if (barPage() != expected)
            return QStringLiteral("bar shows %1, not %2").arg(barPage(), expected);
        return {};
    }

    QTemporaryDir settings;
    std::unique_ptr<DemoConfigStore> config;
    DemoDocument document;
    std::unique_ptr<DemoWindow> window;
};
