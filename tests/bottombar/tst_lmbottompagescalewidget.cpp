/*
 * Drives LmBottomPageScaleWidget through its proportion entries and checks each outcome: whether a
 * PageScaleWgt confirmation opens, which sigSettingFrameProportionChanged arguments go out, what
 * reaches the FakeConfigManager, and that the picker hides. Every case builds a Picker, which sets
 * the qApp properties scalefactor and frameProportion before setConfigManger and initWidget run. A
 * confirmation is answered by a zero-delay timer queued before the click that opens it. The
 * timer's callback finds the dialog through QApplication::activeModalWidget. cleanup clears
 * frameProportion so no case inherits the proportion of the one before.
 */
#include "fakeconfigmanager.h"
#include "lmbottompagescalewidget.h"
#include "pagescalewgt.h"
#include "qmlwarningguard.h"
#include "testimages.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The proportion picker and its confirmation when leaving 4 : 3.
class tst_LmBottomPageScaleWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    // Only frameProportion is cleared here; the cases that raise scalefactor put it back to 1.0
    // themselves.
    void cleanup() { qApp->setProperty("frameProportion", QVariant()); }
    void changes_data();
    void changes();
    void sameProportionOnlyHides();
    void currentMark_data();
    void currentMark();
    void contentTypeIsRemembered();
    void escapeCloses();
    void confirmationOpensOverTheWindow_data();
    void confirmationOpensOverTheWindow();
    void answersReadAlikeAtEveryScale_data();
    void answersReadAlikeAtEveryScale();

private:
    // Members are built in declaration order and destroyed in reverse, so widget, parented to
    // owner, goes before owner and before the config it was given.
    struct Picker
    {
        // The properties must be in place before initWidget, since the widget is built from the
        // scale and compares later choices against the current proportion.
        explicit Picker(const QString &current)
        {
            qApp->setProperty("scalefactor", 1.0);
            qApp->setProperty("frameProportion", current);
            widget.setConfigManger(&config);
            widget.initWidget({});
        }
        TestImages images;
        QWidget owner;
        FakeConfigManager config;
        LmBottomPageScaleWidget widget{&owner};
    };

    // Answers the confirmation once it is up: "change" first when asked,
    // then OK or Cancel through the dialog's own buttons.
    static void answer(const QString &how, int *dialogs)
    {
        // how is captured by value and dialogs by pointer, so the counter the case reads is the
        // one the callback increments.
        QTimer::singleShot(0, [how, dialogs] {
            auto *dialog = qobject_cast<PageScaleWgt *>(QApplication::activeModalWidget());
            // With no modal dialog nothing is counted, so a case that expected a confirmation
            // fails on its asked count.
            if (!dialog)
                return;
            ++*dialogs;
            // "change ok" clicks the change button and then OK, "ok" clicks only OK, and any other
            // answer, such as "cancel", clicks Cancel.
            if (how.startsWith("change"))
                dialog->changeButton()->click();
            if (how.endsWith("ok"))
                dialog->getOKBtn()->click();
            else
                dialog->getCancelBtn()->click();
        });
    }
};

// Choices use the display form ("4 : 3") while the expected signal and stored value use the stored
// form ("4:3").
void tst_LmBottomPageScaleWidget::changes_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("operationType");
    QTest::addColumn<QString>("answer"); // for the confirmation, when there is one
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QStringList>("signal"); // empty: none
    QTest::addColumn<bool>("stored");
    // A narrower page would cut off what stands near its right edge: asked first.
    QTest::newRow("16:9 to 4:3, asked first") << "16:9" << "4 : 3" << 0 << "change ok" << 1
                                              << QStringList{"16:9", "4:3", "contentChange"} << true;
    // A cancelled confirmation emits nothing and writes nothing, though it still counts as one
    // dialog.
    QTest::newRow("16:9 to 16:10, cancelled") << "16:9" << "16 : 10" << 0 << "cancel" << 1 << QStringList() << false;
    // A move to a wider page opens no dialog, so the answer is empty and no timer is queued.
    QTest::newRow("16:10 to 16:9, wider: no question") << "16:10" << "16 : 9" << 0 << "" << 0
                                                       << QStringList{"16:10", "16:9", "contentUnchange"} << true;
    QTest::newRow("4:3 to 16:9, confirmed as it is") << "4:3" << "16 : 9" << 0 << "ok" << 1
                                                     << QStringList{"4:3", "16:9", "contentUnchange"} << true;
    QTest::newRow("4:3 to 16:9, change chosen") << "4:3" << "16 : 9" << 0 << "change ok" << 1
                                                << QStringList{"4:3", "16:9", "contentChange"} << true;
    QTest::newRow("4:3 to 16:10, cancelled") << "4:3" << "16 : 10" << 0 << "cancel" << 1 << QStringList() << false;
    // With operation type 1 the signal still goes out, but nothing is written to the
    // configuration.
    QTest::newRow("operation type 1 announces only") << "16:10" << "16 : 9" << 1 << "" << 0
                                                     << QStringList{"16:10", "16:9", "contentUnchange"} << false;
}

