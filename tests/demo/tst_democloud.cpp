/*
 * Each test builds a DemoWindowFixture, points the window's cloud at a temporary folder through
 * setSessionLocation, triggers entries found in the menu bar by menuEntry and then checks what the
 * cloud wrote in that folder or showed in its dialogs. initTestCase puts QStandardPaths in test
 * mode and sends user-scope native QSettings to a temporary folder for the whole run, so what the
 * tests store stays there. cleanup deletes any feedback warning windows left at top level.
 */
#include "democloud.h"
#include "demowindowfixture.h"
#include "lmcloudoperator.h"
#include "lmfileshare.h"
#include "newfunctionwidget.h"
#include "qmlwarningguard.h"
#include "userfeedbackwarnwidget.h"
#include "userfeedbackwidget.h"

#include "qrreader.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextEdit>

// The demo's cloud service through its menus: File → Share ends with a code
// a phone can read, leading to the shared page; Work offline turns every
// cloud dialog to its error view; Help → Feedback fills the outbox; the
// what's-new card comes once per version, and from Help.
class tst_DemoCloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void shareFromTheFileMenu_data();
    void shareFromTheFileMenu();
    void feedbackFromTheHelpMenu();
    void whatsNewOncePerVersion();

private:
    // Where user-scope native settings go for the whole run.
    QTemporaryDir m_settings;
};

namespace {
// Searches one level deep, menu by menu and in order, and returns the first entry whose "ID"
// property or text equals id, so callers can pass a command id or a translated label; it returns
// null when nothing matches.
QAction *menuEntry(QMainWindow *window, const QString &id)
{
    for (QAction *menu : window->menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *entry : menu->menu()->actions()) {
            if (entry->property("ID").toString() == id || entry->text() == id)
                return entry;
        }
    }
    return nullptr;
}

} // namespace

void tst_DemoCloud::initTestCase()
{
    QmlWarningGuard::install();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void tst_DemoCloud::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // These windows are deleted outright rather than closed.
        if (qobject_cast<userfeedbackWarnWidget *>(w))
            delete w;
    }
}

void tst_DemoCloud::shareFromTheFileMenu_data()
{
    QTest::addColumn<bool>("offline");
    QTest::newRow("online") << false;
    QTest::newRow("offline") << true;
}

void tst_DemoCloud::shareFromTheFileMenu()
{
    QFETCH(bool, offline);
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    DemoCloud *cloud = demo.window->cloud();
    QTemporaryDir served;
    cloud->setSessionLocation(QUrl::fromLocalFile(served.path()));
    // Counts every switch between online and offline.
    QSignalSpy offlineChanges(cloud, &DemoCloud::offlineChanged);
    if (offline) {
        QAction *workOffline = menuEntry(demo.window.get(), DemoCloud::tr("Work offline"));
        QVERIFY(workOffline && workOffline->isCheckable());
        workOffline->trigger();
        QCOMPARE(offlineChanges.count(), 1);
        QVERIFY(cloud->isOffline());
        QCOMPARE(cloud->location().host(), QStringLiteral("127.0.0.1"));
    }

    QAction *share = menuEntry(demo.window.get(), QString::fromLatin1(DemoCloud::shareCommand));
    QVERIFY(share);
    share->trigger();
    LmFileShare *dialog = cloud->shareDialog();
    QVERIFY(dialog);
    if (offline) {
        QLabel *status = dialog->findChild<QLabel *>(QStringLiteral("statusLabel"));
        // The status shows the network error within fifteen seconds.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QObject::tr("ID_NetWork_Connect_Error"), 15000);
        // No shares folder means the share wrote nothing while offline.
        QVERIFY(!QDir(served.filePath(QStringLiteral("shares"))).exists());
        // Back online, the switch is counted a second time, and the offline row ends here.
        cloud->setOffline(false);
        QCOMPARE(offlineChanges.count(), 2);
        return;
    }
    QLabel *code = dialog->findChild<QLabel *>(QStringLiteral("largeCodeLabel"));
    // The code's pixmap is empty until the share has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!code->pixmap(Qt::ReturnByValue).isNull(), 15000);
    // The code leads to the shared page, which shows every page of the lesson.
    const QUrl link(readQrCode(code->pixmap(Qt::ReturnByValue).toImage()));
    QVERIFY2(link.isLocalFile(), qPrintable(link.toString()));
    QVERIFY(link.toLocalFile().startsWith(served.path() + QStringLiteral("/shares/")));
    QFile page(link.toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    // One "<img " per page: the shared page shows every page of the lesson.
    QCOMPARE(page.readAll().count("<img "), demo.document.getSlideCount());
}

void tst_DemoCloud::feedbackFromTheHelpMenu()
{
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    DemoCloud *cloud = demo.window->cloud();
    QTemporaryDir served;
    cloud->setSessionLocation(QUrl::fromLocalFile(served.path()));
    QAction *feedback = menuEntry(demo.window.get(), QString::fromLatin1(DemoCloud::feedbackCommand));
    QVERIFY(feedback);
    feedback->trigger();
    UserFeedbackWidget *form = cloud->feedbackDialog();
    QVERIFY(form && form->isVisible());
    QTest::keyClicks(form->findChild<QTextEdit *>(QStringLiteral("feedbackEdit")), QStringLiteral("Sharing works"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("submitBtn")), Qt::LeftButton);
    // Submitting hides the form.
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 15000);
    // Exactly one JSON file was written to the feedback folder.
    QCOMPARE(QDir(served.filePath(QStringLiteral("feedback"))).entryList({QStringLiteral("*.json")}).size(), 1);
    QCOMPARE(demo.command(DemoCloud::feedbackFinishCommand)->getQAction()->property("ID").toString(),
             QString::fromLatin1(DemoCloud::feedbackFinishCommand));
}

void tst_DemoCloud::whatsNewOncePerVersion()
{
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    DemoCloud *cloud = demo.window->cloud();
    // The first call shows the card; once it is closed, the second call returns false and shows
    // none.
    QVERIFY(cloud->showWhatsNewOnFirstStart());
    QPointer<NewFunctionWidget> card = cloud->whatsNewCard();
    QVERIFY(card && card->isVisible());
    card->close();
    // Closing deletes the card, and the QPointer turns null once it is gone.
    QTRY_VERIFY(card.isNull());
    QVERIFY(!cloud->showWhatsNewOnFirstStart());
    QVERIFY(!cloud->whatsNewCard());
    // The version whose card was seen is stored in the window's settings.
    QCOMPARE(demo.config->getValue(QStringLiteral("whatsNewSeenVersion")).toString(), DemoCloud::version());

    QAction *whatsNew = menuEntry(demo.window.get(), DemoCloud::tr("What's new"));
    QVERIFY(whatsNew);
    whatsNew->trigger();
    // From the Help menu the card opens again, even after it has been seen.
    QVERIFY(cloud->whatsNewCard() && cloud->whatsNewCard()->isVisible());
    cloud->whatsNewCard()->close();
}

QTEST_MAIN(tst_DemoCloud)
#include "tst_democloud.moc"
