#include "demofeedrules.h"

#include <QHostAddress>

namespace DemoFeedRules {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isAllowedUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("http"))
        return isLoopbackHost(url.host());
    return url.isLocalFile();
}

bool isAllowedRedirect(const QUrl &from, const QUrl &to)
{
    if (!isAllowedUrl(to))
        return false;
    // A network answer never points at a file on this machine, and an
    // encrypted one never at a plain one.
    const QString fromScheme = from.scheme().toLower();
    const QString toScheme = to.scheme().toLower();
    if (to.isLocalFile() && !from.isLocalFile())
        return false;
    return !(fromScheme == QLatin1String("https") && toScheme != QLatin1String("https"));
}

} // namespace DemoFeedRules
