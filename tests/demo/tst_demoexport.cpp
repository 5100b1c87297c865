/*
 * Tests DemoExport through a DemoWindowFixture. A run writes one PNG per page into a directory and
 * returns a Result counting pages, pages written and pages gone, with flags for cancelled and
 * refused runs, and it leaves a status line in the window. run delivers events while it works, so
 * a zero-delay single shot queued before run fires in the middle of the export. That is how the
 * tests change the lesson, cancel or start a second run during an export.
 */
#include "demoexport.h"
#include "demowindowfixture.h"
#include "qmlwarningguard.h"

#include <QPushButton>
#include <QTimer>

namespace {

QStringList writtenFiles(const QString &directory)
{
    // Counts only the .png files, sorted by name.
    return QDir(directory).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

} // namespace

class tst_DemoExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void writesEveryPage();
    void lessonChangedUnderTheExport_data();
    void lessonChangedUnderTheExport();
    void cancel_data();
    void cancel();
    void oneExportAtATime();
};

void tst_DemoExport::writesEveryPage()
{
    DemoWindowFixture f(6);
    QVERIFY(f.show());
    QTemporaryDir out;

    // A finished run must also remove its cancel button, as the last check shows.
    const DemoExport::Result result = f.window->exporter()->run(out.path());

    QCOMPARE(result.written, 6);
    QCOMPARE(writtenFiles(out.path()).size(), 6);
    QVERIFY2(f.window->statusText().contains(QLatin1String("6 pages exported")), qPrintable(f.window->statusText()));
    // The button to cancel is there only while an export runs.
    QVERIFY(!f.window->exporter()->cancelButton());
}

void tst_DemoExport::lessonChangedUnderTheExport_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("leastGone");
    QTest::addColumn<int>("mostGone");

    // Rows 3 to 6 are selected when Delete arrives, so exactly four pages are gone and six are
    // written.
    QTest::newRow("pages deleted with the Delete key") << "delete" << 4 << 4;
    // Page 1 may be written before the events arrive.
    QTest::newRow("another lesson opened") << "open" << 9 << 10;
}

void tst_DemoExport::lessonChangedUnderTheExport()
{
    QFETCH(QString, change);
    DemoWindowFixture f(10);
    QVERIFY(f.show());
    f.clickRow(3);
    f.clickRow(6, Qt::ShiftModifier);
    QCOMPARE(f.list()->getSelections(), (QVector<int>{3, 4, 5, 6}));
    QTemporaryDir out;

    // The progress calls deliver events: this one arrives while the export runs.
    QTimer::singleShot(0, f.window.get(), [&] {
        if (change == QLatin1String("delete"))
            QTest::keyClick(f.window.get(), Qt::Key_Delete);
        else
            f.window->openSampleLesson(3);
    });
    const DemoExport::Result result = f.window->exporter()->run(out.path());

    QFETCH(int, leastGone);
    QFETCH(int, mostGone);
    // In the open case, page 1 may already be written before the event arrives, so 9 or 10 pages
    // can be gone.
    QVERIFY(result.gone >= leastGone && result.gone <= mostGone);
    QCOMPARE(result.pages, 10);
    // With no cancel, every page is either written or counted as gone.
    QCOMPARE(result.written, result.pages - result.gone);
    QVERIFY(!result.cancelled);
    const QStringList files = writtenFiles(out.path());
    QCOMPARE(files.size(), result.written);
    QVERIFY(!files.contains(QStringLiteral("page-005.png")));
    QVERIFY2(f.window->statusText().contains(QLatin1String("skipped")), qPrintable(f.window->statusText()));
}

void tst_DemoExport::cancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("with the Cancel button") << "button";
    QTest::newRow("with Escape") << "escape";
}

void tst_DemoExport::cancel()
{
    QFETCH(QString, how);
    DemoWindowFixture f(10);
    QVERIFY(f.show());
    QTemporaryDir out;

    QTimer::singleShot(0, f.window.get(), [&] {
        if (how == QLatin1String("button")) {
            QPushButton *button = f.window->exporter()->cancelButton();
            // The button must already exist and be shown when the first queued event runs during
            // the export.
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::keyClick(f.window.get(), Qt::Key_Escape);
        }
    });
    const DemoExport::Result result = f.window->exporter()->run(out.path());

    QVERIFY(result.cancelled);
    QVERIFY(result.written < 10);
    QCOMPARE(writtenFiles(out.path()).size(), result.written);
    // The status line names the count written and the output path in this exact form.
    QCOMPARE(f.window->statusText(),
             QStringLiteral("Export cancelled: %1 of 10 pages written to %2.").arg(result.written).arg(out.path()));
    QVERIFY(!f.window->exporter()->cancelButton());
    QVERIFY(!f.window->exporter()->isRunning());
}

void tst_DemoExport::oneExportAtATime()
{
    DemoWindowFixture f(4);
    QVERIFY(f.show());
    QTemporaryDir out;
    QTemporaryDir other;
    DemoExport::Result second;

    // The second run starts from inside the first one's event handling. It must be refused and
    // write nothing, while the first still writes all four pages.
    QTimer::singleShot(0, f.window.get(), [&] { second = f.window->exporter()->run(other.path()); });
    const DemoExport::Result first = f.window->exporter()->run(out.path());

    QVERIFY(second.refused);
    QCOMPARE(writtenFiles(other.path()).size(), 0);
    QCOMPARE(first.written, 4);
}

QTEST_MAIN(tst_DemoExport)
#include "tst_demoexport.moc"
