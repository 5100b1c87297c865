/*
 * Tests the classroom-tool picker LmprepareUniversalToolWidget. It includes the clock-timer tool
 * only when the system-scope settings name an install folder that holds the clock program as a
 * file. The tests also cover the picker's QML grid, the host command a pick runs and how its frame
 * follows the widget's size and scale. initTestCase points system-scope QSettings to a temporary
 * folder before any store is opened, and it creates an image for each tool. cleanup erases the
 * record, empties the install folder and restores the working directory after every test, so each
 * test starts without the clock.
 */
#include "lmclockprogram.h"
#include "lmprepareuniversaltoolwidget.h"
#include "qmlwarningguard.h"
#include "quickitems.h"
#include "recordingactionsmanager.h"
#include "testimages.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLayout>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The full order; the clock sits at index 5, and without it the later tools move up by one.
const QStringList allTools{"ID_TOOL_4545TRIANGLE", "ID_TOOL_3060TRIANGLE", "ID_TOOL_RULER",
                           "ID_TOOL_PROTRACTOR", "ID_TOOL_COMPASS", "ID_TOOL_CLOCK_TIMER",
                           "ID_TOOL_SCREENCAPTURER", "ID_TOOL_CURTAIN"};

QStringList withoutClock()
{
    QStringList tools = allTools;
    tools.removeAll(QStringLiteral("ID_TOOL_CLOCK_TIMER"));
    return tools;
}

// Writes the installer's record: "<none>" for no value, "%1" for `folder`.
void record(const QString &recorded, const QString &folder)
{
    // The path given in initTestCase puts this store in the temporary folder.
    QSettings store(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Roomly"),
                    QStringLiteral("Kitbox"));
    // Clearing first leaves at most the one value written below.
    store.clear();
    if (recorded != QLatin1String("<none>"))
        store.setValue(LmClockProgram::installPathValue(),
                       recorded.contains(QLatin1String("%1")) ? recorded.arg(folder) : recorded);
    // Flushes to disk, so the picker's own QSettings reads the new record.
    store.sync();
}

} // namespace

// The classroom-tool picker: which tools it offers, its page and the host
// command a pick runs.
class tst_LmprepareUniversalToolWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void toolsFollowTheClockProgram_data();
    void toolsFollowTheClockProgram();
    void reserUIAfterInstallingShowsTheClock();
    void tileClickRunsTheTool_data();
    void tileClickRunsTheTool();
    void keyboardPicksATool();
    void initWindowsTwiceKeepsOneViewAndFrame();
    void frameFollowsTheHostsSize();

private:
    // The tiles on the page, in the order they stand.
    static QStringList tiles(LmprepareUniversalToolWidget &picker)
    {
        // Only named children count. A missing grid gives an empty list, which a QTRY_COMPARE
        // keeps retrying.
        QStringList names;
        QQuickItem *grid = QuickItems::find(picker.quickWidget()->rootObject(), QStringLiteral("toolGrid"));
        for (QQuickItem *tile : grid ? grid->childItems() : QList<QQuickItem *>()) {
            if (!tile->objectName().isEmpty())
                names << tile->objectName();
        }
        return names;
    }
    void openPicker(LmprepareUniversalToolWidget &picker)
    {
        picker.resize(360, 220);
        picker.initWindows({});
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.quickWidget()->status(), QQuickWidget::Ready);
    }

    QTemporaryDir m_systemSettings;
    QTemporaryDir m_install;
    std::unique_ptr<TestImages> m_images;
};

void tst_LmprepareUniversalToolWidget::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_systemSettings.isValid());
    QVERIFY(m_install.isValid());
    // The system-wide record is read from here, not from /etc.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_systemSettings.path());
    m_images.reset(new TestImages);
    for (const QString &tool : allTools)
        m_images->addImage(QStringLiteral("64_64/%1.png").arg(tool));
}

void tst_LmprepareUniversalToolWidget::cleanup()
{
    // The install folder is emptied and made again, so the next test finds it present and empty.
    record(QStringLiteral("<none>"), QString());
    QDir(m_install.path()).removeRecursively();
    QDir().mkpath(m_install.path());
    // One row moves the working directory into the install folder; this puts it back.
    QDir::setCurrent(QDir::tempPath());
}

