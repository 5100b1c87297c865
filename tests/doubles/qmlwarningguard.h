#pragma once

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

// Fails the test that caused it on any QML warning: a binding's TypeError or
// ReferenceError, a binding loop, a page that does not load, a page's
// console.warn. Such a warning means a page shows or does less than it
// should, while the test, looking elsewhere, would pass.
//
// QtTest puts its own message handler in place when a run starts, over any
// installed before, so every test calls install() in initTestCase(). A test
// binary made by quillspan_add_test that never does ends as failed. The
// guard sees a message before QtTest does: QTest::ignoreMessage() does not
// excuse a QML warning.
class QmlWarningGuard
{
public:
    // Chains the guard in front of the handler in place; safe to call again.
    static void install();
    // True for the messages the guard fails a test on.
    static bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message);
};
