#include "panelfixture.h"
#include "qmlwarningguard.h"

#include <QSignalSpy>

// The background passes that bring transition marks up to date while the
// host finishes loading slides.
class tst_WidgetThumbnail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup() { qApp->setProperty("frameProportion", QVariant()); }
    void passesStopAtTheFirstUnloadedSlide();
    void passesArePaced();
    void otherLoadResultsChangeNothing();
    void passWithoutPresentationOrRows();
    void currentRowReports();
};

void tst_WidgetThumbnail::passesStopAtTheFirstUnloadedSlide()
{
    PanelFixture<WidgetThumbnail> f(5, "16:9", {3});
    f.presentation.slide(1)->effect = "ID_SLIDE_EFFECT_FADE";
    f.presentation.slide(4)->effect = "ID_SLIDE_EFFECT_WIPE";
    QSignalSpy passes(f.panel, &WidgetThumbnail::signaleLoadDetailPage);
    f.load();
    QTRY_VERIFY(passes.count() >= 3);
    // Rows up to the unloaded slide are refreshed on every pass, later ones never.
    QVERIFY(f.presentation.slide(3)->effectQueries >= 2);
    QCOMPARE(f.presentation.slide(4)->effectQueries, 0);
    QVERIFY(f.list()->thumbnailAt(1)->hasEffect());
    QVERIFY(!f.list()->thumbnailAt(4)->hasEffect());

    f.presentation.slide(3)->loaded = true;
    QTRY_VERIFY(f.list()->thumbnailAt(4)->hasEffect());
    // The pass that found everything loaded ends the chain.
    const int settled = passes.count();
    const int queries = f.presentation.slide(0)->effectQueries;
    QTest::qWait(4 * WidgetThumbnail::loadPassInterval);
    QCOMPARE(passes.count(), settled);
    QCOMPARE(f.presentation.slide(0)->effectQueries, queries);
}

void tst_WidgetThumbnail::passesArePaced()
{
    PanelFixture<WidgetThumbnail> f(3, "16:9", {0});
    QSignalSpy passes(f.panel, &WidgetThumbnail::signaleLoadDetailPage);
    f.load();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(500);
    const qint64 elapsed = clock.elapsed();
    // One pass per interval at the most, plus the one the load starts.
    QVERIFY(passes.count() >= 2);
    QVERIFY2(passes.count() <= elapsed / WidgetThumbnail::loadPassInterval + 2,
             qPrintable(QString::number(passes.count())));
}

void tst_WidgetThumbnail::otherLoadResultsChangeNothing()
{
    PanelFixture<WidgetThumbnail> f(3);
    QSignalSpy passes(f.panel, &WidgetThumbnail::signaleLoadDetailPage);
    f.panel->slotPresentationLoaded(1);
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(passes.count(), 0);
    PanelFixture<WidgetThumbnail> empty(0);
    QSignalSpy emptyPasses(empty.panel, &WidgetThumbnail::signaleLoadDetailPage);
    empty.load();
    QCOMPARE(emptyPasses.count(), 1); // a load always starts a pass
}

void tst_WidgetThumbnail::passWithoutPresentationOrRows()
{
    PanelFixture<WidgetThumbnail> f(4, "16:9", {2});
    f.load();
    f.list()->clear(); // rows gone while slides still load: the passes go on safely
    QTest::qWait(3 * WidgetThumbnail::loadPassInterval);
    f.panel->setPresentation(nullptr);
    f.panel->slotLoadPage();
    QCOMPARE(f.list()->count(), 0);
}

void tst_WidgetThumbnail::currentRowReports()
{
    PanelFixture<WidgetThumbnail> f(4);
    QSignalSpy current(f.panel, &WidgetThumbnail::currentChanged);
    f.load();
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.takeFirst().first().toInt(), 0);
    f.list()->setCurrentRow(2);
    QCOMPARE(current.takeFirst().first().toInt(), 2);
    QCOMPARE(f.panel->getCurrentIndex(), 2);
    QCOMPARE(f.action("ID_SLIDE_PASTE")->property("cur").toInt(), 2);
    f.panel->setActiveByIndex(2);
    f.list()->setCurrentRow(2);
    QCOMPARE(current.count(), 0);
}

QTEST_MAIN(tst_WidgetThumbnail)
#include "tst_widgetthumbnail.moc"
