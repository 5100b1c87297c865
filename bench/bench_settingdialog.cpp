#include "fakeconfigmanager.h"
#include "lmcustomsettingwidget.h"
#include "recordingactionsmanager.h"

#include <QDir>
#include <QEventLoop>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool s_opened = false;

// What a teacher's store holds, enough for every control to show a value.
QVariantMap preferences()
{
    return {
        {"frameLanguage", "en_US"},
        {"frameteachDefaultPen", "ID_ITEM_STROKE_BRUSH"},
        {"ID_TEXTBOX_PROPERTY", QVariantMap{{"frameFont", "Microsoft YaHei"}, {"frameFontSize", "24"},
                                            {"frameFontColor", "#000000"}}},
        {"frameOpenGesture", true},
        {"ID_AUTOSAVE_PROPERTY", QVariantMap{{"frameAutoSave", true}, {"frameAutoSaveTime", "10"}}},
        {"frameShowTemplateWindow", "true"},
        {"frameOpenSpotPenWidth", false},
        {"frameSlideBackColor", "#ffffff"},
        {"frameOpenReferSubline", "false"},
        {"frameSublineColor", "#179dfe"},
        {"rovetype", "ID_TRANSFORMER_SLIDEROVE"},
        {"ID_SYSTEM_SETUP_K1", "ID_TOOL_RULER"},
        {"ID_PEN_PROPERTY", QVariantMap{{"frameDrawLineShape", "5"}, {"frameDrawPenColor", "#000000"},
                                        {"frameDrawPenStyle", "SolidLine"}}},
        {"ID_BORDER_PROPERTY", QVariantMap{{"frameDrawPaintColor", "#179dfe"}, {"frameDrawPaintPenColor", "#000000"},
                                           {"frameDrawPaintPenWidth", "2"}, {"frameDrawShapeBorderStyle", 0}}},
    };
}

// The preferences dialog as a host opens it: made, handed the store and
// the commands, built, loaded and shown until its page's first frame.
void openDialog(FakeConfigManager *store, RecordingActionsManager *registry)
{
    auto *dialog = new LmCustomSettingWidget;
    dialog->setILmConfigManager(store);
    dialog->setILmApplication(store);
    dialog->setILmActionsManager(registry);
    dialog->initWindows({});
    dialog->updateSetting();
    dialog->move(300, 150);
    QEventLoop firstFrame;
    QObject::connect(dialog->quickWidget()->quickWindow(), &QQuickWindow::afterRendering, &firstFrame,
                     &QEventLoop::quit, Qt::QueuedConnection);
    dialog->show();
    firstFrame.exec();
}

} // namespace

// Opening the preferences dialog: the first time in a process (the page's
// imports and, unless compiled ahead of time, the page itself compiled) and
// again after it was closed. Run each row in a process of its own (ctest
// does); a row after another in the same process skips.
class BenchSettingDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void open_data();
    void open();

private:
    QTemporaryDir m_cacheHome;
};

void BenchSettingDialog::initTestCase()
{
    QVERIFY(m_cacheHome.isValid());
    // Every run starts with a disk cache of its own, empty: a first start.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome.path()));
    qApp->setProperty("scalefactor", 1.0);
    qApp->setProperty("frameProportion", "16:9");
    QDir::setSearchPaths(QStringLiteral("imageDir"), {QStringLiteral(QUILLSPAN_DEMO_ICONS)});
}

void BenchSettingDialog::open_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("first open") << false;
    QTest::newRow("reopen") << true;
}

void BenchSettingDialog::open()
{
    QFETCH(bool, again);
    // QtTest runs each row twice, a warm-up and the run it keeps; only one
    // open is the first.
    static QSet<QByteArray> warmedUp;
    const QByteArray row = QTest::currentDataTag();
    if (!warmedUp.contains(row)) {
        warmedUp.insert(row);
        QBENCHMARK_ONCE {
        }
        return;
    }
    if (s_opened)
        QSKIP("a dialog was opened before in this process: run each row on its own");
    FakeConfigManager store;
    store.values = preferences();
    RecordingActionsManager registry({"ID_CHANGED_SETTING", "ID_SETTING_PREFERENCES_FINISH"});
    if (again) {
        // The teacher opened the preferences before, and closed them.
        openDialog(&store, &registry);
        LmCustomSettingWidget::m_CustomSettingWidget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!LmCustomSettingWidget::m_CustomSettingWidget);
    }
    QBENCHMARK_ONCE {
        openDialog(&store, &registry);
    }
    s_opened = true;
    QVERIFY(LmCustomSettingWidget::m_CustomSettingWidget);
    QCOMPARE(LmCustomSettingWidget::m_CustomSettingWidget->quickWidget()->status(), QQuickWidget::Ready);
    delete LmCustomSettingWidget::m_CustomSettingWidget;
}

QTEST_MAIN(BenchSettingDialog)
#include "bench_settingdialog.moc"