void tst_LmBottomPageScaleWidget::changes()
{
    QFETCH(QString, current);
    QFETCH(QString, choice);
    QFETCH(int, operationType);
    QFETCH(QString, answer);
    QFETCH(int, dialogs);
    QFETCH(QStringList, signal);
    QFETCH(bool, stored);
    Picker p(current);
    // The operation type is set before the spy and the clicks, so it governs both rounds.
    p.widget.updateOptType(operationType);
    QSignalSpy changed(&p.widget, &LmBottomPageScaleWidget::sigSettingFrameProportionChanged);
    int asked = 0;
    // Twice: confirmation dialogs must not pile up under the owner.
    for (int round = 0; round < 2; ++round) {
        if (!answer.isEmpty())
            this->answer(answer, &asked);
        // Each round must leave the picker hidden and no PageScaleWgt child under the owner.
        p.widget.entry(choice)->click();
        QVERIFY(p.widget.isHidden());
        QCOMPARE(p.owner.findChildren<PageScaleWgt *>().size(), 0);
    }
    // One expected dialog per round gives, for "16:9 to 4:3", asked == 2.
    QCOMPARE(asked, 2 * dialogs);
    if (signal.isEmpty()) {
        QCOMPARE(changed.count(), 0);
    } else {
        // One emission per round, so two in all; only the first is compared, since both rounds
        // make the same choice.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.first().at(0).toString(), signal.at(0));
        QCOMPARE(changed.first().at(1).toString(), signal.at(1));
        QCOMPARE(changed.first().at(2).toString(), signal.at(2));
    }
    // Any write at all counts as stored.
    QCOMPARE(!p.config.writes.isEmpty(), stored);
    if (stored)
        QCOMPARE(p.config.values.value("frameProportion").toString(), signal.at(1));
    // The picker reads the application's proportion; it never writes it.
    QCOMPARE(qApp->property("frameProportion").toString(), current);
}

void tst_LmBottomPageScaleWidget::sameProportionOnlyHides()
{
    Picker p("16:9");
    QSignalSpy changed(&p.widget, &LmBottomPageScaleWidget::sigSettingFrameProportionChanged);
    p.widget.show();
    // "16 : 9" matches the current "16:9" even though the forms differ, so the picker only hides.
    p.widget.setPageScaleRate("16 : 9");
    QVERIFY(p.widget.isHidden());
    QCOMPARE(changed.count(), 0);
    QVERIFY(p.config.writes.isEmpty());
}

// Both forms of the same proportion must mark the same entry.
void tst_LmBottomPageScaleWidget::currentMark_data()
{
    QTest::addColumn<QString>("current");
    QTest::newRow("stored form") << "16:10";
    QTest::newRow("display form") << "16 : 10";
}

void tst_LmBottomPageScaleWidget::currentMark()
{
    QFETCH(QString, current);
    Picker p("16:9");
    // Before setCurScaleInfo the entry is not checkable.
    QVERIFY(!p.widget.entry("16 : 10")->isCheckable());
    p.widget.setCurScaleInfo(current);
    QStringList checked;
    for (const QString &entry : {"16 : 9", "4 : 3", "16 : 10"}) {
        if (p.widget.entry(entry)->isChecked())
            checked << entry;
    }
    // Exactly one of the three entries ends up checked, whichever form was passed.
    QCOMPARE(checked, QStringList{"16 : 10"});
}

