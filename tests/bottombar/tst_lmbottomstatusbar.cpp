/*
 * Tests LmBottomStatusBar built by BarFixture on a five-slide FakePresentation with a FakeCanvas
 * and FakePresentationData. The cases check button sizes and ids, the parameters each click passes
 * to the RecordingActionsManager, and the zoom and proportion texts. They also check the roaming
 * toggle, the lifetime and labels of the handlerProgress widget, and whether texts still fit as
 * scalefactor grows. The fixture sets scalefactor before init, so every size read afterwards
 * reflects that scale; cleanup clears the property after each case. Commands are read back through
 * registry.action(id), with executeCount, lastExecuted and calls.
 */
#include "fakecanvas.h"
#include "fakemodule.h"
#include "fakepresentation.h"
#include "fakepresentationdata.h"
#include "handlerprogress.h"
#include "lmbottomstatusbar.h"
#include "lmprepareprogressbar.h"
#include "lmwidgethelper.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"
#include "testimages.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// A bar of 900 × 40 under a stand-in canvas on a five-slide presentation.
struct BarFixture
{
    // Six ids are registered; ID_MODE_TEACHING is not among them, and the teaching button's click
    // is expected to run ID_SCENARIO_TEACHING instead. The bar has no parent, so it is a top-level
    // window, and it is moved only after init.
    explicit BarFixture(double scale = 1.0)
        : registry({"ID_SCENARIO_TEACHING", "ID_SLIDE_PAGE_SCALE", "ID_MODE_TEACHING_SELECT_PAGE",
                    "ID_SLIDE_TRANSFORMER_ROVE", "ID_SETTING_SCALE", "ID_SHOW_ROAMING"})
        , presentation(5)
        , canvas(&presentation)
        , data(&presentation)
    {
        qApp->setProperty("scalefactor", scale);
        bar.setActionsManager(&registry);
        bar.setILmCanvas(&canvas);
        bar.setILmPresentationData(&data);
        bar.resize(900, 40);
        bar.init({});
        bar.move(50, 600);
    }
    QJsonObject sent(const QString &id) const { return registry.action(id)->lastExecuted(); }

    // bar is declared last, so it is destroyed before the registry, canvas and data it was given.
    TestImages images;
    RecordingActionsManager registry;
    FakePresentation presentation;
    FakeCanvas canvas;
    FakePresentationData data;
    LmBottomStatusBar bar;
};

} // namespace

class tst_LmBottomStatusBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup() { qApp->setProperty("scalefactor", QVariant()); }
    void layoutAndIds();
    void positionRecord_data();
    void positionRecord();
    void clicks_data();
    void clicks();
    void zoomText_data();
    void zoomText();
    void proportionForms_data();
    void proportionForms();
    void roamingToggleFollowsTheHost();
    void progressLifecycle();
    void progressLabels_data();
    void progressLabels();
    void pageNumberAndLanguage();
    void pageNumberFitsAtEveryScale_data();
    void pageNumberFitsAtEveryScale();
    void proportionFitsAtEveryScale_data();
    void proportionFitsAtEveryScale();
};

void tst_LmBottomStatusBar::layoutAndIds()
{
    BarFixture f;
    QCOMPARE(f.bar.size(), QSize(900, 40));
    // At scale 1 the sizes are the designed ones: the zoom button 84 × 40, the proportion button
    // 68 wide, the roaming button 50 × 40.
    QCOMPARE(f.bar.button("ID_SLIDE_PAGE_SCALE")->size(), QSize(84, 40));
    QCOMPARE(f.bar.button("ID_SETTING_SCALE")->objectName(), QStringLiteral("pagescale"));
    QCOMPARE(f.bar.button("ID_SETTING_SCALE")->width(), 68);
    QCOMPARE(f.bar.button("ID_SLIDE_TRANSFORMER_ROVE")->size(), QSize(50, 40));
    QVERIFY(f.bar.button("ID_SLIDE_TRANSFORMER_ROVE")->isCheckable());
    QCOMPARE(f.bar.button("ID_MODE_TEACHING")->size(), QSize(90, 40));
    QCOMPARE(f.bar.button("ID_MODE_TEACHING_SELECT_PAGE")->size(), QSize(40, 40));
    QVERIFY(f.bar.getProgressBar());
    QCOMPARE(f.bar.PbtScale(), f.bar.button("ID_SLIDE_PAGE_SCALE"));
    QSignalSpy queue(&f.bar, &LmBottomStatusBar::sglDownloadQueueInfoPrepare);
    // A queue request from the progress bar must come out of the status bar's own signal once,
    // with the same point.
    Q_EMIT static_cast<LmPrepareProgressBar *>(f.bar.getProgressBar()->getObject())
        ->sglDownloadQueueInfoPrepare(QPoint(3, 4));
    QCOMPARE(queue.count(), 1);
    QCOMPARE(queue.first().first().toPoint(), QPoint(3, 4));
}

