#include "baselinenavigator.h"
#include "fakepresentation.h"
#include "fakepresentationdata.h"
#include "lmthumbnailpanel.h"
#include "lmthumbnailitem.h"
#include "lmthumbnaillistbase.h"
#include "lmthumbnaillistwidget.h"
#include "recordingactionsmanager.h"
#include "testimages.h"
#include "widgetthumbnail.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QFile>
#include <QScrollBar>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

enum class Kind { OnDemandPanel, WidgetPanel, Baseline };

QStringList commandIds()
{
    return {"ID_LM_SLIDER_NEW_PAGE", "ID_SLIDE_COPY", "ID_SLIDE_CUT", "ID_SLIDE_PASTE", "ID_SLIDE_DELETE",
            "ID_SLIDE_UP", "ID_SLIDE_DOWN", "ID_SLIDE_TOP", "ID_SLIDE_BOTTOM"};
}

// Lets the list lay out and paint what a user would now see.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// One navigator of the given kind in a shown window, on `slides` ordinary
// host slides (the first `loaded` of them built, the rest still loading).
struct Navigator
{
    Navigator(Kind kind, int slides, int loaded = -1)
        : kind(kind)
        , registry(commandIds())
        , presentation(0)
        , data(&presentation, true)
    {
        for (int i = 0; i < slides; ++i)
            presentation.insertSlide(i, loaded < 0 || i < loaded);
        // Each host scene starts a timer to index its items; with thousands
        // of scenes those timers cost Qt's timer list quadratic time when
        // they fire. That is the host's cost, paid here, outside what is
        // measured.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        window.resize(200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the benchmark window was not exposed; figures include its first paint");
        switch (kind) {
        case Kind::OnDemandPanel:
            panel = new LmThumbnailPanel(&window);
            panel->setActionsManager(&registry);
            panel->setPresentation(&presentation);
            panel->setPresentationData(&data);
            panel->init();
            widget = panel;
            break;
        case Kind::WidgetPanel:
            widgetPanel = new WidgetThumbnail(&window);
            widgetPanel->setActionsManager(&registry);
            widgetPanel->setPresentation(&presentation);
            widgetPanel->init();
            widget = widgetPanel;
            break;
        case Kind::Baseline:
            baseline = new BaselineNavigator(&presentation, &window);
            widget = baseline;
            break;
        }
        widget->resize(200, 800);
        widget->show();
    }

    void load()
    {
        switch (kind) {
        case Kind::OnDemandPanel: panel->loadPresentationData(); break;
        case Kind::WidgetPanel: widgetPanel->slotPresentationLoaded(0); break;
        case Kind::Baseline: baseline->load(); break;
        }
        settle();
    }

    void insertTop()
    {
        presentation.insertSlide(0);
        if (baseline)
            baseline->insertRow(0);
        else
            panelBase()->slotPresentationChanged(1, {0});
        settle();
    }

    void removeTop()
    {
        presentation.removeSlide(0);
        if (baseline)
            baseline->removeRow(0);
        else
            panelBase()->slotPresentationChanged(2, {0});
        settle();
    }

    LmThumbnailPanelBase *panelBase() const
    {
        return panel ? static_cast<LmThumbnailPanelBase *>(panel) : widgetPanel;
    }

    Kind kind;
    TestImages images;
    RecordingActionsManager registry;
    FakePresentation presentation;
    FakePresentationData data;
    QWidget window;
    QWidget *widget = nullptr;
    LmThumbnailPanel *panel = nullptr;
    WidgetThumbnail *widgetPanel = nullptr;
    BaselineNavigator *baseline = nullptr;
};

