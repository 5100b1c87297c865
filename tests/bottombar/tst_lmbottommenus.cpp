/*
 * Tests the bottom bar's zoom menu and teaching-start menu against a fake canvas, presentation and
 * recording actions manager. They check what each entry sends, which entry is marked current, the
 * sizes, font scaling and Escape, and how the teaching menu builds its page, relabels and deletes
 * itself. Tests that change the application's "scalefactor" property set it back to 1.0, and
 * playEntries sets 1.0 itself before building its menu.
 */
#include "fakecanvas.h"
#include "fakepresentation.h"
#include "fakepresentationdata.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// The zoom menu and the teaching-start menu of the bottom bar.
class tst_LmBottomMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Installed once, before any test runs.
    void initTestCase() { QmlWarningGuard::install(); }
    void zoomEntries_data();
    void zoomEntries();
    void zoomWithoutCanvasOnlyHides();
    void currentZoomMark_data();
    void currentZoomMark();
    void zoomEscapeAndCheckedLook();
    void zoomTextGrowsWithTheInterface_data();
    void zoomTextGrowsWithTheInterface();
    void playEntries_data();
    void playEntries();
    void playInitTwiceKeepsOnePage();
    void playRelabelsOnLanguageChange();
    void playDeletesItselfWhenDeactivated();

private:
    // Delegates hang in the item tree, not the object tree: walk the items.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        // The search is depth-first in pre-order and the first match wins. A null root gives null,
        // so callers can QVERIFY the result.
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    static QQuickItem *row(LmBottomPlayWidget &menu, const char *mode)
    {
        // Rows are found by an objectName equal to the mode id.
        return findItem(menu.quickWidget()->rootObject(), QString::fromLatin1(mode));
    }
};

void tst_LmBottomMenus::zoomEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<float>("scale");
    QTest::newRow("400%") << "400%" << 4.0f;
    QTest::newRow("200%") << "200%" << 2.0f;
    QTest::newRow("100%") << "100%" << 1.0f;
    QTest::newRow("66%") << "66%" << 0.66f;
    QTest::newRow("50%") << "50%" << 0.5f;
    QTest::newRow("33%") << "33%" << 0.33f;
    // The fit entry is expected to send -0.01 as its scale rather than a real ratio.
    QTest::newRow("fit") << "ID_PAGE_SELF_ADAPT" << -0.01f;
}

void tst_LmBottomMenus::zoomEntries()
{
    QFETCH(QString, entry);
    QFETCH(float, scale);
    FakeCanvas canvas;
    LmBottomScaleWidget menu;
    menu.setILmCanvas(&canvas);
    menu.init();
    // 80 by 240 at the default scale; the current-scale display entry is present but disabled.
    QCOMPARE(menu.size(), QSize(80, 240));
    QVERIFY(!menu.entry("ID_PAGE_DISPLAY_SCALE")->isEnabled());
    menu.show();
    menu.entry(entry)->click();
    // One click must send exactly one scale and then hide the menu.
    QCOMPARE(canvas.scales, QList<float>({scale}));
    QVERIFY(menu.isHidden());
}

void tst_LmBottomMenus::zoomWithoutCanvasOnlyHides()
{
    LmBottomScaleWidget menu;
    menu.init();
    menu.show();
    // Without a canvas a pick has nothing to zoom but must still hide the menu.
    menu.setScaleRate("200%");
    QVERIFY(menu.isHidden());
}

void tst_LmBottomMenus::currentZoomMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("adapt");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("100%") << "100%" << false << QStringList{"100%"};
    // Fit is marked by the adapt flag, with empty text; "75%" has no entry, so nothing is checked.
    QTest::newRow("fit") << "" << true << QStringList{"ID_PAGE_SELF_ADAPT"};
    QTest::newRow("unknown") << "75%" << false << QStringList();
}

void tst_LmBottomMenus::currentZoomMark()
{
    QFETCH(QString, text);
    QFETCH(bool, adapt);
    QFETCH(QStringList, checked);
    LmBottomScaleWidget menu;
    menu.init();
    menu.setCurScaleInfo(text, adapt);
    QStringList shown;
    // Collects the "ID" property of every checked button, in findChildren order.
    for (QToolButton *button : menu.findChildren<QToolButton *>()) {
        if (button->isChecked())
            shown << button->property("ID").toString();
    }
    QCOMPARE(shown, checked);
}

void tst_LmBottomMenus::zoomEscapeAndCheckedLook()
{
    FakeCanvas canvas;
    LmBottomScaleWidget menu;
    menu.setILmCanvas(&canvas);
    menu.init();
    menu.move(400, 300);
    menu.setCurScaleInfo("100%", false);
    menu.show();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QToolButton *entry = menu.entry("100%");
    // The pointer is moved off the menu first, so the checked grab has no hover effect.
    QCursor::setPos(menu.mapToGlobal(QPoint(-30, -30)));
    QTRY_VERIFY(!entry->underMouse());
    const QImage checked = entry->grab().toImage();
    // The same entry, not checked, under the pointer: it must look other.
    menu.setCurScaleInfo("50%", false);
    QCursor::setPos(entry->mapToGlobal(entry->rect().center()));
    QTRY_VERIFY(entry->underMouse());
    QTest::mouseMove(entry, entry->rect().center());
    const QImage hovered = entry->grab().toImage();
    QVERIFY(checked != hovered);
    // Escape closes the menu and zooms nothing.
    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(menu.isHidden());
    // Escape hides the menu without sending any scale.
    QVERIFY(canvas.scales.isEmpty());
}

