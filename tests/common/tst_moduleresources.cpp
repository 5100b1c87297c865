/*
 * Loads the module library with QLibrary and checks that its resource files resolve under ":/"
 * only while it is loaded. Each row names one resource path, and the library is loaded and
 * unloaded once per row.
 */
#include <QFile>
#include <QLibrary>
#include <QtTest>

// The module's resource bundles live exactly as long as the module is loaded.
class tst_ModuleResources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void registeredWhileLoaded_data();
    void registeredWhileLoaded();
};

void tst_ModuleResources::registeredWhileLoaded_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("title logo svg") << QStringLiteral(":/Image/titleimage/svg/logo.svg");
    QTest::newRow("title close png") << QStringLiteral(":/Image/titleimage/svg/close.png");
    QTest::newRow("Chinese catalogue") << QStringLiteral(":/quillspan/translations/quillspan_zh_CN.qm");
}

void tst_ModuleResources::registeredWhileLoaded()
{
    QFETCH(QString, path);
    // The path must not resolve before loading, which shows the bundle is not part of this test
    // binary.
    QVERIFY(!QFile::exists(path));

    // The library's path comes from a compile-time macro.
    QLibrary module(QStringLiteral(QUILLSPAN_MODULE_PATH));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    QVERIFY(QFile::exists(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 0);
    file.close();

    QVERIFY2(module.unload(), qPrintable(module.errorString()));
    // After unload the same path must no longer resolve.
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(tst_ModuleResources)
#include "tst_moduleresources.moc"
