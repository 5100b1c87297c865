/*
 * Exercises LmWidgetHelper's small utilities: the scalefactor application property, integer
 * scaling, icon paths and icon-folder URLs, zoom text parsing, hosting a QML page with a context
 * object, and painting a style-sheet background. PageContext is the object the hosted pages call
 * as probe. cleanup clears the scalefactor property after every test, so no factor leaks into the
 * next row.
 */
#include "lmwidgethelper.h"
#include "qmlwarningguard.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class PageContext : public QObject
{
    Q_OBJECT
public:
    // A fixed 1.5 that no default could produce, so a page bound to it shows that the context
    // reached the page.
    Q_INVOKABLE double getScaleFactor() const { return 1.5; }
};

class tst_LmWidgetHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup();
    void scaleFactor_data();
    void scaleFactor();
    void scaled_data();
    void scaled();
    void iconPath();
    void iconDirUrl();
    void zoomPercent_data();
    void zoomPercent();
    void qmlPageSeesItsContext();
    void qmlPageOutlivesItsContextQuietly();
    void qmlPageFollowsTheLanguage();
    void styledBackgroundIsPainted();
};

void tst_LmWidgetHelper::cleanup()
{
    // An invalid QVariant removes the dynamic property, so the next test starts from the unset
    // case.
    qApp->setProperty("scalefactor", QVariant());
}

void tst_LmWidgetHelper::scaleFactor_data()
{
    QTest::addColumn<QVariant>("property");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<double>("expected");
    QTest::newRow("unset keeps the fallback") << QVariant() << 1.0 << 1.0;
    QTest::newRow("unset keeps another fallback") << QVariant() << 2.0 << 2.0;
    QTest::newRow("double") << QVariant(1.25) << 1.0 << 1.25;
    // A string value is read as a number, so "1.5" counts as 1.5.
    QTest::newRow("text") << QVariant(QStringLiteral("1.5")) << 1.0 << 1.5;
}

void tst_LmWidgetHelper::scaleFactor()
{
    QFETCH(QVariant, property);
    QFETCH(double, fallback);
    QFETCH(double, expected);
    qApp->setProperty("scalefactor", property);
    QCOMPARE(LmWidgetHelper::scaleFactor(fallback), expected);
}

void tst_LmWidgetHelper::scaled_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole") << 1.0 << 164.0 << 164;
    // 14 × 1.25 = 17.5, and the result is 17, so the fraction is dropped.
    QTest::newRow("truncates") << 1.25 << 14.0 << 17;
    // 3 × 1.5 = 4.5 gives 4, so even a half is not rounded up.
    QTest::newRow("never rounds up") << 1.5 << 3.0 << 4;
}

void tst_LmWidgetHelper::scaled()
{
    QFETCH(double, factor);
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(LmWidgetHelper::scaled(factor, value), expected);
}

void tst_LmWidgetHelper::iconPath()
{
    // The prefix is joined as given, with its own trailing slash; the optional suffix goes before
    // ".png".
    QCOMPARE(LmWidgetHelper::iconPath("imageDir:/64_64/", "ID_EFFECT"), QStringLiteral("imageDir:/64_64/ID_EFFECT.png"));
    QCOMPARE(LmWidgetHelper::iconPath("imageDir:/64_64/", "ID_EFFECT", "_HOVER"),
             QStringLiteral("imageDir:/64_64/ID_EFFECT_HOVER.png"));
}

void tst_LmWidgetHelper::iconDirUrl()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/qml");
    // The imageDir: prefix resolves through the QDir search path, set here to the temporary
    // folder.
    QDir::setSearchPaths("imageDir", {dir.path()});
    const QString url = LmWidgetHelper::iconDirUrl("imageDir:/qml/");
    QCOMPARE(url, QUrl::fromLocalFile(dir.path() + "/qml").toString() + "/");
    // A local path must give exactly three slashes after "file:", and the trailing slash is kept
    // so file names can be appended.
    QVERIFY(url.startsWith("file:///"));
    QVERIFY(!url.startsWith("file:////"));
    QVERIFY(url.endsWith("/qml/"));
}

void tst_LmWidgetHelper::zoomPercent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::newRow("menu entry") << "400%" << 400;
    QTest::newRow("as the bar shows it") << " 66% " << 66;
    // Text without a % sign, such as the fit-page key or empty text, gives -1.
    QTest::newRow("fit the page") << "ID_PAGE_SELF_ADAPT" << -1;
    QTest::newRow("empty") << "" << -1;
    // Once a % is present, text that does not parse as an int, including one that overflows, gives
    // 0.
    QTest::newRow("sign alone") << "%" << 0;
    QTest::newRow("no number") << "big%" << 0;
    QTest::newRow("beyond int") << "99999999999%" << 0;
    // Every % is removed before parsing, so "1%0%" reads as 10.
    QTest::newRow("every sign dropped") << "1%0%" << 10;
    // A negative number is returned as parsed, so -1% cannot be told apart from text without a
    // sign.
    QTest::newRow("negative") << "-1%" << -1;
}

