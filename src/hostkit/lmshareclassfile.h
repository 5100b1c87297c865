#pragma once

#include "hostkit_export.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class LmCloudTransfer;

// Shares a lesson's pages through the cloud location (LmCloudSettings):
// each share is a collection "shares/<name>/" holding the page images,
// an index.html that shows them on a phone, and "record.json", written last,
// which says the share is complete. The QR code of the share's public link
// is drawn to a PNG in the cache folder and handed over as a file URL.
//
// The file description handed to onUploadFileImages carries "file_guid",
// "localfilePath" and "images", the paths of the exported page images in
// page order; the local paths stay on this machine.
class HOSTKIT_EXPORT LmShareClassFile : public QObject
{
    Q_OBJECT
public:
    LmShareClassFile(QString appKey, QString appLabel, QObject *parent = nullptr);
    ~LmShareClassFile() override;

    // Where this object sends its work; the settings' values when made.
    void setLocation(const QUrl &location);
    QUrl location() const;
    void setPublicBase(const QUrl &base);
    QUrl publicBase() const;
    void setTransferTimeout(int milliseconds);

    // The collection name of the share with this identifier: the identifier
    // itself when it is a plain name, otherwise a digest of it, so that no
    // identifier reaches outside the shares.
    static QString shareName(const QString &fileGuid);
    // The link the QR code of that share encodes.
    QUrl shareLink(const QString &fileGuid) const;
    // `text` as a QR code: whole pixels per module, a four-module quiet
    // zone, dark on light, about `approximateSize` pixels square.
    static QImage codeImage(const QString &text, int approximateSize = 512);

public Q_SLOTS:
    // Virtual so that a host can put a library of its own behind the dialog.
    // The local lesson file the next share is of; its name titles the share.
    virtual void onSetCodePath(QString path);
    // Answers with slgShareFileUpload: true and the code image URL when the
    // share is complete on the server, false when it is not there.
    virtual void onCheckFileIsUpload(QString fileGuid);
    // Uploads the images, reporting slgsharefileProgress after each, then
    // slgsharefileUploadReady with the record to store.
    virtual void onUploadFileImages(QJsonObject file);
    // Stores the record and the share's page, then slgShareFileCodeUrl.
    virtual void onUploadFileInfoDB(QJsonObject record);
    // Ends the work under way; a share left half uploaded is removed.
    virtual void onDeleteWork();

Q_SIGNALS:
    void slgShareFileCodeUrl(QString url);
    void slgHttpNetError(QString mark);
    void slgHttpAuthenticateError();
    void slgHttpConnectError();
    void slghttptimeout();
    void slgsharefileUploadReady(bool ok, QJsonObject record);
    void slgsharefileProgress(int index, int total);
    void slgShareFileUpload(bool uploaded, QString fileGuid, QString codeUrl);

private:
    void rebuildTransfer();
    void uploadImage(int index);
    void fail(int outcome, const QString &mark);
    // Writes the code image of the share; an empty string when it cannot.
    QString writeCode(const QString &fileGuid);
    QString sharePath(const QString &fileGuid) const;

    QString m_appKey;
    QString m_appLabel;
    QUrl m_location;
    QUrl m_publicBase;
    int m_timeout;
    LmCloudTransfer *m_transfer = nullptr;
    QString m_codePath;
    // The upload under way.
    QJsonObject m_file;
    QStringList m_images;
    QStringList m_pages;
    bool m_halfUploaded = false;
};
