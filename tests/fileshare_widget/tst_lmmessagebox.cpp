/*
 * Checks the toast's size, window flags, centring, text and lifetime by building it directly from
 * a scale and a message.
 */
#include "lmmessagebox.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// The toast: sized by the scale factor, centred on the first screen, its
// words as plain text, gone by itself after two seconds.
class tst_LmMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QmlWarningGuard::install(); }
    void lookAtScale_data();
    void lookAtScale();
    void closesItselfAfterTwoSeconds();
};

void tst_LmMessageBox::lookAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("fontSize");
    // Width and height are 250 by 32 times the scale with fractions dropped, so 0.8 gives 200 by
    // 25, while the font keeps its fraction, so 1.5 gives 22.5px.
    QTest::newRow("1.0") << 1.0 << QSize(250, 32) << "font-size:15px";
    QTest::newRow("1.5") << 1.5 << QSize(375, 48) << "font-size:22.5px";
    QTest::newRow("0.8") << 0.8 << QSize(200, 25) << "font-size:12px";
}

void tst_LmMessageBox::lookAtScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(QString, fontSize);

    LmMessageBox toast(scale, QStringLiteral("<b>Update</b> is running"));
    QCOMPARE(toast.size(), size);
    QVERIFY(toast.windowFlags().testFlag(Qt::ToolTip));
    QVERIFY(toast.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Comparing integer halves lets centres one pixel apart still match when both fall in the same
    // pair.
    QCOMPARE(toast.geometry().center().x() / 2, screen.center().x() / 2);
    QCOMPARE(toast.geometry().center().y() / 2, screen.center().y() / 2);

    auto *label = toast.findChild<QLabel *>(QStringLiteral("myMid"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("<b>Update</b> is running"));
    // Markup in the message is shown as written, tags included.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY2(label->styleSheet().contains(fontSize), qPrintable(label->styleSheet()));
}

void tst_LmMessageBox::closesItselfAfterTwoSeconds()
{
    auto *toast = new LmMessageBox(1.0, QStringLiteral("Saved"));
    // Deleting on close lets the guarded pointer report when the toast has closed itself.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<LmMessageBox> alive(toast);
    toast->show();
    QVERIFY(QTest::qWaitForWindowExposed(toast));
    // Half a second before its lifetime ends the toast must still be up; the next check then
    // allows up to two seconds for it to go.
    QTest::qWait(LmMessageBox::lifetime - 500);
    QVERIFY(alive && alive->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
}

QTEST_MAIN(tst_LmMessageBox)
#include "tst_lmmessagebox.moc"
