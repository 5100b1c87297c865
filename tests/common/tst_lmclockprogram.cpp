/*
 * Checks LmClockProgram's installed test against a system-scope settings record that each row
 * writes into a private temporary folder. initTestCase redirects native system-scope settings to
 * that folder, so it has to run before any row. Each lookup row then lays out a fresh install
 * folder, rewrites the record and asks isInstalled and programPath.
 */
#include "lmclockprogram.h"
#include "qmlwarningguard.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The clock program counts as installed only when the folder its installer
// recorded really holds it.
class tst_LmClockProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lookup_data();
    void lookup();

private:
    QTemporaryDir m_systemSettings;
};

void tst_LmClockProgram::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_systemSettings.isValid());
    // The system-wide record is read from here, not from /etc.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_systemSettings.path());
}

void tst_LmClockProgram::lookup_data()
{
    // In lookup, a "%1" in the recorded value is replaced by the row's temporary install folder.
    QTest::addColumn<QString>("recorded");   // "<none>": no value at all
    QTest::addColumn<QString>("layout");     // what lies on disk
    QTest::addColumn<bool>("installed");

    QTest::newRow("no record") << "<none>" << "program in working directory" << false;
    QTest::newRow("empty record") << "" << "program in working directory" << false;
    QTest::newRow("blank record") << "   " << "program in working directory" << false;
    QTest::newRow("folder with the program") << "%1" << "program" << true;
    QTest::newRow("padded folder with the program") << "  %1 \t" << "program" << true;
    QTest::newRow("folder without it") << "%1" << "nothing" << false;
    QTest::newRow("directory named like the program") << "%1" << "directory" << false;
    // The record names a subfolder that is never created, although the program file is written
    // into its parent.
    QTest::newRow("folder that does not exist") << "%1/gone" << "program" << false;
}

void tst_LmClockProgram::lookup()
{
    QFETCH(QString, recorded);
    QFETCH(QString, layout);
    QFETCH(bool, installed);

    QTemporaryDir install;
    QVERIFY(install.isValid());
    const QString program = QDir(install.path()).filePath(LmClockProgram::programFileName());
    if (layout == QLatin1String("program")) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (layout == QLatin1String("directory")) {
        // mkpath makes a directory at the program's own file path, so the name exists on disk but
        // is not a file.
        QVERIFY(QDir().mkpath(program));
    } else if (layout == QLatin1String("program in working directory")) {
        // A stray file beside the program that asks must not count.
        QFile file(QDir(install.path()).filePath(LmClockProgram::programFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The working directory moves into the install folder, so a lookup that resolved an empty
        // or relative path would find the file; the test's last step moves back to the temp
        // folder.
        QVERIFY(QDir::setCurrent(install.path()));
    }

    {
        // The writer opens the same system-scope store the code under test reads. clear drops
        // values left by earlier rows, and sync plus the status check put the record on disk
        // before the lookup.
        QSettings store(QSettings::NativeFormat, QSettings::SystemScope,
                        QStringLiteral("Roomly"), QStringLiteral("Kitbox"));
        store.clear();
        if (recorded != QLatin1String("<none>"))
            store.setValue(LmClockProgram::installPathValue(),
                           recorded.contains(QLatin1String("%1")) ? recorded.arg(install.path()) : recorded);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }

    QCOMPARE(LmClockProgram::isInstalled(), installed);
    if (installed)
        QCOMPARE(LmClockProgram::programPath(), QDir::cleanPath(program));
    // Without a usable record the path is empty, even though a file with the program's name sits
    // in the working directory.
    if (recorded.trimmed().isEmpty() || recorded == QLatin1String("<none>"))
        QVERIFY(LmClockProgram::programPath().isEmpty());
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

QTEST_GUILESS_MAIN(tst_LmClockProgram)
#include "tst_lmclockprogram.moc"