void tst_LmBottomStatusBar::positionRecord_data()
{
    QTest::addColumn<int>("buttonY");
    QTest::addColumn<QString>("position");
    // The reference is the bar's own position mapped through the bar, plus
    // half its height. The bar is a window at (50, 600), so its position
    // maps to (100, 1200) and the reference is 1220, a button's y of 620.
    QTest::newRow("above the reference") << 619 << "top";
    // A y of 620 lands exactly on the reference and counts as bottom; only a smaller y reads top.
    QTest::newRow("at the reference") << 620 << "bottom";
    QTest::newRow("below the reference") << 640 << "bottom";
}

void tst_LmBottomStatusBar::positionRecord()
{
    QFETCH(int, buttonY);
    QFETCH(QString, position);
    BarFixture f;
    // The probe is a child of the bar, so its geometry is relative to the bar, and the record's x
    // and y must be that geometry mapped to global coordinates.
    QWidget probe(&f.bar);
    probe.setGeometry(10, buttonY, 30, 20);
    const QPoint origin = f.bar.mapToGlobal(QPoint(0, 0));
    const QMap<QString, QVariant> record = f.bar.getParam(&probe);
    QCOMPARE(record.value("x").toInt(), origin.x() + 10);
    QCOMPARE(record.value("y").toInt(), origin.y() + buttonY);
    QCOMPARE(record.value("width").toInt(), 30);
    QCOMPARE(record.value("height").toInt(), 20);
    QCOMPARE(record.value("position").toString(), position);
}

void tst_LmBottomStatusBar::clicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("proportion");
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("currentSlide"); // -1: none
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QVariant>("special"); // "index" or "slidescale" value

    // The geometry record every menu-opening click sends.
    const QStringList record{"height", "position", "width", "x", "y"};
    // Slide 3 is on the canvas, so only index = 3 is sent.
    QTest::newRow("teaching, slide 3 on the canvas")
        << "ID_MODE_TEACHING" << "" << "" << 3 << "ID_SCENARIO_TEACHING" << QStringList{"index"} << QVariant(3);
    // With no current slide, the command runs with no parameters at all.
    QTest::newRow("teaching, no current slide")
        << "ID_MODE_TEACHING" << "" << "" << -1 << "ID_SCENARIO_TEACHING" << QStringList() << QVariant();
    QTest::newRow("zoom menu") << "ID_SLIDE_PAGE_SCALE" << "" << "" << 0 << "ID_SLIDE_PAGE_SCALE" << record
                               << QVariant();
    QTest::newRow("teaching menu") << "ID_MODE_TEACHING_SELECT_PAGE" << "" << "" << 0
                                   << "ID_MODE_TEACHING_SELECT_PAGE" << record << QVariant();
    // When the current module is not the rover, the click switches roaming on with a parameterless
    // execute().
    QTest::newRow("roaming off: switch it on") << "ID_SLIDE_TRANSFORMER_ROVE" << "" << "ID_ITEM_SELECT" << 0
                                               << "ID_SLIDE_TRANSFORMER_ROVE" << QStringList() << QVariant();
    // When the rover is already current, the click shows the roaming view at the button's position
    // instead.
    QTest::newRow("roaming on: show the roaming view") << "ID_SLIDE_TRANSFORMER_ROVE" << "" << "ID_MODULE_ROVER" << 0
                                                        << "ID_SHOW_ROAMING" << record << QVariant();
    QTest::newRow("proportion 16 : 9") << "ID_SETTING_SCALE" << "16:9" << "" << 0 << "ID_SETTING_SCALE"
                                       << record + QStringList{"slidescale"} << QVariant("16:9");
    QTest::newRow("proportion 4 : 3") << "ID_SETTING_SCALE" << "4:3" << "" << 0 << "ID_SETTING_SCALE"
                                      << record + QStringList{"slidescale"} << QVariant("4:3");
    // 16:10 is sent with its spaces kept, unlike the other proportions, matching
    // proportionStoredForm with false.
    QTest::newRow("proportion 16 : 10 is sent as shown")
        << "ID_SETTING_SCALE" << "16:10" << "" << 0 << "ID_SETTING_SCALE" << record + QStringList{"slidescale"}
        << QVariant("16 : 10");
}