void tst_LmBottomPageScaleWidget::contentTypeIsRemembered()
{
    Picker p("4:3");
    int asked = 0;
    // The answer is queued before the call, because moving from 4:3 to 16:9 opens the
    // confirmation.
    answer("change ok", &asked);
    p.widget.setPageScaleRate("16 : 9");
    QCOMPARE(p.widget.contentType(), QStringLiteral("contentChange"));
    // A change that asks nothing (to a wider page) starts from "unchanged".
    qApp->setProperty("frameProportion", "16:10");
    p.widget.setPageScaleRate("16 : 9");
    QCOMPARE(p.widget.contentType(), QStringLiteral("contentUnchange"));
}

void tst_LmBottomPageScaleWidget::escapeCloses()
{
    Picker p("16:9");
    p.widget.setCurScaleInfo("16:9");
    p.widget.show();
    p.widget.activateWindow();
    // The window must be active before the key press so that Escape reaches it.
    QVERIFY(QTest::qWaitForWindowActive(&p.widget));
    QTest::keyClick(&p.widget, Qt::Key_Escape);
    QVERIFY(p.widget.isHidden());
    // Closing with Escape writes nothing.
    QCOMPARE(p.config.writes.size(), 0);
}

void tst_LmBottomPageScaleWidget::confirmationOpensOverTheWindow_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("windowAt");
    QTest::newRow("1.0, window in the middle") << 1.0 << QPoint(600, 300);
    // At scale 2 near the corner, the dialog centred on the window may not fit on the screen.
    QTest::newRow("2.0, window near the corner") << 2.0 << QPoint(1500, 800);
}

void tst_LmBottomPageScaleWidget::confirmationOpensOverTheWindow()
{
    QFETCH(double, scale);
    QFETCH(QPoint, windowAt);
    Picker p("4:3");
    // The scale is raised after Picker has set 1.0, so only the second picker built below uses it.
    qApp->setProperty("scalefactor", scale);
    LmBottomPageScaleWidget picker(&p.owner);
    picker.initWidget({});
    p.owner.resize(400, 300);
    p.owner.move(windowAt);
    p.owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.owner));
    QRect dialogAt;
    // dialogAt stays an invalid QRect if no modal dialog appears, and the check after the click
    // then fails.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<PageScaleWgt *>(QApplication::activeModalWidget())) {
            dialogAt = dialog->frameGeometry();
            dialog->getCancelBtn()->click();
        }
    });
    picker.entry("16 : 9")->click();
    QVERIFY(dialogAt.isValid());
    const QRect screen = p.owner.screen()->availableGeometry();
    // Whole on the screen, and over the window it is about.
    QVERIFY2(screen.contains(dialogAt), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(dialogAt.x()).arg(dialogAt.y()).arg(dialogAt.width()).arg(dialogAt.height())));
    QVERIFY(dialogAt.intersects(p.owner.frameGeometry()));
    // Centred on it where the screen leaves room for that.
    const QRect centred(dialogAt.topLeft() + p.owner.frameGeometry().center() - dialogAt.center(), dialogAt.size());
    if (screen.contains(centred))
        QVERIFY((dialogAt.center() - p.owner.frameGeometry().center()).manhattanLength() < 10);
    qApp->setProperty("scalefactor", 1.0);
}

void tst_LmBottomPageScaleWidget::answersReadAlikeAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("0.8") << 0.8;
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void tst_LmBottomPageScaleWidget::answersReadAlikeAtEveryScale()
{
    QFETCH(double, scale);
    Picker p("4:3");
    qApp->setProperty("scalefactor", scale);
    LmBottomPageScaleWidget picker(&p.owner);
    picker.initWidget({});
    int ok = 0;
    int cancel = 0;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<PageScaleWgt *>(QApplication::activeModalWidget())) {
            // Polishing applies the style sheet first, so the pixel sizes read are the styled
            // ones.
            for (QPushButton *button : {dialog->getOKBtn(), dialog->getCancelBtn()})
                button->ensurePolished();
            ok = dialog->getOKBtn()->font().pixelSize();
            cancel = dialog->getCancelBtn()->font().pixelSize();
            dialog->getCancelBtn()->click();
        }
    });
    picker.entry("16 : 9")->click();
    // Twelve design pixels, grown with the interface, for either answer.
    QCOMPARE(ok, int(12 * scale));
    QCOMPARE(cancel, ok);
    qApp->setProperty("scalefactor", 1.0);
}

QTEST_MAIN(tst_LmBottomPageScaleWidget)
#include "tst_lmbottompagescalewidget.moc"