void tst_LmBottomMenus::zoomTextGrowsWithTheInterface_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2.0") << 2.0;
}

void tst_LmBottomMenus::zoomTextGrowsWithTheInterface()
{
    QFETCH(double, scale);
    // Set before the menu is built, so the entry picks it up: at 1.5 the expected pixel size is
    // 18.
    qApp->setProperty("scalefactor", scale);
    LmBottomScaleWidget menu;
    menu.init();
    menu.show();
    QToolButton *entry = menu.entry("400%");
    entry->ensurePolished();
    // Twelve design pixels, grown with the entry, and still inside it.
    QCOMPARE(entry->font().pixelSize(), int(12 * scale));
    // The scaled text must still be narrower than the entry.
    QVERIFY(QFontMetrics(entry->font()).horizontalAdvance(entry->text()) < entry->width());
    // Reset so later tests run at the default scale.
    qApp->setProperty("scalefactor", 1.0);
}

void tst_LmBottomMenus::playEntries_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("currentSlide"); // -1: none on the canvas
    QTest::addColumn<QVariant>("index");   // invalid: no "index" sent
    QTest::newRow("first page") << QByteArray("ID_MODE_TEACHING_FIRST_PAGE") << 3 << QVariant(0);
    QTest::newRow("current page") << QByteArray("ID_MODE_TEACHING_CURRENT_PAGE") << 3 << QVariant(3);
    QTest::newRow("current page, none") << QByteArray("ID_MODE_TEACHING_CURRENT_PAGE") << -1 << QVariant();
}

void tst_LmBottomMenus::playEntries()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, currentSlide);
    QFETCH(QVariant, index);
    qApp->setProperty("scalefactor", 1.0);
    RecordingActionsManager registry({"ID_SCENARIO_TEACHING"});
    FakePresentation presentation(5);
    FakeCanvas canvas(&presentation);
    // -1 maps to index 99, outside the five slides, so the current-page entry has no current slide
    // and must send no "index".
    canvas.currentIndex = currentSlide < 0 ? 99 : currentSlide;
    FakePresentationData data(&presentation);
    LmBottomPlayWidget menu;
    menu.setILmActionsManager(&registry);
    menu.setILmCanvas(&canvas);
    menu.setILmPresentationData(&data);
    menu.init({});
    // 130 by 60 at scale 1.0.
    QCOMPARE(menu.size(), QSize(130, 60));
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QQuickItem *entry = row(menu, mode.constData());
    QVERIFY(entry);
    // Click the row on the page, as a teacher would.
    const QPointF centre = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
    QTest::mouseClick(menu.quickWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    RecordingAction *teaching = registry.action("ID_SCENARIO_TEACHING");
    // QTRY waits, because the click on the page may be handled through the event loop.
    QTRY_COMPARE(teaching->executeCount(), 1);
    QCOMPARE(teaching->lastExecuted().value("index").toVariant(), index);
    QVERIFY(menu.isHidden());
}

void tst_LmBottomMenus::playInitTwiceKeepsOnePage()
{
    LmBottomPlayWidget menu;
    menu.init({});
    menu.init({});
    // Two inits must leave one page, and that page must have loaded.
    QTRY_COMPARE(menu.findChildren<QQuickWidget *>().size(), 1);
    QCOMPARE(menu.quickWidget()->status(), QQuickWidget::Ready);
}

void tst_LmBottomMenus::playRelabelsOnLanguageChange()
{
    LmBottomPlayWidget menu;
    menu.init({});
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto label = [&] {
        QQuickItem *entry = row(menu, "ID_MODE_TEACHING_FIRST_PAGE");
        QQuickItem *text = entry ? findItem(entry, "label") : nullptr;
        return text ? text->property("text") : QVariant();
    };
    // Without a translator the label shows the raw id.
    QCOMPARE(label().toString(), QStringLiteral("ID_MODE_TEACHING_FIRST_PAGE"));
    class Words : public QTranslator
    {
    public:
        // isEmpty returns false so Qt consults this translator. The empty string returned for any
        // other source leaves those texts untranslated.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            return QByteArray(source) == "ID_MODE_TEACHING_FIRST_PAGE" ? QStringLiteral("From the first page")
                                                                       : QString();
        }
    } words;
    // Installing a translator sends a LanguageChange, which the menu must react to by relabelling;
    // QTRY waits for the page to update.
    QCoreApplication::installTranslator(&words);
    QTRY_COMPARE(label().toString(), QStringLiteral("From the first page"));
    // Removed before words goes out of scope.
    QCoreApplication::removeTranslator(&words);
}

void tst_LmBottomMenus::playDeletesItselfWhenDeactivated()
{
    QPointer<LmBottomPlayWidget> menu = new LmBottomPlayWidget();
    menu->init({});
    QEvent deactivate(QEvent::WindowDeactivate);
    // A deactivate event alone must delete the menu. The QPointer becomes null once the widget is
    // deleted, and QTRY lets a deferred deletion run.
    QCoreApplication::sendEvent(menu, &deactivate);
    QTRY_VERIFY(menu.isNull());
}

QTEST_MAIN(tst_LmBottomMenus)
#include "tst_lmbottommenus.moc"