void tst_LmBottomStatusBar::clicks()
{
    QFETCH(QString, button);
    QFETCH(QString, proportion);
    QFETCH(QString, module);
    QFETCH(int, currentSlide);
    QFETCH(QString, command);
    QFETCH(QStringList, keys);
    QFETCH(QVariant, special);
    BarFixture f;
    FakeModule current(module, module);
    // An empty module name leaves the canvas with no current module.
    f.canvas.controllers.module = module.isEmpty() ? nullptr : &current;
    // None is represented by index 99, outside slides 0 to 4 of the five-slide presentation.
    f.canvas.currentIndex = currentSlide < 0 ? 99 : currentSlide;
    f.bar.updatePageScaleRate(proportion);
    f.bar.button(button)->click();

    RecordingAction *action = f.registry.action(command);
    QCOMPARE(action->executeCount(), 1);
    QJsonObject params = action->lastExecuted();
    QStringList sentKeys = params.keys();
    // Both key lists are sorted, so only the set of keys matters, not their order.
    std::sort(sentKeys.begin(), sentKeys.end());
    QStringList expected = keys;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(sentKeys, expected);
    if (special.isValid()) {
        // A row carries either an index or a slidescale check, never both.
        const QString key = keys.contains("index") ? "index" : "slidescale";
        QCOMPARE(params.value(key).toVariant(), special);
    }
    // The roaming switch must go through the parameterless execute(), not an execute with
    // parameters.
    if (command == "ID_SLIDE_TRANSFORMER_ROVE")
        QCOMPARE(action->calls.last().kind, QStringLiteral("execute()"));
    // No other command ran.
    int total = 0;
    // Any looked-up id with no registered action means an unexpected command was asked for.
    for (const QString &id : f.registry.lookups)
        total += f.registry.action(id) ? 0 : 1;
    QCOMPARE(total, 0);
}

void tst_LmBottomStatusBar::zoomText_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QVariant>("rate"); // float for updateScaleRate, int for curScale
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padding");
    QTest::addColumn<int>("origin");
    // Two-digit percentages pad by 6 px and three-digit ones by 4 px, both scaled: 6 × 1.5 = 9.
    QTest::newRow("99 pads by 6") << 1.0 << QVariant(99) << " 99% " << "padding-left: 6px" << 99;
    QTest::newRow("100 pads by 4") << 1.0 << QVariant(100) << " 100% " << "padding-left: 4px" << 100;
    QTest::newRow("99 at 1.5") << 1.5 << QVariant(99) << " 99% " << "padding-left: 9px" << 99;
    // A float rate is a fraction: 1.25 shows as 125%.
    QTest::newRow("rate 1.25") << 1.0 << QVariant(1.25f) << " 125% " << "padding-left: 4px" << 125;
    // 0.666 × 100 = 66.6, shown as 67%.
    QTest::newRow("rate 0.665 rounds") << 1.0 << QVariant(0.666f) << " 67% " << "padding-left: 6px" << 67;
    QTest::newRow("rate 0.005 rounds half up") << 1.0 << QVariant(0.005f) << " 1% " << "padding-left: 6px" << 1;
}

void tst_LmBottomStatusBar::zoomText()
{
    QFETCH(double, scale);
    QFETCH(QVariant, rate);
    QFETCH(QString, text);
    QFETCH(QString, padding);
    QFETCH(int, origin);
    // The fixture sets the scale, and a second bar without managers is then built at the scale of
    // this row.
    BarFixture f;
    qApp->setProperty("scalefactor", scale);
    LmBottomStatusBar bar;
    bar.resize(900, 40);
    bar.init({});
    // Integer rows go through updatePageScale with equal initScale and curScale, float rows
    // through updateScaleRate; either way getOriginRate must be the shown percentage.
    if (rate.type() == QVariant::Int)
        bar.updatePageScale({{"initScale", rate}, {"curScale", rate}});
    else
        bar.updateScaleRate(rate.toFloat());
    QCOMPARE(bar.PbtScale()->text(), text);
    QVERIFY2(bar.PbtScale()->styleSheet().contains(padding), qPrintable(bar.PbtScale()->styleSheet()));
    QCOMPARE(bar.getOriginRate(), origin);
}

