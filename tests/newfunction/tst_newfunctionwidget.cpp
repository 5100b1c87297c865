/*
 * Tests NewFunctionWidget, built with a scale factor and filled by initWidget. Text tests write
 * NewFunctions.ini beside the test binary, and cleanup deletes it after each test, so a row that
 * writes nothing stands for a missing file. ReadSettings returns the text chosen from
 * [functionInformation] for the installed language, and the "newFunctionText" label shows it. The
 * other tests check the size against the scale, centring on the primary screen, dragging and both
 * ways of closing.
 */
#include "lmtranslations.h"
#include "newfunctionwidget.h"
#include "qmlwarningguard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QToolButton>
#include <QtTest>

// The what's-new card: its text from "NewFunctions.ini" beside the program
// (Chinese words intact), centred on the desktop, dragged by any point,
// closed by its button.
class tst_NewFunctionWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup() { QFile::remove(iniPath()); }
    void readsTheText_data();
    void readsTheText();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void textKeepsClearOfTheEdges();
    void centredAndSizedByTheScale_data();
    void centredAndSizedByTheScale();
    void dragKeepsThePointUnderThePointer();
    void closeButtonCloses();
    void escapeCloses();

private:
    static QString iniPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/NewFunctions.ini"); }
};

void tst_NewFunctionWidget::readsTheText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese words") << QByteArray("[functionInformation]\nChinese=1. 新增二维码分享课件\n")
                                   << QStringLiteral("1. 新增二维码分享课件");
    // A null array writes no file; this row and the next show that an absent text reads as an
    // empty string.
    QTest::newRow("missing file") << QByteArray() << QString();
    QTest::newRow("missing key") << QByteArray("[functionInformation]\nEnglish=QR share\n") << QString();
}

void tst_NewFunctionWidget::readsTheText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    // isNull rather than isEmpty, so only the missing-file row skips writing.
    if (!file.isNull()) {
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(file);
    }
    NewFunctionWidget card(1.0);
    QCOMPARE(card.ReadSettings(), text);
    card.initWidget({});
    auto *content = card.findChild<QLabel *>(QStringLiteral("newFunctionText"));
    QVERIFY(content);
    QCOMPARE(content->text(), text);
    // The title is compared through tr, so it matches whatever language is installed.
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("newFunctionTitle"))->text(), NewFunctionWidget::tr("新功能介绍"));
}

void tst_NewFunctionWidget::followsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QByteArray both("[functionInformation]\nChinese=二维码分享\nEnglish=QR sharing\n");
    QTest::newRow("English") << "en" << both << "QR sharing";
    QTest::newRow("Chinese") << "zh_CN" << both << QStringLiteral("二维码分享");
    // A language without a text of its own shows the Chinese one.
    QTest::newRow("Mongolian, no text of its own") << "mn" << both << QStringLiteral("二维码分享");
    QTest::newRow("Mongolian") << "mn" << QByteArray("[functionInformation]\nChinese=二维码分享\nMongolian=QR код\n")
                               << QStringLiteral("QR код");
    // An empty English value counts as missing and falls back to the Chinese text.
    QTest::newRow("English, empty text") << "en" << QByteArray("[functionInformation]\nChinese=二维码分享\nEnglish=\n")
                                         << QStringLiteral("二维码分享");
}

void tst_NewFunctionWidget::followsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    {
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(file);
    }
    // The card is open when the teacher switches the language.
    LmTranslations::install(QLocale(QStringLiteral("zh_CN")));
    NewFunctionWidget card(1.0);
    card.initWidget({});
    auto *content = card.findChild<QLabel *>(QStringLiteral("newFunctionText"));
    QCOMPARE(content->text(), QStringLiteral("二维码分享"));
    // The label must follow the new language without another initWidget; QTRY allows the update to
    // arrive through events.
    LmTranslations::install(QLocale(language));
    QCOMPARE(card.ReadSettings(), text);
    QTRY_COMPARE(content->text(), text);
    // Restores English so later tests don't start in the last row's language.
    LmTranslations::install(QLocale(QStringLiteral("en")));
}

