#include "qmlwarningguard.h"

#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;
bool installed = false;
// Warnings no test function could be failed for: raised from another
// thread, or between test functions.
QMutex unreportedMutex;
QStringList unreported;

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QtTest's handler prints the message and honours QTest::ignoreMessage.
    if (previousHandler)
        previousHandler(type, context, message);
    if (!QmlWarningGuard::isQmlWarning(type, context, message))
        return;
    const bool inTest = QCoreApplication::instance() && QThread::currentThread() == qApp->thread()
                        && QTest::currentTestFunction();
    if (!inTest) {
        QMutexLocker lock(&unreportedMutex);
        unreported.append(message);
        return;
    }
    const QByteArray what = "QML warning: " + message.toLocal8Bit();
    QTest::qFail(what.constData(), context.file ? context.file : __FILE__, context.file ? context.line : __LINE__);
}

// Runs as the application object goes, after the test run.
void checkAfterRun()
{
    QStringList problems;
    if (!installed)
        problems << QStringLiteral("the QML warning guard was never installed: call QmlWarningGuard::install() "
                                   "in initTestCase()");
    {
        QMutexLocker lock(&unreportedMutex);
        for (const QString &message : qAsConst(unreported))
            problems << QStringLiteral("QML warning outside a test function: ") + message;
    }
    if (problems.isEmpty())
        return;
    std::fflush(stdout);
    for (const QString &problem : qAsConst(problems))
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(problem));
    std::fflush(stderr);
    // The run's exit code is already decided; only leaving now changes it.
    std::_Exit(EXIT_FAILURE);
}

void registerCheck()
{
    qAddPostRoutine(checkAfterRun);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCheck)

void QmlWarningGuard::install()
{
    const QtMessageHandler current = qInstallMessageHandler(guardHandler);
    // Installed twice, the guard would call itself.
    if (current != guardHandler)
        previousHandler = current;
    installed = true;
}

bool QmlWarningGuard::isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // console.warn and console.error of a page, and the engine's own reports.
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js") || category.startsWith(QLatin1String("qt.qml")))
        return true;
    // The engine reports a page's errors with the page's URL as the file and
    // in front of the text: "qrc:/bottomBar/playMenu.qml:12: TypeError: …".
    static const QRegularExpression document(QStringLiteral("^(qrc|file|data|https?):\\S"));
    if (context.file && document.match(QString::fromUtf8(context.file)).hasMatch())
        return true;
    if (document.match(message).hasMatch())
        return true;
    // "QQmlComponent: Component is not ready" and the like.
    return message.startsWith(QLatin1String("QQml"));
}
