/*
 * Checks QmlWarningGuard in two ways. One runs a separate probe executable, one test function per
 * run, and reads its merged output and exit code. The other calls isQmlWarning directly on
 * hand-made message contexts. A process per function keeps a probe's failure from failing this
 * test, and an environment variable is set for the run meant to go without the guard.
 */
#include "qmlwarningguard.h"

#include <QProcess>
#include <QtTest>

// Every test fails on a QML warning: the guard's own checks, on a probe
// that causes each kind of warning in a run of its own.
class tst_QmlWarningGuard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Installed here too, so this test fails if any of its own steps raises a QML warning.
    void initTestCase() { QmlWarningGuard::install(); }
    void failsTheRun_data();
    void failsTheRun();
    void tellsQmlWarnings_data();
    void tellsQmlWarnings();
};

void tst_QmlWarningGuard::failsTheRun_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("withGuard");
    QTest::addColumn<bool>("passes");
    // Only a substring of the probe's output is checked, not the whole output.
    QTest::addColumn<QString>("reported"); // in the run's output
    QTest::newRow("TypeError in a binding") << "typeError" << true << false << "FAIL!  : QmlWarningProbe::typeError() QML warning: qrc:/probe/page.qml:2: TypeError";
    QTest::newRow("ReferenceError in a binding") << "referenceError" << true << false << "QML warning: qrc:/probe/page.qml:2: ReferenceError: nowhere is not defined";
    QTest::newRow("binding loop") << "bindingLoop" << true << false << "Binding loop detected";
    QTest::newRow("console.warn") << "consoleWarn" << true << false << "QML warning: the page warns";
    QTest::newRow("page that does not load") << "missingPage" << true << false << "FAIL!  : QmlWarningProbe::missingPage() QML warning: qrc:/bottomBar/noSuchPage.qml";
    // A warning raised outside any test function is still reported and fails the run.
    QTest::newRow("warning from another thread") << "fromAnotherThread" << true << false << "QML warning outside a test function: a page's script warns from a worker";
    // A plain C++ warning is not caught by the guard, so this run passes with exit code 0.
    QTest::newRow("C++ warning") << "plainWarning" << true << true << "PASS   : QmlWarningProbe::plainWarning()";
    // Without the guard the run reports that and fails, even on a function that would pass.
    QTest::newRow("guard never installed") << "plainWarning" << false << false << "the QML warning guard was never installed";
}

void tst_QmlWarningGuard::failsTheRun()
{
    QFETCH(QString, function);
    QFETCH(bool, withGuard);
    QFETCH(bool, passes);
    QFETCH(QString, reported);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the no-guard row adds the variable; every other row inherits the system environment
    // unchanged.
    if (!withGuard)
        environment.insert(QStringLiteral("QUILLSPAN_PROBE_WITHOUT_GUARD"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    // Channels are merged so the expected text is found whichever stream the probe writes it to.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(QUILLSPAN_QML_WARNING_PROBE), {function});
    QVERIFY(probe.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(probe.readAll());
    QVERIFY2(output.contains(reported), qPrintable(output));
    // NormalExit separates a reported failure from a crash of the probe.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // QTest exits with the number of failed tests, so zero means the run passed.
    QCOMPARE(probe.exitCode() == 0, passes);
}

void tst_QmlWarningGuard::tellsQmlWarnings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("qml");
    // The file field is filled only here; the other rows leave it null.
    QTest::newRow("page error") << int(QtWarningMsg) << QByteArray("default") << QByteArray("qrc:/bottomBar/playMenu.qml")
                                << "qrc:/bottomBar/playMenu.qml:12: TypeError: Cannot read property 'x' of null" << true;
    // With no file given, a message that starts with a file URL and line number marks it as QML.
    QTest::newRow("page from a file") << int(QtWarningMsg) << QByteArray("default") << QByteArray()
                                      << "file:///tmp/page.qml:2: ReferenceError: probe is not defined" << true;
    QTest::newRow("empty data page") << int(QtWarningMsg) << QByteArray("default") << QByteArray("data:,")
                                     << "data:,: File is empty" << true;
    // The qml and js categories count at warning level and above; console.log in the qml category
    // is only a debug message and does not count.
    QTest::newRow("console.warn") << int(QtWarningMsg) << QByteArray("qml") << QByteArray() << "careful" << true;
    QTest::newRow("script engine") << int(QtCriticalMsg) << QByteArray("js") << QByteArray() << "stack overflow" << true;
    // Categories under qt.qml count as QML warnings too.
    QTest::newRow("engine category") << int(QtWarningMsg) << QByteArray("qt.qml.binding.removal") << QByteArray()
                                     << "Overwriting binding on QQuickItem::width" << true;
    QTest::newRow("component") << int(QtWarningMsg) << QByteArray("default") << QByteArray()
                               << "QQmlComponent: Component is not ready" << true;
    QTest::newRow("console.log") << int(QtDebugMsg) << QByteArray("qml") << QByteArray() << "hello" << false;
    QTest::newRow("C++ warning") << int(QtWarningMsg) << QByteArray("default") << QByteArray("lmbottomstatusbar.cpp")
                                 << "the bar has no canvas" << false;
    // Other qt. categories, such as the window system's, do not count.
    QTest::newRow("window system") << int(QtWarningMsg) << QByteArray("qt.qpa.xcb") << QByteArray()
                                   << "QXcbConnection: XCB error: 8 (BadMatch)" << false;
    // Text that merely starts with "file:" followed by words is not taken for a location.
    QTest::newRow("words before a colon") << int(QtWarningMsg) << QByteArray("default") << QByteArray()
                                          << "file: nothing to save" << false;
}

void tst_QmlWarningGuard::tellsQmlWarnings()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(bool, qml);
    // A null file pointer stands for a message with no source file; line and function are fixed
    // because no row varies them.
    QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), 1, nullptr, category.constData());
    QCOMPARE(QmlWarningGuard::isQmlWarning(QtMsgType(type), context, message), qml);
}

QTEST_MAIN(tst_QmlWarningGuard)
#include "tst_qmlwarningguard.moc"
