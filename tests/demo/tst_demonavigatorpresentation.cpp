/*
 * Tests destinationBeforeMove, which turns the drop row a navigator reports into a row counted
 * before the move. The fully-loaded navigator already reports rows that way. The on-demand one
 * counts as if the current row had left first, so a drop below the current row is one higher
 * before the move. For example, current 1 and reported 4 give 5, while current 6 and reported 2
 * stay 2. A reported -1, meaning nothing moved, passes through unchanged.
 */
#include "demodocument.h"
#include "demonavigatorpresentation.h"
#include "demowindowfixture.h"
#include "qmlwarningguard.h"

#include <QtTest>

class tst_DemoNavigatorPresentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void destinationBeforeMove_data();
    void destinationBeforeMove();
};

void tst_DemoNavigatorPresentation::destinationBeforeMove_data()
{
    addNavigatorColumn();
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("before");

    // The fully-loaded navigator counts rows as they stood before the move.
    QTest::newRow("fully-loaded, down") << DemoNavigatorKind::FullyLoaded << 1 << 5 << 5;
    QTest::newRow("fully-loaded, up") << DemoNavigatorKind::FullyLoaded << 6 << 2 << 2;
    QTest::newRow("fully-loaded, to the end") << DemoNavigatorKind::FullyLoaded << 0 << 12 << 12;
    // The on-demand one as if the current row had left first: one less below it.
    QTest::newRow("on-demand, down") << DemoNavigatorKind::OnDemand << 1 << 4 << 5;
    QTest::newRow("on-demand, just below the current row") << DemoNavigatorKind::OnDemand << 3 << 3 << 4;
    QTest::newRow("on-demand, up") << DemoNavigatorKind::OnDemand << 6 << 2 << 2;
    QTest::newRow("on-demand, to the end") << DemoNavigatorKind::OnDemand << 0 << 11 << 12;
    QTest::newRow("on-demand, to the top") << DemoNavigatorKind::OnDemand << 5 << 0 << 0;
    QTest::newRow("on-demand, nothing moved") << DemoNavigatorKind::OnDemand << 4 << -1 << -1;
    QTest::newRow("fully-loaded, nothing moved") << DemoNavigatorKind::FullyLoaded << 4 << -1 << -1;
}

void tst_DemoNavigatorPresentation::destinationBeforeMove()
{
    QFETCH(DemoNavigatorKind, navigator);
    QFETCH(int, current);
    QFETCH(int, reported);
    DemoDocument document;
    DemoNavigatorPresentation presentation(navigator, &document, nullptr);

    // The current row decides whether an on-demand drop lies below it and needs the extra one.
    presentation.setCurrentRow(current);

    QTEST(presentation.destinationBeforeMove(reported), "before");
}

QTEST_MAIN(tst_DemoNavigatorPresentation)
#include "tst_demonavigatorpresentation.moc"
