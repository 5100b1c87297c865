/*
 * Starts a copy of the system sleep program under a chosen file name and checks that
 * LmProcessProbe::isRunning reports it only for the exact name and only while the child lives.
 * initTestCase finds sleep and makes one temporary bin folder, which all rows share. Each
 * runningChild row copies sleep there under its name, runs it for 60 seconds, probes for it, and
 * then kills it.
 */
#include "lmprocessprobe.h"
#include "qmlwarningguard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The probe finds a program by the exact name the system lists it under,
// and only while it runs.
class tst_LmProcessProbe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runningChild_data();
    void runningChild();

private:
    QTemporaryDir m_bin;
    QString m_sleep;
};

void tst_LmProcessProbe::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_bin.isValid());
    m_sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QVERIFY(!m_sleep.isEmpty());
}

void tst_LmProcessProbe::runningChild_data()
{
    QTest::addColumn<QString>("program");   // the child's file name
    QTest::addColumn<QString>("asked");     // the name probed for
    QTest::addColumn<bool>("found");

    // The test process's pid goes into both names, so runs of this test side by side do not see
    // each other's children.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString shortName = QStringLiteral("qsprobe") + pid;
    const QString longName = QStringLiteral("quillspanprobe-long-") + pid;
    QTest::newRow("exact name") << shortName << shortName << true;
    QTest::newRow("prefix of the name") << shortName << shortName.left(shortName.size() - 1) << false;
    QTest::newRow("longer name") << shortName << shortName + QStringLiteral("x") << false;
    QTest::newRow("other case") << shortName << shortName.toUpper() << false;
    QTest::newRow("empty name") << shortName << QString() << false;
    QTest::newRow("long exact name") << longName << longName << true;
    // This asked name shares far more than 15 bytes with the running one, so a probe comparing
    // only a shortened name would report a false match.
    QTest::newRow("long name, same first 15 bytes") << longName << longName + QStringLiteral("-other") << false;
}

void tst_LmProcessProbe::runningChild()
{
    QFETCH(QString, program);
    QFETCH(QString, asked);
    QFETCH(bool, found);

    // programName maps the row's name to the file name; the same mapping is used for the child's
    // file and for every query.
    const QString path = QDir(m_bin.path()).filePath(LmProcessProbe::programName(program));
    // The copy is skipped when an earlier row already made this file in the shared folder.
    QVERIFY(QFile::exists(path) || QFile::copy(m_sleep, path));
    // No process of this name may run before the start, or a found row would prove nothing.
    QVERIFY(!LmProcessProbe::isRunning(LmProcessProbe::programName(program)));

    QProcess child;
    child.start(path, {QStringLiteral("60")});
    QVERIFY(child.waitForStarted(5000));
    // A positive probe is retried for up to 5 s because a just-started child may not be listed
    // yet; a negative one is checked once, while the child runs.
    if (found)
        QTRY_VERIFY_WITH_TIMEOUT(LmProcessProbe::isRunning(LmProcessProbe::programName(asked)), 5000);
    else
        QVERIFY(!LmProcessProbe::isRunning(LmProcessProbe::programName(asked)));

    child.kill();
    QVERIFY(child.waitForFinished(5000));
    // waitForFinished has reaped the child, so it must be gone from the listing.
    QVERIFY(!LmProcessProbe::isRunning(LmProcessProbe::programName(program)));
}

QTEST_GUILESS_MAIN(tst_LmProcessProbe)
#include "tst_lmprocessprobe.moc"
