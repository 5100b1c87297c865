#pragma once

#include "hostkit_export.h"

#include <QString>
#include <QUrl>

// Where the cloud classes send their work, read from the application's
// settings (QSettings, group "cloud") each time a cloud object is made:
//
//   cloud/location         the collection the shares and the feedback go to:
//                          a file URL (the default, a folder under the
//                          application's data location), an https:// WebDAV
//                          collection, or http:// on a loopback host only
//   cloud/publicBase       what the share links start with; the location
//                          when not set
//   cloud/applicationKey   the key sent with every request, in the
//                          X-Application-Key header; the built-in key when
//                          not set
//   cloud/transferTimeout  milliseconds a transfer may stall, 30000 when not set
class HOSTKIT_EXPORT LmCloudSettings
{
public:
    static QUrl location();
    static void setLocation(const QUrl &url);
    static QUrl publicBase();
    static void setPublicBase(const QUrl &url);
    static QString applicationKey();
    static void setApplicationKey(const QString &key);
    static int transferTimeout();
    static void setTransferTimeout(int milliseconds);

    // The folder the location points to when nothing is configured.
    static QUrl defaultLocation();
    // A URL the cloud classes may talk to: file URLs, https, and http to a
    // loopback host. Anything else would carry the key in clear.
    static bool isAllowed(const QUrl &url);
    // `url` with a trailing slash on its path: a collection, so that
    // relative names resolve inside it.
    static QUrl asCollection(QUrl url);

    static const char *const builtInApplicationKey;
    static const char *const keyHeader;
    static constexpr int defaultTransferTimeout = 30000;
};