void tst_LmWidgetHelper::zoomPercent()
{
    QFETCH(QString, text);
    QFETCH(int, percent);
    QCOMPARE(LmWidgetHelper::zoomPercent(text), percent);
}

// A page whose bindings read its context object, in a file of its own.
static QUrl probePage(const QTemporaryDir &dir)
{
    // The page binds factor to probe.getScaleFactor(), so it needs a context property named probe.
    const QString page = dir.path() + "/page.qml";
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write("import QtQuick 2.0\nItem { property double factor: probe.getScaleFactor() }\n");
    return QUrl::fromLocalFile(page);
}

namespace {

// A page written to a file of its own and hosted through the helper, with
// PageContext as "probe". The page goes before its context does.
struct HostedPage
{
    explicit HostedPage(const QByteArray &qml)
    {
        QFile file(dir.path() + "/page.qml");
        if (file.open(QIODevice::WriteOnly))
            file.write("import QtQuick 2.0\n" + qml + "\n");
        // Closing flushes the written bytes before the page is loaded from the file.
        file.close();
        // The page widget is made a child of host, with context exposed under the name probe.
        quick = LmWidgetHelper::createQmlPage(&host, "probe", &context, QUrl::fromLocalFile(file.fileName()));
    }
    QVariant property(const char *name) const { return quick->rootObject()->property(name); }

    QTemporaryDir dir;
    PageContext context;
    // host is declared after context, so it is destroyed first and takes its child QQuickWidget
    // with it.
    QWidget host;
    QQuickWidget *quick = nullptr;
};

} // namespace

void tst_LmWidgetHelper::qmlPageSeesItsContext()
{
    HostedPage page("Item { property double factor: probe.getScaleFactor() }");
    QCOMPARE(page.quick->parentWidget(), &page.host);
    QCOMPARE(page.quick->status(), QQuickWidget::Ready);
    // Only PageContext returns 1.5, so the binding reached the context object.
    QCOMPARE(page.property("factor").toDouble(), 1.5);
}

void tst_LmWidgetHelper::qmlPageFollowsTheLanguage()
{
    HostedPage page("Text { text: qsTr(\"ID_SLIDE_COPY\") }");
    // With no translator installed, the qsTr key shows as itself.
    QCOMPARE(page.property("text").toString(), QStringLiteral("ID_SLIDE_COPY"));

    class Words : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // Only the "page" context is answered, which qsTr in page.qml uses because QML takes
            // the context from the file's base name.
            return QByteArray(context) == "page" && QByteArray(source) == "ID_SLIDE_COPY" ? QStringLiteral("Copy")
                                                                                          : QString();
        }
    } words;
    QCoreApplication::installTranslator(&words);
    // The page's text is expected to change without any further call; QTRY_ gives the event loop
    // time to deliver it.
    QTRY_COMPARE(page.property("text").toString(), QStringLiteral("Copy"));
    QCoreApplication::removeTranslator(&words);
    // Removing the translator brings the raw key back.
    QTRY_COMPARE(page.property("text").toString(), QStringLiteral("ID_SLIDE_COPY"));
}

// The host may free the context object before the page; the page's bindings
// must not then run on null (the warning guard fails the test if they do).
void tst_LmWidgetHelper::qmlPageOutlivesItsContextQuietly()
{
    QTemporaryDir dir;
    QWidget host;
    auto *context = new PageContext;
    QQuickWidget *quick = LmWidgetHelper::createQmlPage(&host, "probe", context, probePage(dir));
    QVERIFY(quick->rootObject());
    // The checks that follow expect this deletion alone to unload the page, while the widget
    // itself stays alive.
    delete context;
    QVERIFY(!quick->rootObject());
    QCOMPARE(quick->status(), QQuickWidget::Null);
}

// A plain QWidget ignores its background style unless it paints it itself.
class StyledBox : public QWidget
{
protected:
    // This call is what makes the style sheet's background show on this plain widget.
    void paintEvent(QPaintEvent *) override { LmWidgetHelper::paintStyledBackground(this); }
};

void tst_LmWidgetHelper::styledBackgroundIsPainted()
{
    StyledBox box;
    box.setObjectName("box");
    box.setStyleSheet("QWidget#box{background-color:#00b266;}");
    box.resize(20, 20);
    // grab renders the widget without showing it in a window.
    const QImage image = box.grab().toImage();
    // The middle pixel must have the exact style-sheet colour.
    QCOMPARE(QColor(image.pixel(10, 10)), QColor("#00b266"));
}

QTEST_MAIN(tst_LmWidgetHelper)
#include "tst_lmwidgethelper.moc"
