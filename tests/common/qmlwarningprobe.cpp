/*
 * Each slot makes one kind of message the way a page or a test would: a QML type error, an unknown
 * name, a binding loop, a console.warn, a page that is not there, a "qml" category warning from a
 * worker thread, and a plain C++ warning. The QML cases go through create, which builds a
 * throwaway engine and component from an inline body with a QtQuick import put in front of it.
 * initTestCase installs the guard first unless the environment variable is set, so the same
 * functions can run either way.
 */
#include "lmwidgethelper.h"
#include "qmlwarningguard.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QtTest>

#include <memory>
#include <thread>

// Not a suite of its own: tst_qmlwarningguard runs one function of it at a
// time and reads how the run ended. Each function causes one kind of
// warning, the way a page or a test would.
class QmlWarningProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // With QUILLSPAN_PROBE_WITHOUT_GUARD set nothing is installed, so a run shows how the same
        // function ends without the guard.
        if (!qEnvironmentVariableIsSet("QUILLSPAN_PROBE_WITHOUT_GUARD"))
            QmlWarningGuard::install();
    }

    void typeError() { create("Item { property var target: null; property int w: target.width }"); }
    void referenceError() { create("Item { property int w: nowhere.width }"); }
    void bindingLoop() { create("Item { width: height + 1; height: width + 1 }"); }
    void consoleWarn() { create("Item { Component.onCompleted: console.warn('the page warns') }"); }

    void missingPage()
    {
        QWidget host;
        QObject context;
        LmWidgetHelper::createQmlPage(&host, QStringLiteral("cppObj"), &context,
                                      QUrl(QStringLiteral("qrc:/bottomBar/noSuchPage.qml")));
        // The function passes on its own account, so any failure comes from the messages the load
        // produced.
        QVERIFY(true);
    }

    void fromAnotherThread()
    {
        // join keeps the message inside this function: it is logged before QVERIFY runs.
        std::thread([] {
            static const QLoggingCategory category("qml");
            qCWarning(category) << "a page's script warns from a worker";
        }).join();
        QVERIFY(true);
    }

    void plainWarning()
    {
        qWarning("a C++ warning, not about a page");
        create("Item { property int w: 3 }");
    }

private:
    static void create(const QByteArray &body)
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The qrc URL gives the component a location, so its messages point at a page file even
        // though the text is supplied inline.
        component.setData("import QtQuick 2.0\n" + body + '\n', QUrl(QStringLiteral("qrc:/probe/page.qml")));
        // Declared after the engine, the object is deleted before the engine goes out of scope.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }
};

QTEST_MAIN(QmlWarningProbe)
#include "qmlwarningprobe.moc"
