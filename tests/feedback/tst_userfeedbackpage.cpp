/*
 * Checks the bundled QML feedback page and two bundled style sheets. The page test loads the page
 * through LmWidgetHelper and checks that a scaleFactor of 1.5 gives a 708 by 630 root. It then
 * clicks the root's second and third child items to type into them, presses the fourth, and
 * expects one submitted signal carrying both texts. The style sheet rows only check that each
 * resource opens and contains a QToolButton object-name selector.
 */
#include "lmwidgethelper.h"
#include "qmlwarningguard.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

// The carried Qt Quick feedback page, for hosts that want one: it sizes
// itself by the host's factor and hands over what was written; the carried
// style sheets are there too.
class tst_UserFeedbackPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void pageSendsWhatWasWritten();
    void carriedStyleSheets_data();
    void carriedStyleSheets();
};

void tst_UserFeedbackPage::pageSendsWhatWasWritten()
{
    QWidget window;
    // Handed to createQmlPage as its third argument; the test never reads it.
    QObject unused;
    QQuickWidget *page = LmWidgetHelper::createQmlPage(&window, QStringLiteral("feedbackHost"), &unused,
                                                       QUrl(QStringLiteral("qrc:/help_menus/qml/UserFeedBack.qml")));
    QCOMPARE(page->status(), QQuickWidget::Ready);
    QQuickItem *root = page->rootObject();
    root->setProperty("scaleFactor", 1.5);
    // Compared before the view is resized, so the size comes from the page's own bindings on
    // scaleFactor.
    QCOMPARE(root->size(), QSizeF(708, 630));
    // From here on the view follows the root item's size, so the window's 708 by 630 matches the
    // page and the scene points below land inside the widget.
    page->setResizeMode(QQuickWidget::SizeViewToRootObject);
    window.resize(708, 630);
    window.show();
    window.activateWindow();
    // Key clicks go to the focused item of the active window, so the window must be active before
    // typing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy submitted(root, SIGNAL(submitted(QString, QString)));

    // Type into the page's two fields, then press its button.
    const auto children = root->childItems();
    // Children are picked by position, so the test depends on the order of the page's top-level
    // items. Index 0 is not used.
    QQuickItem *frame = children.at(1);
    QTest::mouseClick(page, Qt::LeftButton, {}, frame->mapToScene(QPointF(20, 20)).toPoint());
    QTest::keyClicks(page, QStringLiteral("Nice"));
    QQuickItem *contactFrame = children.at(2);
    QTest::mouseClick(page, Qt::LeftButton, {}, contactFrame->mapToScene(QPointF(20, 20)).toPoint());
    QTest::keyClicks(page, QStringLiteral("10001"));
    QQuickItem *submit = children.at(3);
    QTest::mouseClick(page, Qt::LeftButton, {}, submit->mapToScene(QPointF(10, 10)).toPoint());
    // Exactly one signal is expected, so a second emission from the same press would fail the
    // test.
    QCOMPARE(submitted.count(), 1);
    QCOMPARE(submitted.first(), QVariantList({QStringLiteral("Nice"), QStringLiteral("10001")}));
}

void tst_UserFeedbackPage::carriedStyleSheets_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("clock") << ":/qt_tool_clock.qss";
    QTest::newRow("class activity") << ":/qt_classactive.qss";
}

void tst_UserFeedbackPage::carriedStyleSheets()
{
    QFETCH(QString, path);
    QFile sheet(path);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QVERIFY(sheet.readAll().contains("QToolButton#"));
}

QTEST_MAIN(tst_UserFeedbackPage)
#include "tst_userfeedbackpage.moc"
