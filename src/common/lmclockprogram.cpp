/*
 * Finds the separate clock program from the folder its installer records in the system settings,
 * joins that folder with the platform's file name, and checks that a file exists there.
 */
#include "lmclockprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString LmClockProgram::registryKey()
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Roomly\\Kitbox");
}

QString LmClockProgram::installPathValue()
{
    return QStringLiteral("InstallPath");
}

QString LmClockProgram::programFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Tickwell.exe");
#else
    return QStringLiteral("Tickwell");
#endif
}

QString LmClockProgram::installPath()
{
#ifdef Q_OS_WIN
    const QSettings store(registryKey(), QSettings::NativeFormat);
#else
    // The registry key's last two parts are the organisation and the
    // application, so the installer of either platform writes one record.
    const QSettings store(QSettings::NativeFormat, QSettings::SystemScope,
                          QStringLiteral("Roomly"), QStringLiteral("Kitbox"));
#endif
    // Trimming keeps stray spaces or a trailing newline in the recorded value out of the path.
    return store.value(installPathValue(), QString()).toString().trimmed();
}

QString LmClockProgram::programPath()
{
    const QString folder = installPath();
    if (folder.isEmpty())
        return QString();
    // cleanPath normalises the joined path: "/opt/kitbox/../kitbox" becomes
    // "/opt/kitbox/Tickwell".
    return QDir::cleanPath(QDir(folder).filePath(programFileName()));
}

bool LmClockProgram::isInstalled()
{
    const QString path = programPath();
    // A directory carrying the program's name does not count as installed.
    return !path.isEmpty() && QFileInfo(path).isFile();
}
