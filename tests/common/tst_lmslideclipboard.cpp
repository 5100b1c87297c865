#include "lmslideclipboard.h"

#include <QtTest>

// The text rules alone; tst_lmthumbnailpanel checks that each navigator
// offers its paste command by them.
class tst_LmSlideClipboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recognisesCopiedSlides_data();
    void recognisesCopiedSlides();
};

void tst_LmSlideClipboard::recognisesCopiedSlides_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("object");
    QTest::addColumn<bool>("plain");
    QTest::newRow("object") << R"({"type":"vqzslide/demo","slides":["s1"]})" << true << false;
    QTest::newRow("object, capitals") << R"({"type":"VQZSLIDE-copy"})" << true << false;
    QTest::newRow("object after white space") << " \n\t{\"type\":\"vqzslide\"}" << true << false;
    QTest::newRow("object, type not a string") << R"({"type":["vqzslide"]})" << false << false;
    QTest::newRow("object, type nested") << R"({"data":{"type":"vqzslide"}})" << false << false;
    QTest::newRow("object, another type") << R"({"type":"image"})" << false << false;
    QTest::newRow("object cut short") << R"({"type":"vqzslide")" << false << false;
    QTest::newRow("array") << R"([{"type":"vqzslide"}])" << false << false;
    // A repeated key counts with its last value. Under make test-asan the
    // nested row also fails should the check leak the value it replaces, as
    // Qt 5.15's JSON reader does there (found by fuzz_slideclipboard).
    QTest::newRow("repeated type, last one") << R"({"type":{"a":1},"type":"vqzslide"})" << true << false;
    QTest::newRow("repeated type, last not") << R"({"type":"vqzslide","type":["x"]})" << false << false;
    QTest::newRow("repeated key, nested")
        << R"({"type":"vqzslide","r":{"type":"VQ"},"r":[],"list":[{"a":{"b":1},"a":2}]})" << true << false;
    QTest::newRow("prefixed") << "vqzslide:{\"rows\":[1]}" << false << true;
    QTest::newRow("prefixed, capitals") << "VqzSlide" << false << true;
    QTest::newRow("prefix after white space") << " vqzslide" << false << false;
    QTest::newRow("prefix cut short") << "vqzslid" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + "vqzslide" << false << false;
}

void tst_LmSlideClipboard::recognisesCopiedSlides()
{
    QFETCH(QString, text);
    QFETCH(bool, object);
    QFETCH(bool, plain);
    QCOMPARE(LmSlideClipboard::isCopiedSlideObject(text), object);
    QCOMPARE(LmSlideClipboard::isCopiedSlideText(text), plain);
}

QTEST_APPLESS_MAIN(tst_LmSlideClipboard)
#include "tst_lmslideclipboard.moc"
