#pragma once

#include "hostkit_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// Sends user feedback to the cloud location (LmCloudSettings): each
// submission is one JSON document put into the collection "feedback/", the
// outbox folder for a file location.
class HOSTKIT_EXPORT LmCloudOperator : public QObject
{
    Q_OBJECT
public:
    explicit LmCloudOperator(QObject *parent = nullptr);
    ~LmCloudOperator() override;

    void setLocation(const QUrl &location);
    QUrl location() const;
    void setTransferTimeout(int milliseconds);

    // Sends "feedback", "contact" and "uid" of `params` (other keys are not
    // sent) and answers later with exactly one of the signals: accepted or
    // refused (sigUserReportWARES with the server's words), or a transfer
    // failure. `appKey` goes in the request's key header.
    void saveUserFeedBack(QString appKey, QString productName, QMap<QString, QVariant> params);

    // The longest refusal text passed on, in characters.
    static constexpr int maxMessageLength = 200;

Q_SIGNALS:
    void sigHttpNetError(QString mark);
    void sigHttpAuthenticateError();
    void sigHttpConnectError();
    void sighttptimeout();
    void sigUserReportWARES(bool accepted, QString message);

private:
    QUrl m_location;
    int m_timeout;
};