void addKinds(QList<int> sizes, bool withBaseline = true)
{
    // QUILLSPAN_BENCH_ROWS=400 measures other sizes, for profiling.
    if (qEnvironmentVariableIsSet("QUILLSPAN_BENCH_ROWS"))
        sizes = {qEnvironmentVariableIntValue("QUILLSPAN_BENCH_ROWS")};
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slides");
    for (int n : sizes) {
        QTest::newRow(qPrintable(QStringLiteral("on-demand panel %1").arg(n))) << int(Kind::OnDemandPanel) << n;
        QTest::newRow(qPrintable(QStringLiteral("widget panel %1").arg(n))) << int(Kind::WidgetPanel) << n;
        if (withBaseline)
            QTest::newRow(qPrintable(QStringLiteral("baseline %1").arg(n))) << int(Kind::Baseline) << n;
    }
}

// Context switches of every thread of this process so far, also by thread
// name when `byThread` is given.
qint64 contextSwitches(QMap<QString, qint64> *byThread = nullptr)
{
    qint64 total = 0;
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(thread));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            // Only the thread's own waits: a thread another process pushes
            // aside (a busy machine) did not wake by itself.
            if (line.startsWith("voluntary_ctxt_switches:")) {
                const qint64 n = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                total += n;
                if (byThread) {
                    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
                    comm.open(QIODevice::ReadOnly);
                    (*byThread)[QString::fromLocal8Bit(comm.readAll().trimmed()) + QLatin1Char('/') + thread] += n;
                }
            }
        }
    }
    return total;
}

// Delivers events until nothing is left to do, and says how long the
// longest single pass kept the event loop busy.
qint64 longestPassMs(int passes)
{
    qint64 longest = 0;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        longest = qMax(longest, pass.elapsed());
        QTest::qWait(5);
    }
    return longest;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace

class BenchNavigator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void load_data() { addKinds({1000, 5000}); }
    void load();
    void insertAtTop_data() { addKinds({1000, 5000}); }
    void insertAtTop();
    void removeFromTop_data() { addKinds({1000, 5000}); }
    void removeFromTop();
    void rearrange_data() { addKinds({1000}, false); }
    void rearrange();
    void scrollRelease();
    void memoryPerRow_data() { addKinds({5000}); }
    void memoryPerRow();
    void idleCpu_data();
    void idleCpu();
    void idle_data();
    void idle();
    void memory_data() { addKinds({0}, false); }
    void memory();
    void load20000_data() { addKinds({1000, 20000}, false); }
    void load20000();
    void scrollJump_data() { addKinds({20000}, false); }
    void scrollJump();
    void scroll_data() { addKinds({1000, 5000}, false); }
    void scroll();
    void pasteMany_data() { addKinds({1000}, false); }
    void pasteMany();
    void idleCpuWhileLoading_data();
    void idleCpuWhileLoading();
};

void BenchNavigator::load()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    QBENCHMARK_ONCE {
        nav.load();
    }
}

void BenchNavigator::insertAtTop()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    QBENCHMARK_ONCE {
        nav.insertTop();
    }
}

void BenchNavigator::removeFromTop()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    nav.insertTop();
    QBENCHMARK_ONCE {
        nav.removeTop();
    }
}

void BenchNavigator::rearrange()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    nav.presentation.applyMove({10, 11}, 500);
    QBENCHMARK_ONCE {
        nav.panelBase()->slotPresentationChanged(0, {498, 499});
        settle();
    }
}

void BenchNavigator::scrollRelease()
{
    Navigator nav(Kind::OnDemandPanel, 1000, 0);
    nav.load();
    QSignalSpy requests(nav.panel, &LmThumbnailPanel::signalGetSlide);
    QScrollBar *bar = nav.panel->list()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    settle();
    QBENCHMARK_ONCE {
        Q_EMIT bar->sliderReleased();
    }
    QCOMPARE(requests.count(), 1);
}

void BenchNavigator::memoryPerRow()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    settle();
    const qint64 before = residentKiB();
    nav.load();
    const qint64 after = residentKiB();
    const double perRow = double(after - before) / slides;
    qInfo("resident memory: %.1f KiB per row (%lld KiB for %d rows)", perRow, after - before, slides);
    QTest::setBenchmarkResult(perRow, QTest::BytesAllocated);
}