void tst_LmBottomStatusBar::proportionForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedByTheBar");
    // The display form puts a space on each side of the colon, and the stored form removes them.
    QTest::newRow("16:9") << "16:9" << "16 : 9" << "16:9" << "16:9";
    QTest::newRow("4:3") << "4:3" << "4 : 3" << "4:3" << "4:3";
    QTest::newRow("16:10") << "16:10" << "16 : 10" << "16:10" << "16:10";
    QTest::newRow("16 : 9") << "16 : 9" << "16 : 9" << "16:9" << "16:9";
    QTest::newRow("4 : 3") << "4 : 3" << "4 : 3" << "4:3" << "4:3";
    // With false, the stored form keeps "16 : 10" spaced, while 16:9 and 4:3 are still compacted.
    QTest::newRow("16 : 10") << "16 : 10" << "16 : 10" << "16:10" << "16 : 10";
    // An unknown proportion passes through both forms unchanged.
    QTest::newRow("other") << "A4" << "A4" << "A4" << "A4";
}

void tst_LmBottomStatusBar::proportionForms()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    QFETCH(QString, stored);
    QFETCH(QString, storedByTheBar);
    QCOMPARE(LmWidgetHelper::proportionDisplayForm(text), display);
    QCOMPARE(LmWidgetHelper::proportionStoredForm(text), stored);
    QCOMPARE(LmWidgetHelper::proportionStoredForm(text, false), storedByTheBar);
    BarFixture f;
    f.bar.updatePageScaleRate(text);
    // Whichever form comes in, the proportion button shows the display form.
    QCOMPARE(f.bar.button("ID_SETTING_SCALE")->text(), display);
}

void tst_LmBottomStatusBar::roamingToggleFollowsTheHost()
{
    BarFixture f;
    QToolButton *roaming = f.bar.button("ID_SLIDE_TRANSFORMER_ROVE");
    FakeModule rover("ID_MODULE_ROVER", "ID_SLIDE_TRANSFORMER_ROVE");
    FakeModule select("ID_MODULE_SELECT", "ID_ITEM_STROKE_SELECT");
    // The toggle follows the module the host switches to: checked for the rover, unchecked for any
    // other module.
    f.bar.sltSwitchModule(&rover);
    QVERIFY(roaming->isChecked());
    f.bar.sltSwitchModule(&select);
    QVERIFY(!roaming->isChecked());
    // Setting the button state by the roaming id checks it again without a module switch.
    f.bar.setButtonState("ID_SLIDE_TRANSFORMER_ROVE");
    QVERIFY(roaming->isChecked());
    // Connected by signature, as hosts do.
    QObject host;
    // Both slots must be reachable by their normalized string signatures, as used by string-based
    // connects.
    QVERIFY(QObject::connect(&host, SIGNAL(destroyed(QObject *)), &f.bar, SLOT(progressDelete(QObject *))));
    QVERIFY(f.bar.metaObject()->indexOfSlot("sltSwitchModule(ILmModule*)") >= 0);
}

void tst_LmBottomStatusBar::progressLifecycle()
{
    BarFixture f;
    // With no progress shown, a change and an end do nothing and create no widget.
    f.bar.progressChange(10); // nothing shown: nothing happens
    f.bar.progressEnd();
    QVERIFY(!f.bar.progressWidget());

    // The first start creates a handlerProgress child of the bar with the given maximum.
    f.bar.processBegin("imageexport", 8);
    QPointer<handlerProgress> progress = f.bar.progressWidget();
    QVERIFY(progress);
    QCOMPARE(progress->objectName(), QStringLiteral("handlerProgress"));
    QCOMPARE(progress->maximum(), 8);
    QCOMPARE(progress->parentWidget(), &f.bar);

    // While one is shown, a second start keeps the same widget and its maximum of 8.
    f.bar.processBegin("cloudsave", 50); // a second start changes nothing
    QCOMPARE(f.bar.progressWidget(), progress.data());
    QCOMPARE(progress->maximum(), 8);

    f.bar.progressChange(3);
    QCOMPARE(progress->value(), 3);
    auto *bar = progress->findChild<QProgressBar *>("progressValue");
    QSignalSpy values(bar, &QProgressBar::valueChanged);
    // Ending sets the value to the maximum once, then deletes the widget, so the QPointer becomes
    // null.
    f.bar.progressEnd();
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().first().toInt(), 8); // filled before it goes
    QVERIFY(!progress);
    QVERIFY(!f.bar.progressWidget());

    f.bar.showProgressBar("cloudsave");
    // showProgressBar uses a maximum of 100.
    QCOMPARE(f.bar.progressWidget()->maximum(), 100);
    // The bar drops its pointer, but the widget stays as its child, so exactly one is found.
    f.bar.progressDelete(f.bar.progressWidget()); // forgotten, not deleted
    QVERIFY(!f.bar.progressWidget());
    QCOMPARE(f.bar.findChildren<handlerProgress *>().size(), 1);
}

