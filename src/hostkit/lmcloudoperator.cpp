/*
 * Builds one feedback JSON document per call and stores it through a new LmCloudTransfer. The
 * transfer first makes the "feedback/" collection, then puts the document under a unique name, and
 * its Result becomes one of this operator's signals. Location and timeout come from
 * LmCloudSettings when the operator is created, and either can be changed before a call.
 */
#include "lmcloudoperator.h"

#include "lmcloudsettings.h"
#include "lmcloudtransfer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

LmCloudOperator::LmCloudOperator(QObject *parent)
    : QObject(parent)
    , m_location(LmCloudSettings::location())
    , m_timeout(LmCloudSettings::transferTimeout())
{
}

LmCloudOperator::~LmCloudOperator() = default;

void LmCloudOperator::setLocation(const QUrl &location)
{
    // Normalised to a collection so that the relative "feedback/" resolves inside it; with
    // ".../cloud" and no trailing slash, "feedback/" would resolve beside "cloud".
    m_location = LmCloudSettings::asCollection(location);
}

QUrl LmCloudOperator::location() const { return m_location; }

void LmCloudOperator::setTransferTimeout(int milliseconds)
{
    m_timeout = milliseconds;
}

void LmCloudOperator::saveUserFeedBack(QString appKey, QString productName, QMap<QString, QVariant> params)
{
    QJsonObject document;
    document.insert(QStringLiteral("product"), productName);
    // Only these three keys are copied, each as a string and only when present; a missing key is
    // left out rather than sent empty.
    for (const char *key : {"feedback", "contact", "uid"}) {
        const QString name = QString::fromLatin1(key);
        if (params.contains(name))
            document.insert(name, params.value(name).toString());
    }
    // The name below joins a UTC timestamp to a new UUID, so two submissions in the same second
    // still get different documents.
    document.insert(QStringLiteral("sent"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    const QString name = QStringLiteral("feedback/%1-%2.json")
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss")),
                                  QUuid::createUuid().toString(QUuid::WithoutBraces));

    // A transfer per submission: each carries the key it was given.
    auto *transfer = new LmCloudTransfer(m_location, appKey, this);
    // Replaces the timeout the transfer read from the settings with this operator's own value.
    transfer->setTransferTimeout(m_timeout);
    auto finish = [this, transfer](const LmCloudTransfer::Result &result) {
        // The transfer deletes itself once its last step answers, whether it succeeded or not. As
        // a child of this operator it is also destroyed with the operator, and in that case no
        // signal is sent.
        transfer->deleteLater();
        switch (result.outcome) {
        case LmCloudTransfer::Result::Ok:
            // The server's reply body, trimmed and cut to maxMessageLength, is passed on as the
            // acceptance message.
            Q_EMIT sigUserReportWARES(true, QString::fromUtf8(result.body).trimmed().left(maxMessageLength));
            return;
        case LmCloudTransfer::Result::ConnectFailed:
            Q_EMIT sigHttpConnectError();
            return;
        case LmCloudTransfer::Result::TimedOut:
            Q_EMIT sighttptimeout();
            return;
        case LmCloudTransfer::Result::NotAuthorized:
            Q_EMIT sigHttpAuthenticateError();
            return;
        default:
            break;
        }
        // A client error with words is the server refusing this feedback.
        const QString words = QString::fromUtf8(result.body).simplified().left(maxMessageLength);
        // Example: status 422 with a non-empty body gives sigUserReportWARES(false, that text);
        // 404, a 5xx status or an empty body falls through to sigHttpNetError.
        if (result.status >= 400 && result.status < 500 && result.status != 404 && !words.isEmpty()) {
            Q_EMIT sigUserReportWARES(false, words);
            return;
        }
        // The mark names the failure when there is one; otherwise the bare status is reported,
        // such as "HTTP 500".
        Q_EMIT sigHttpNetError(result.mark.isEmpty() ? QStringLiteral("HTTP %1").arg(result.status) : result.mark);
    };
    const QByteArray body = QJsonDocument(document).toJson(QJsonDocument::Compact);
    // put runs only after the collection exists. A failed makeCollection goes straight to finish,
    // so every call still ends in exactly one signal.
    transfer->makeCollection(QStringLiteral("feedback/"), [transfer, name, body, finish](const LmCloudTransfer::Result &result) {
        if (!result.ok()) {
            finish(result);
            return;
        }
        transfer->put(name, body, "application/json", finish);
    });
}