void BenchNavigator::idleCpu_data()
{
    QTest::addColumn<bool>("paced");
    QTest::newRow("passes as shipped") << true;
    // The chain as first designed: each pass queues the next at once, which
    // a zero-interval timer reproduces.
    QTest::newRow("back-to-back passes") << false;
}

void BenchNavigator::idleCpu()
{
    QFETCH(bool, paced);
    // A presentation whose third slide never finishes loading, shown in the
    // panel that walks the slides in the background.
    Navigator nav(Kind::WidgetPanel, 200, 2);
    nav.load();
    QTimer backToBack;
    if (!paced) {
        connect(&backToBack, &QTimer::timeout, nav.widgetPanel, &WidgetThumbnail::slotLoadPage);
        backToBack.start(0);
    }
    const std::clock_t start = std::clock();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(2000);
    const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
    const double share = cpu / (wall.elapsed() / 1000.0);
    qInfo("CPU while a slide never loads: %.1f %% of one core", share * 100);
    QTest::setBenchmarkResult(share * 100, QTest::WalltimeMilliseconds);
}

void BenchNavigator::idle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slides");
    for (int n : {12, 1000, 5000}) {
        QTest::newRow(qPrintable(QStringLiteral("on-demand panel %1").arg(n))) << int(Kind::OnDemandPanel) << n;
        QTest::newRow(qPrintable(QStringLiteral("widget panel %1").arg(n))) << int(Kind::WidgetPanel) << n;
    }
}

void BenchNavigator::idle()
{
    // Every page built, the rows in view shown, nothing moving: the process
    // must sleep.
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    QTest::qWait(2000);
    // A plain event loop: qWait itself wakes every few milliseconds.
    QEventLoop rest;
    QTimer::singleShot(10000, &rest, &QEventLoop::quit);
    QMap<QString, qint64> before;
    const qint64 total = contextSwitches(&before);
    const std::clock_t cpuBefore = std::clock();
    rest.exec();
    const double cpuMs = double(std::clock() - cpuBefore) * 1000.0 / CLOCKS_PER_SEC;
    // The timer that ends the wait wakes the loop once.
    QMap<QString, qint64> after;
    const qint64 switches = contextSwitches(&after) - total;
    QStringList threads;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.value() != before.value(it.key()))
            threads << QStringLiteral("%1 %2").arg(it.key()).arg(it.value() - before.value(it.key()));
    }
    qInfo("context switches in 10 s at rest: %lld (%s), CPU %.1f ms", switches,
          qPrintable(threads.join(QStringLiteral(", "))), cpuMs);
    QTest::setBenchmarkResult(switches, QTest::Events);
}