void tst_LmprepareUniversalToolWidget::toolsFollowTheClockProgram_data()
{
    QTest::addColumn<QString>("recorded"); // "<none>": no value; "%1": the install folder
    QTest::addColumn<QString>("layout");   // what lies on disk
    QTest::addColumn<bool>("clock");
    // With no record, or an empty one, a program in the working directory does not count.
    QTest::newRow("no record") << "<none>" << "program in working directory" << false;
    QTest::newRow("empty record") << "" << "program in working directory" << false;
    // Whitespace around the recorded folder is ignored.
    QTest::newRow("padded folder with the program") << " \t%1  " << "program" << true;
    QTest::newRow("folder with the program") << "%1" << "program" << true;
    QTest::newRow("folder without it") << "%1" << "nothing" << false;
    // A directory with the program's name is not the program.
    QTest::newRow("directory named like the program") << "%1" << "directory" << false;
}

void tst_LmprepareUniversalToolWidget::toolsFollowTheClockProgram()
{
    QFETCH(QString, recorded);
    QFETCH(QString, layout);
    QFETCH(bool, clock);
    const QString program = QDir(m_install.path()).filePath(LmClockProgram::programFileName());
    if (layout == QLatin1String("program") || layout == QLatin1String("program in working directory")) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (layout == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(program));
    }
    // A stray program where the picker runs must not count.
    if (layout == QLatin1String("program in working directory"))
        QVERIFY(QDir::setCurrent(m_install.path()));
    record(recorded, m_install.path());

    // The static check and the instance list must agree.
    QCOMPARE(LmprepareUniversalToolWidget::checkToolsInstall(), clock);
    LmprepareUniversalToolWidget picker;
    const QStringList expected = clock ? allTools : withoutClock();
    QCOMPARE(picker.getShapeList(), expected);
    // The clock is inserted at its fixed place, sixth in the list.
    if (clock)
        QCOMPARE(expected.indexOf(QStringLiteral("ID_TOOL_CLOCK_TIMER")), 5);
    openPicker(picker);
    QTRY_COMPARE(tiles(picker), expected);
}

void tst_LmprepareUniversalToolWidget::reserUIAfterInstallingShowsTheClock()
{
    LmprepareUniversalToolWidget picker;
    openPicker(picker);
    QTRY_COMPARE(tiles(picker), withoutClock());
    QSignalSpy changed(&picker, &LmprepareUniversalToolWidget::signalListChanged);

    QFile program(QDir(m_install.path()).filePath(LmClockProgram::programFileName()));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    record(QStringLiteral("%1"), m_install.path());
    // The rebuild emits signalListChanged once with the new list.
    picker.reserUI();

    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toStringList(), allTools);
    QTRY_COMPARE(tiles(picker), allTools);
    // What the picker was made with stays as it was.
    QCOMPARE(picker.getShapeList(), withoutClock());

    // Uninstalled again, the next rebuild drops the tile.
    QVERIFY(program.remove());
    picker.reserUI();
    QCOMPARE(changed.last().first().toStringList(), withoutClock());
    QTRY_COMPARE(tiles(picker), withoutClock());
}

void tst_LmprepareUniversalToolWidget::tileClickRunsTheTool_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("withManager");
    QTest::newRow("ruler") << "ID_TOOL_RULER" << QStringList{"ID_LM_SHOW_GENERAL_TOOL"} << true;
    QTest::newRow("curtain, second row") << "ID_TOOL_CURTAIN" << QStringList{"ID_LM_SHOW_GENERAL_TOOL"} << true;
    // The manager lacks the command, so registry.action gives null below and nothing runs, yet the
    // picker still hides.
    QTest::newRow("host without the command") << "ID_TOOL_COMPASS" << QStringList() << true;
    // Without a manager there is no lookup at all.
    QTest::newRow("no actions manager") << "ID_TOOL_PROTRACTOR" << QStringList() << false;
}

void tst_LmprepareUniversalToolWidget::tileClickRunsTheTool()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, commands);
    QFETCH(bool, withManager);
    RecordingActionsManager registry(commands);
    LmprepareUniversalToolWidget picker;
    if (withManager)
        picker.setILmActionsManager(&registry);
    openPicker(picker);
    QQuickItem *tile = QuickItems::find(picker.quickWidget()->rootObject(), tool);
    QVERIFY(tile);
    QuickItems::click(picker.quickWidget(), tile);
    QTRY_VERIFY(picker.isHidden());

    QCOMPARE(registry.lookups,
             withManager ? QStringList{"ID_LM_SHOW_GENERAL_TOOL"} : QStringList());
    // Reached only when the command exists: its parameters come first, then one execute().
    if (RecordingAction *action = registry.action(QStringLiteral("ID_LM_SHOW_GENERAL_TOOL"))) {
        QCOMPARE(action->calls.size(), 2);
        QCOMPARE(action->calls.at(0).kind, QStringLiteral("setParameters"));
        QCOMPARE(action->calls.at(0).params, QJsonObject({{"scenario", "ID_SCENARIO_PREPARING"},
                                                          {"eventid", "ID_LM_SHOW_GENERAL_TOOL"},
                                                          {"from", "ID_APP_WHITBOARD"},
                                                          {"Tool", tool}}));
        QCOMPARE(action->calls.at(1).kind, QStringLiteral("execute()"));
    }
}

