/*
 * Reads and writes the cloud settings through a default-constructed QSettings on every call, so
 * each read sees the current stored value. Getters fill in defaults and normalise URLs with
 * asCollection(); setters store exactly what they are given. isAllowed() is the scheme check that
 * the transfer applies before each request and each redirect.
 */
#include "lmcloudsettings.h"

#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString locationKey = QStringLiteral("cloud/location");
const QString publicBaseKey = QStringLiteral("cloud/publicBase");
const QString applicationKeyKey = QStringLiteral("cloud/applicationKey");
const QString transferTimeoutKey = QStringLiteral("cloud/transferTimeout");
} // namespace

const char *const LmCloudSettings::builtInApplicationKey = "0f3a9c4e7b1d2a6f8e5c3b9d1a7f4e2c";
const char *const LmCloudSettings::keyHeader = "X-Application-Key";

QUrl LmCloudSettings::defaultLocation()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Example: a data location ".../App" gives the collection ".../App/cloud/".
    return asCollection(QUrl::fromLocalFile(data + QStringLiteral("/cloud")));
}

QUrl LmCloudSettings::location()
{
    const QUrl url = QSettings().value(locationKey).toUrl();
    // An unset key reads as an invalid QUrl, so the default folder is used; a value that is set is
    // still made a collection.
    return asCollection(url.isValid() && !url.isEmpty() ? url : defaultLocation());
}

void LmCloudSettings::setLocation(const QUrl &url)
{
    QSettings().setValue(locationKey, url);
}

QUrl LmCloudSettings::publicBase()
{
    const QUrl url = QSettings().value(publicBaseKey).toUrl();
    // Falls back through location(), so when neither key is set the links start at the default
    // folder.
    return asCollection(url.isValid() && !url.isEmpty() ? url : location());
}

void LmCloudSettings::setPublicBase(const QUrl &url)
{
    QSettings().setValue(publicBaseKey, url);
}

QString LmCloudSettings::applicationKey()
{
    const QString key = QSettings().value(applicationKeyKey).toString();
    // An empty stored key counts as unset.
    return key.isEmpty() ? QString::fromLatin1(builtInApplicationKey) : key;
}

void LmCloudSettings::setApplicationKey(const QString &key)
{
    QSettings().setValue(applicationKeyKey, key);
}

int LmCloudSettings::transferTimeout()
{
    bool ok = false;
    const int ms = QSettings().value(transferTimeoutKey).toInt(&ok);
    // Example: "abc" fails toInt, and 0 or -5 are not positive; each of these gives
    // defaultTransferTimeout.
    return ok && ms > 0 ? ms : defaultTransferTimeout;
}

void LmCloudSettings::setTransferTimeout(int milliseconds)
{
    QSettings().setValue(transferTimeoutKey, milliseconds);
}

bool LmCloudSettings::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl LmCloudSettings::asCollection(QUrl url)
{
    QString path = url.path();
    // Example: the path "/data/cloud" becomes "/data/cloud/", an empty path becomes "/", and a
    // path that already ends in "/" is left as it is.
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
        url.setPath(path);
    }
    return url;
}
