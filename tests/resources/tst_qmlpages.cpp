#include "lmwidgethelper.h"
#include "qmlwarningguard.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The objects the module's widgets and its hosts hand pages as context
// properties: the one thing a page may name without saying whose it is.
const QStringList contextObjects{QStringLiteral("cppPlayObj"), QStringLiteral("cppScaleObj"), QStringLiteral("cppShapeObj"),
                                 QStringLiteral("cpptoolObj"), QStringLiteral("setting"), QStringLiteral("functiontool")};

struct Lint
{
    int exitCode = -1;
    QString output;
};

Lint qmllint(const QStringList &arguments)
{
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QStringLiteral(QUILLSPAN_QMLLINT), arguments);
    if (!lint.waitForFinished(60000))
        return {};
    return {lint.exitCode(), QString::fromLocal8Bit(lint.readAll()).trimmed()};
}

// What qmllint says against a page: anything its plain check prints, and
// whatever its check of unqualified names finds beyond the context objects.
QStringList lintFindings(const QString &page)
{
    QStringList findings;
    // The module's own QML elements, described for the linter, which cannot
    // load the module itself.
    const QStringList types{QStringLiteral("-i"), QStringLiteral(QUILLSPAN_QMLTYPES)};
    const Lint plain = qmllint(QStringList(types) << page);
    if (plain.exitCode != 0 || !plain.output.isEmpty())
        findings << plain.output;

    QFile file(page);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return findings << QStringLiteral("cannot read ") + page;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const Lint qualified = qmllint(QStringList(types) << QStringLiteral("--check-unqualified") << page);
    // "Warning: unqualified access at 6:12", then the line and its caret.
    static const QRegularExpression unqualified(QStringLiteral("^Warning: unqualified access at (\\d+):(\\d+)$"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*"));
    // A page named like its context object ("functiontool.qml") makes
    // qmllint take the object for the page's own type: "Property "getWidth"
    // not found on type "functiontool"" is then a use of the context object.
    static const QRegularExpression onType(QStringLiteral("^Warning: Property \"[^\"]+\" not found on type \"([^\"]+)\""));
    bool unqualifiedOnly = true;
    bool contextUse = false;
    for (const QString &line : qualified.output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch at = unqualified.match(line.trimmed());
        if (at.hasMatch()) {
            const int row = at.captured(1).toInt() - 1;
            const int column = at.captured(2).toInt() - 1;
            const QString used = row < lines.size() ? name.match(lines.at(row).mid(column)).captured() : QString();
            if (!contextObjects.contains(used))
                findings << QStringLiteral("%1:%2 names \"%3\" without saying whose it is")
                                .arg(at.captured(1), at.captured(2), used);
        } else if (contextObjects.contains(onType.match(line.trimmed()).captured(1))) {
            contextUse = true;
        } else if (line.startsWith(QLatin1String("Warning")) || line.contains(QLatin1String("Expected"))) {
            findings << line;
            unqualifiedOnly = false;
        }
    }
    // The linter may be unhappy only about what was read above.
    if (qualified.exitCode != 0 && unqualifiedOnly && !contextUse
        && !qualified.output.contains(QLatin1String("unqualified access")))
        findings << qualified.output;
    return findings;
}

// What a host gives the Qt Quick form of the zoom menu.
class ScaleMenuHost : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE int getQmlWidth() const { return 80; }
    Q_INVOKABLE int getQmlHeight() const { return 200; }
    Q_INVOKABLE QStringList getScaleList() const { return {"200%", "100%", "50%"}; }
};

QStringList texts(QQuickItem *item)
{
    QStringList found;
    if (!item)
        return found;
    if (item->inherits("QQuickText"))
        found << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        found << texts(child);
    return found;
}

} // namespace

// Every QML page of the module passes qmllint, with its check of unqualified
// names too: a name the linter cannot place is looked up through every scope
// around it at run time, where another object's property of the same name
// may answer first.
class tst_QmlPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void passesQmllint_data();
    void passesQmllint();
    void lintFindsFaults_data();
    void lintFindsFaults();
    void scaleMenuShowsTheHostsSteps();
};

void tst_QmlPages::passesQmllint_data()
{
    QTest::addColumn<QString>("page");
    const QString root = QStringLiteral(QUILLSPAN_RESOURCES_DIR);
    QDirIterator pages(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (pages.hasNext()) {
        const QString page = pages.next();
        QTest::newRow(qPrintable(QDir(root).relativeFilePath(page))) << page;
        ++count;
    }
    QVERIFY2(count > 0, "no QML page found under src/resources");
}

void tst_QmlPages::passesQmllint()
{
    QFETCH(QString, page);
    const QStringList findings = lintFindings(page);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

void tst_QmlPages::lintFindsFaults_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("finding"); // empty: none
    QTest::newRow("clean, naming a context object") << QByteArray("Item { id: root; width: cppPlayObj.getQmlWidth() }") << QString();
    QTest::newRow("clean, with an element of the module")
        << QByteArray("import com.vqz.qmcomponents 3.0\nRectangleEx { id: root; borderwidthMax: 2; hoverFlag: root.checkedFlag }")
        << QString();
    QTest::newRow("syntax error") << QByteArray("Item { width: 10 + }") << "Expected token";
    QTest::newRow("unqualified property") << QByteArray("Item { id: root; property int w: 2; Item { width: w } }")
                                          << "names \"w\" without saying whose it is";
    QTest::newRow("member of an untyped property")
        << QByteArray("Item { id: root; property var v; width: root.v.length }") << "Type \"var\" of member \"v\" not found";
}

void tst_QmlPages::lintFindsFaults()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, finding);
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.qml")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("import QtQuick 2.9\n" + body + '\n');
    page.close();
    const QString findings = lintFindings(page.fileName()).join(QLatin1Char('\n'));
    if (finding.isEmpty())
        QVERIFY2(findings.isEmpty(), qPrintable(findings));
    else
        QVERIFY2(findings.contains(finding), qPrintable(findings));
}

// No widget of the module loads this page; a host that gives it its object
// sees every zoom step it offers (and the guard, any warning).
void tst_QmlPages::scaleMenuShowsTheHostsSteps()
{
    QWidget window;
    ScaleMenuHost host;
    QQuickWidget *page = LmWidgetHelper::createQmlPage(&window, QStringLiteral("cppScaleObj"), &host,
                                                       QUrl(QStringLiteral("qrc:/bottomBar/scaleMenu.qml")));
    QCOMPARE(page->status(), QQuickWidget::Ready);
    page->resize(80, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(texts(page->rootObject()), QStringList({"200%", "100%", "50%"}));
    QCOMPARE(page->rootObject()->size(), QSizeF(80, 200));
}

QTEST_MAIN(tst_QmlPages)
#include "tst_qmlpages.moc"