void tst_LmprepareUniversalToolWidget::keyboardPicksATool()
{
    RecordingActionsManager registry({"ID_LM_SHOW_GENERAL_TOOL"});
    LmprepareUniversalToolWidget picker;
    picker.setILmActionsManager(&registry);
    openPicker(picker);
    QTRY_VERIFY(picker.isActiveWindow());
    picker.quickWidget()->setFocus();
    // First tile, one to the right, one row down: the sixth, screen capture.
    QTest::keyClick(picker.quickWidget(), Qt::Key_Right);
    QTest::keyClick(picker.quickWidget(), Qt::Key_Right);
    QTest::keyClick(picker.quickWidget(), Qt::Key_Down);
    QTest::keyClick(picker.quickWidget(), Qt::Key_Space);
    QTRY_VERIFY(picker.isHidden());
    QCOMPARE(registry.action(QStringLiteral("ID_LM_SHOW_GENERAL_TOOL"))->lastExecuted().value("Tool").toString(),
             QStringLiteral("ID_TOOL_SCREENCAPTURER"));

    picker.show();
    picker.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Escape hides the picker without picking, so the count stays at 1.
    QTest::keyClick(picker.quickWidget(), Qt::Key_Escape);
    QTRY_VERIFY(picker.isHidden());
    QCOMPARE(registry.action(QStringLiteral("ID_LM_SHOW_GENERAL_TOOL"))->executeCount(), 1);
}

void tst_LmprepareUniversalToolWidget::initWindowsTwiceKeepsOneViewAndFrame()
{
    LmprepareUniversalToolWidget picker;
    picker.resize(360, 220);
    picker.initWindows({});
    QQuickWidget *view = picker.quickWidget();
    // A second initWindows must reuse the view and frame, not add new ones.
    picker.initWindows({});
    QCOMPARE(picker.quickWidget(), view);
    QCOMPARE(picker.findChildren<QQuickWidget *>().size(), 1);
    const QList<QFrame *> frames = picker.findChildren<QFrame *>(QStringLiteral("moreMainFrameUI"));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(view->parentWidget(), frames.first());
    QCOMPARE(frames.first()->layout()->count(), 1);
    // With scale 1.0 the frame sits 5 and 8 in from the widget's left and top. It is 10 smaller
    // each way: 360 - 10 = 350 and 220 - 10 = 210.
    QCOMPARE(frames.first()->layout()->contentsMargins(), QMargins(8, 10, 5, 3));
    QCOMPARE(frames.first()->geometry(), QRect(5, 8, 350, 210));
}

void tst_LmprepareUniversalToolWidget::frameFollowsTheHostsSize()
{
    // Set before the picker is made; the test resets it to an empty value at the end.
    qApp->setProperty("scalefactor", 1.5);
    LmprepareUniversalToolWidget picker;
    picker.resize(360, 220);
    picker.initWindows({});
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.resize(540, 330);
    QFrame *frame = picker.findChild<QFrame *>(QStringLiteral("moreMainFrameUI"));
    QVERIFY(frame);
    // Offsets and insets scale by 1.5 and are truncated: 5 becomes 7, 8 becomes 12, and 540 - 15 =
    // 525, 330 - 15 = 315.
    QTRY_COMPARE(frame->geometry(), QRect(7, 12, 525, 315));
    // The page takes the window's new size too.
    QTRY_COMPARE(picker.quickWidget()->rootObject()->width(), 525.0 - 12 - 7);
    // The margins 8, 10, 5 and 3 times 1.5 are truncated to 12, 15, 7 and 4.
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(12, 15, 7, 4));
    QCOMPARE(picker.getScaleFactory(), 1.5);
    qApp->setProperty("scalefactor", QVariant());
}

QTEST_MAIN(tst_LmprepareUniversalToolWidget)
#include "tst_lmprepareuniversaltoolwidget.moc"