void tst_NewFunctionWidget::textKeepsClearOfTheEdges()
{
    QFile ini(iniPath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Chinese wraps between any two characters: the lines fill the label.
    ini.write("[functionInformation]\nChinese=" + QStringLiteral("宽").repeated(600).toUtf8() + "\n");
    ini.close();
    NewFunctionWidget card(1.5);
    card.initWidget({});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *content = card.findChild<QLabel *>(QStringLiteral("newFunctionText"));
    // Where the words are drawn: the dark pixels of the label.
    const QImage drawn = content->grab().toImage();
    int left = drawn.width();
    int right = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Pixels with a gray value below 160 count as drawn text.
            if (qGray(drawn.pixel(x, y)) < 160) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // right stays -1 only if no dark pixel was found at all.
    QVERIFY(right >= 0);
    // The label is as wide as the card; the words keep 15 pixels (10 at
    // scale 1.5) from both of its edges.
    QVERIFY2(left >= 15, qPrintable(QString::number(left)));
    QVERIFY2(right < drawn.width() - 15, qPrintable(QStringLiteral("%1 of %2").arg(right).arg(drawn.width())));
}

void tst_NewFunctionWidget::centredAndSizedByTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    // The scale=1 size is multiplied and truncated: 478×1.5 = 717, 486×1.5 = 729, 478×0.8 = 382.4
    // → 382, 486×0.8 = 388.8 → 388.
    QTest::newRow("1.0") << 1.0 << QSize(478, 486);
    QTest::newRow("1.5") << 1.5 << QSize(717, 729);
    QTest::newRow("0.8") << 0.8 << QSize(382, 388);
}

void tst_NewFunctionWidget::centredAndSizedByTheScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    NewFunctionWidget card(scale);
    card.initWidget({});
    QCOMPARE(card.size(), size);
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    // Centring halves the free space with integer division, e.g. (1920−478)/2 = 721 and
    // (1080−486)/2 = 297.
    QCOMPARE(card.pos(), QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2));
    if (desktop.size() == QSize(1920, 1080) && scale == 1.0)
        QCOMPARE(card.pos(), QPoint(721, 297));
    QCOMPARE(card.windowModality(), Qt::ApplicationModal);
    QVERIFY(card.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The text label is 432 high at scale 1 and truncates the same way, e.g. 432×0.8 = 345.6 →
    // 345.
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("newFunctionText"))->height(), int(432 * scale));
}

void tst_NewFunctionWidget::dragKeepsThePointUnderThePointer()
{
    NewFunctionWidget card(1.0);
    card.initWidget({});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QPoint start = card.pos();
    const QPoint grip(200, 300);
    QTest::mousePress(&card, Qt::LeftButton, {}, grip);
    // The move holds the left button and shifts the global position by (−150, 80); the card must
    // move by the same offset so the grip point stays under the pointer.
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(-150, 80), card.mapToGlobal(grip) + QPoint(-150, 80),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &move);
    QTRY_COMPARE(card.pos(), start + QPoint(-150, 80));
    QTest::mouseRelease(&card, Qt::LeftButton, {}, card.mapFromGlobal(QCursor::pos()));
    // After release, a move with no button held must leave the card where the drag put it.
    QMouseEvent after(QEvent::MouseMove, grip, card.mapToGlobal(grip) + QPoint(300, 0), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&card, &after);
    QCOMPARE(card.pos(), start + QPoint(-150, 80));
}

void tst_NewFunctionWidget::closeButtonCloses()
{
    NewFunctionWidget card(1.0);
    card.initWidget({});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *close = card.findChild<QToolButton *>(QStringLiteral("newFunctionClose"));
    // The close button is 38×38 at scale 1, and its accessible name comes from the shared
    // translation ID.
    QCOMPARE(close->size(), QSize(38, 38));
    QCOMPARE(close->accessibleName(), QObject::tr("ID_CLOSED_TITLEBAR"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!card.isVisible());
}

void tst_NewFunctionWidget::escapeCloses()
{
    NewFunctionWidget card(1.0);
    card.initWidget({});
    card.show();
    card.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&card));
    // An ordinary key leaves the card open; only Escape closes it.
    QTest::keyClick(&card, Qt::Key_A);
    QVERIFY(card.isVisible());
    QTest::keyClick(&card, Qt::Key_Escape);
    QVERIFY(!card.isVisible());
}

QTEST_MAIN(tst_NewFunctionWidget)
#include "tst_newfunctionwidget.moc"