void BenchNavigator::memory()
{
    // The slope between 1000 and 5000 rows after the load, before any
    // scroll: what a row nobody has seen costs. Each size loads in a fresh
    // process of this benchmark, so that no size reuses what another freed.
    QFETCH(int, kind);
    const QString name = Kind(kind) == Kind::OnDemandPanel ? QStringLiteral("on-demand panel") : QStringLiteral("widget panel");
    auto grows = [&](int slides) -> qint64 {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLSPAN_BENCH_ROWS"), QString::number(slides));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("memoryPerRow:%1 %2").arg(name).arg(slides)});
        if (!child.waitForFinished(300000))
            return -1;
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\((\\d+) KiB for")).match(out);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    };
    const qint64 small = grows(1000);
    const qint64 large = grows(5000);
    QVERIFY(small >= 0 && large >= 0);
    const double slope = double(large - small) / 4000.0;
    qInfo("resident memory slope: %.2f KiB per row (%lld KiB for 1000 rows, %lld KiB for 5000)", slope, small, large);
    QTest::setBenchmarkResult(slope, QTest::BytesAllocated);
}

void BenchNavigator::load20000()
{
    // Compare with -callgrind: load 20000 against load 1000.
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    const qint64 before = residentKiB();
    QBENCHMARK_ONCE {
        nav.load();
    }
    qInfo("resident memory after loading %d rows: %lld KiB more", slides, residentKiB() - before);
}

void BenchNavigator::scrollJump()
{
    // The scroll bar dragged from the first row to the last and back: the
    // event loop must never be held for long.
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    QScrollBar *bar = nav.panelBase()->thumbnailList()->verticalScrollBar();
    qint64 longest = 0;
    for (int round = 0; round < 3; ++round) {
        for (int value : {bar->maximum(), 0, bar->maximum() / 2, 0}) {
            QElapsedTimer jump;
            jump.start();
            bar->setValue(value);
            longest = qMax(longest, jump.elapsed());
            longest = qMax(longest, longestPassMs(20));
        }
    }
    qInfo("longest time the event loop was held: %lld ms", longest);
    QTest::setBenchmarkResult(longest, QTest::WalltimeMilliseconds);
}

void BenchNavigator::scroll()
{
    // Every row scrolled into view once: what shown rows keep.
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    LmThumbnailListBase *list = nav.panelBase()->thumbnailList();
    QScrollBar *bar = list->verticalScrollBar();
    const qint64 before = residentKiB();
    for (int value = 0; value <= bar->maximum(); value += qMax(1, bar->pageStep())) {
        bar->setValue(value);
        QCoreApplication::processEvents();
    }
    bar->setValue(bar->maximum());
    settle();
    const qint64 grown = residentKiB() - before;
    int withWidgets = 0;
    for (int row = 0; row < list->count(); ++row)
        withWidgets += list->existingThumbnailAt(row) ? 1 : 0;
    qInfo("after scrolling every row into view: %lld KiB more, %.1f KiB per row, %d rows with a widget", grown,
          double(grown) / slides, withWidgets);
    QTest::setBenchmarkResult(double(grown) / slides, QTest::BytesAllocated);
}

void BenchNavigator::pasteMany()
{
    // The teacher pastes as many pages as the lesson has, after its middle:
    // one notice naming every new row.
    QFETCH(int, kind);
    QFETCH(int, slides);
    Navigator nav(Kind(kind), slides);
    nav.load();
    QVector<int> rows;
    for (int i = 0; i < slides; ++i) {
        nav.presentation.insertSlide(slides / 2 + i);
        rows << slides / 2 + i;
    }
    QBENCHMARK_ONCE {
        nav.panelBase()->slotPresentationChanged(1, rows);
        settle();
    }
    QCOMPARE(nav.panelBase()->thumbnailList()->count(), 2 * slides);
}

void BenchNavigator::idleCpuWhileLoading_data()
{
    QTest::addColumn<int>("slides");
    QTest::newRow("200 pages") << 200;
    QTest::newRow("2000 pages") << 2000;
}

void BenchNavigator::idleCpuWhileLoading()
{
    // No page is ever built: the rows in view keep their loading animation,
    // and what that costs must not depend on how long the lesson is.
    QFETCH(int, slides);
    QStringList imageDirs = QDir::searchPaths(QStringLiteral("imageDir"));
    Navigator nav(Kind::OnDemandPanel, slides, 0);
    // The demo's own animation, so that it really runs.
    QDir::setSearchPaths(QStringLiteral("imageDir"), imageDirs << QStringLiteral(QUILLSPAN_DEMO_ICONS));
    nav.load();
    // What the load left behind (layouts, deferred deletions) is done first.
    QTest::qWait(1500);
    const std::clock_t start = std::clock();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(3000);
    const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
    const double share = cpu / (wall.elapsed() / 1000.0);
    qInfo("CPU with %d pages still loading: %.2f %% of one core (animation %s)", slides, share * 100,
          LmThumbnailItem::loadingMovie()->state() == QMovie::Running ? "running" : "not running");
    QTest::setBenchmarkResult(share * 100, QTest::WalltimeMilliseconds);
}

QTEST_MAIN(BenchNavigator)
#include "bench_navigator.moc"
