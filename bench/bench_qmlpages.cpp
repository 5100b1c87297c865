#include "fakecanvas.h"
#include "fakepresentation.h"
#include "fakepresentationdata.h"
#include "lmbottomplaywidget.h"
#include "recordingactionsmanager.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QQuickWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char fillCacheVariable[] = "QUILLSPAN_BENCH_FILL_QML_CACHE";
bool s_pageOpened = false;

// The teaching-start menu as the bar's host makes it, a new one for each
// opening; open() is what the host then does.
struct PlayMenu
{
    PlayMenu()
        : registry({QStringLiteral("ID_SCENARIO_TEACHING")})
        , presentation(5)
        , canvas(&presentation)
        , data(&presentation)
    {
        menu.setILmActionsManager(&registry);
        menu.setILmCanvas(&canvas);
        menu.setILmPresentationData(&data);
        menu.move(400, 300);
    }

    void open()
    {
        menu.init({});
        menu.show();
    }

    RecordingActionsManager registry;
    FakePresentation presentation;
    FakeCanvas canvas;
    FakePresentationData data;
    LmBottomPlayWidget menu;
};

} // namespace

// The first open of a QML page in a process: what the Qt Quick Compiler
// (QUILLSPAN_QML_COMPILER) is to make cheaper. Run each row in a process of
// its own (ctest does): only the first page a process opens is a first open,
// and a row after another in the same process skips.
class BenchQmlPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void playMenuFirstOpen_data();
    void playMenuFirstOpen();
    void fillDiskCache();

private:
    // Qt keeps pages it compiled at run time under the cache location;
    // each run starts from a folder of its own.
    QTemporaryDir m_cacheHome;
};

void BenchQmlPages::initTestCase()
{
    QVERIFY(m_cacheHome.isValid());
    qApp->setProperty("scalefactor", 1.0);
}

void BenchQmlPages::playMenuFirstOpen_data()
{
    QTest::addColumn<bool>("cacheFilled");
    QTest::addColumn<bool>("shown");
    // A teacher's first open after installing: the page is compiled (unless
    // it was ahead of time) and the result written to the disk cache; so are
    // the graphics driver's shaders when the menu shows.
    QTest::newRow("page loaded, disk cache empty") << false << false;
    QTest::newRow("menu shown, disk cache empty") << false << true;
    // Every later start: what was compiled at run time comes from the cache.
    QTest::newRow("page loaded, disk cache filled") << true << false;
    QTest::newRow("menu shown, disk cache filled") << true << true;
}

void BenchQmlPages::playMenuFirstOpen()
{
    QFETCH(bool, cacheFilled);
    QFETCH(bool, shown);
    // QtTest runs each row twice, a warm-up and the run it keeps (with the
    // wall clock and with -callgrind alike). Only one open is the first: the
    // warm-up leaves it to the run that counts.
    static QSet<QByteArray> warmedUp;
    const QByteArray row = QTest::currentDataTag();
    if (!warmedUp.contains(row)) {
        warmedUp.insert(row);
        QBENCHMARK_ONCE {
        }
        return;
    }
    if (s_pageOpened)
        QSKIP("a page was opened before in this process: run each row on its own");
    const QString cacheHome = m_cacheHome.path();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome));
    if (cacheFilled) {
        // Another process opens the page first, as an earlier start would.
        QProcess earlier;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(fillCacheVariable), QStringLiteral("1"));
        earlier.setProcessEnvironment(environment);
        earlier.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fillDiskCache")});
        QVERIFY(earlier.waitForFinished(120000));
        QCOMPARE(earlier.exitCode(), 0);
    }
    PlayMenu play;
    QBENCHMARK_ONCE {
        play.menu.init({});
        if (shown)
            play.menu.show();
    }
    s_pageOpened = true;
    QCOMPARE(play.menu.quickWidget()->status(), QQuickWidget::Ready);
    // Pages compiled ahead of time leave the cache alone.
    QDirIterator cached(cacheHome, {QStringLiteral("*.qmlc")}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    for (; cached.hasNext(); cached.next())
        ++files;
    qInfo("%d page(s) in the disk cache", files);
}

// Not a measurement: the earlier start playMenuFirstOpen asks for.
void BenchQmlPages::fillDiskCache()
{
    if (!qEnvironmentVariableIsSet(fillCacheVariable))
        QSKIP("run by playMenuFirstOpen in a process of its own");
    PlayMenu play;
    play.open();
    QCOMPARE(play.menu.quickWidget()->status(), QQuickWidget::Ready);
}

QTEST_MAIN(BenchQmlPages)
#include "bench_qmlpages.moc"
