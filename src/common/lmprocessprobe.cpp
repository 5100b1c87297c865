#include "lmprocessprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QString LmProcessProbe::programName(const QString &baseName)
{
#ifdef Q_OS_WIN
    return baseName + QStringLiteral(".exe");
#else
    return baseName;
#endif
}

#ifdef Q_OS_WIN

bool LmProcessProbe::isRunning(const QString &name, int timeoutMs)
{
    if (name.isEmpty())
        return false;
    // Arguments go to the program as they are, through no shell.
    QProcess tasklist;
    tasklist.start(QStringLiteral("tasklist"),
                   {QStringLiteral("/NH"), QStringLiteral("/FO"), QStringLiteral("CSV"), QStringLiteral("/FI"),
                    QStringLiteral("IMAGENAME eq %1").arg(name)});
    if (!tasklist.waitForFinished(timeoutMs)) {
        tasklist.kill();
        tasklist.waitForFinished(1000);
        return false;
    }
    // A match is listed as a CSV row whose first field is the quoted name;
    // no match is a sentence, in the system's language.
    const QString output = QString::fromLocal8Bit(tasklist.readAllStandardOutput());
    return output.startsWith(QLatin1Char('"') + name);
}

#else

namespace {

// The kernel keeps the first 15 bytes of a program's name in "comm".
constexpr int commLength = 15;

QByteArray readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(256).trimmed();
}

} // namespace

bool LmProcessProbe::isRunning(const QString &name, int timeoutMs)
{
    Q_UNUSED(timeoutMs) // reading /proc does not block
    const QByteArray wanted = name.toLocal8Bit();
    if (wanted.isEmpty() || wanted.contains('/'))
        return false;
    const QByteArray wantedComm = wanted.left(commLength);
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString dir = proc.filePath(entry);
        if (readFirstLine(dir + QStringLiteral("/comm")) != wantedComm)
            continue;
        if (wanted.size() <= commLength)
            return true;
        // A long name is cut in "comm": the executable's own name decides.
        const QString target = QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget();
        if (!target.isEmpty() && QFileInfo(target).fileName().toLocal8Bit() == wanted)
            return true;
    }
    return false;
}

#endif
