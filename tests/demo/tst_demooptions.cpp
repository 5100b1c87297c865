/*
 * Runs the demo program as a child process with the display variables removed. It checks that help
 * output and rejected options give the expected text and exit code: 0 for help and 2 for a
 * rejected value. Since no display is reachable, these answers must come before the program needs
 * a window.
 */
#include "qmlwarningguard.h"

#include <QProcess>
#include <QtTest>

class tst_DemoOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void tst_DemoOptions::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--navigator <kind>";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--slides <count>";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "--gallery <dir>";
    QTest::newRow("an unknown option") << QStringList{"--sideways"} << 2 << "sideways";
    QTest::newRow("too few slides") << QStringList{"--slides", "0"} << 2 << "--slides takes";
    QTest::newRow("a scale out of range") << QStringList{"--scale", "9"} << 2 << "--scale takes";
    QTest::newRow("an unknown navigator") << QStringList{"--navigator", "sideways"} << 2 << "--navigator takes";
    QTest::newRow("languages in the help") << QStringList{"--help"} << 0 << "--language <code>";
    QTest::newRow("an unknown language") << QStringList{"--language", "fr"} << 2 << "--language takes en, zh_CN, mn";
}

void tst_DemoOptions::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables no display is reachable, so any attempt to open a window would fail.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    demo.setProcessEnvironment(environment);

    demo.start(QStringLiteral(QUILLSPAN_DEMO_PROGRAM), arguments);

    // Allows up to 30 seconds, then requires a normal exit rather than a crash.
    QVERIFY(demo.waitForFinished(30000));
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    // Standard output and standard error are searched together, so help text and error messages
    // are both found.
    const QString output = QString::fromLocal8Bit(demo.readAllStandardOutput() + demo.readAllStandardError());
    QVERIFY2(output.contains(says), qPrintable(output));
    QCOMPARE(demo.exitCode(), exitCode);
}

// The test itself opens no window, so it needs no GUI application.
QTEST_GUILESS_MAIN(tst_DemoOptions)
#include "tst_demooptions.moc"