void tst_LmBottomStatusBar::progressLabels_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    // Each type maps to a text id, shown untranslated here; a type outside the list leaves the
    // label empty.
    QTest::newRow("localsave") << "localsave" << "ID_FILE_SAVING";
    QTest::newRow("open") << "open" << "ID_FILE_OPENING";
    QTest::newRow("cloudopen") << "cloudopen" << "ID_FILE_DOWNLOADING";
    QTest::newRow("cloudsave") << "cloudsave" << "ID_FILE_UPLOAD_TO_CLOUD";
    // The type string is matched exactly as spelled.
    QTest::newRow("meida_export") << "meida_export" << "ID_LM_FILE_EXPORTING";
    QTest::newRow("imageexport") << "imageexport" << "ID_LM_IMAGE_EXPORTING";
    QTest::newRow("fileexport") << "fileexport" << "ID_LM_DOC_EXPORTING";
    QTest::newRow("unlisted") << "print" << "";
}

void tst_LmBottomStatusBar::progressLabels()
{
    QFETCH(QString, type);
    QFETCH(QString, key);
    BarFixture f;
    f.bar.showProgressBar(type);
    QCOMPARE(f.bar.progressWidget()->findChild<QLabel *>("label")->text(), key);
    f.bar.progressEnd();
}

void tst_LmBottomStatusBar::pageNumberAndLanguage()
{
    BarFixture f;
    f.bar.sltSetPageNumber("3/12");
    // The label is the translated id, a space and the number.
    QCOMPARE(f.bar.pageLabel()->text(), QStringLiteral("ID_BOTTOM_PAGE_NUMBER 3/12"));
    class Words : public QTranslator
    {
    public:
        // Reporting non-empty keeps the translator in use; the empty string it returns for other
        // sources counts as no translation.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            return QByteArray(source) == "ID_BOTTOM_PAGE_NUMBER" ? QStringLiteral("Page")
                 : QByteArray(source) == "ID_MODE_TEACHING"      ? QStringLiteral("Start teaching")
                                                                 : QString();
        }
    } words;
    QCoreApplication::installTranslator(&words);
    // QTRY_COMPARE gives the event loop time to deliver the language change before the label is
    // read again.
    QTRY_COMPARE(f.bar.pageLabel()->text(), QStringLiteral("Page 3/12"));
    QCOMPARE(f.bar.button("ID_MODE_TEACHING")->toolTip(), QStringLiteral("Start teaching"));
    // Removing it keeps later cases on the raw ids.
    QCoreApplication::removeTranslator(&words);
}

void tst_LmBottomStatusBar::pageNumberFitsAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void tst_LmBottomStatusBar::pageNumberFitsAtEveryScale()
{
    QFETCH(double, scale);
    BarFixture f(scale);
    f.bar.sltSetPageNumber("117/240");
    QLabel *label = f.bar.pageLabel();
    label->ensurePolished();
    // The label's own font grows with the scale; the bar's does not.
    QCOMPARE(label->font().pixelSize(), int(12 * scale));
    // The label must be at least as wide as the advance of its whole text, prefix included, at
    // that font.
    QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
             qPrintable(QStringLiteral("%1 px for \"%2\"").arg(label->width()).arg(label->text())));
}

void tst_LmBottomStatusBar::proportionFitsAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("proportion");
    QTest::addColumn<bool>("designedWidth");
    for (double scale : {1.0, 1.5, 2.0}) {
        // 16:9 must keep the designed width, while 16:10 may grow past it to fit its text.
        QTest::newRow(qPrintable(QStringLiteral("16:9 at %1").arg(scale))) << scale << "16:9" << true;
        QTest::newRow(qPrintable(QStringLiteral("16:10 at %1").arg(scale))) << scale << "16:10" << false;
    }
}

void tst_LmBottomStatusBar::proportionFitsAtEveryScale()
{
    QFETCH(double, scale);
    QFETCH(QString, proportion);
    QFETCH(bool, designedWidth);
    BarFixture f(scale);
    f.bar.updatePageScaleRate(proportion);
    QToolButton *button = f.bar.button("ID_SETTING_SCALE");
    // The whole proportion shows beside its arrow, none of it elided.
    QVERIFY2(button->width() >= button->sizeHint().width(),
             qPrintable(QStringLiteral("%1 px, %2 needed").arg(button->width()).arg(button->sizeHint().width())));
    if (designedWidth)
        QCOMPARE(button->width(), int(68 * scale));
    // Back to a short one: back to the designed width.
    f.bar.updatePageScaleRate(QStringLiteral("4:3"));
    QCOMPARE(button->width(), int(68 * scale));
}

QTEST_MAIN(tst_LmBottomStatusBar)
#include "tst_lmbottomstatusbar.moc"
