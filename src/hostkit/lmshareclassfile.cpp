/*
 * Uploads a lesson's page images and a phone-readable index page into one cloud collection per
 * share, records completion in record.json, and draws a QR code of the share's public link. The
 * work runs as chained callbacks on an LmCloudTransfer. onUploadFileImages makes the collections
 * and sends the images one at a time through uploadImage, reporting progress and then a record.
 * onUploadFileInfoDB then writes index.html, then record.json, and reports the code URL. Transfer
 * failures go through fail(), and m_halfUploaded marks a share that onDeleteWork should remove.
 */
#include "lmshareclassfile.h"

#include "lmcloudsettings.h"
#include "lmcloudtransfer.h"

#include <qrcodegen.hpp>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
// Keeps the lowercased suffix only when it is 1 to 5 letters or digits; anything else, including
// no suffix, becomes "png". "Page.JPG" gives "jpg", "scan.tiff" gives "tiff", "a.b-c" gives "png".
QString imageSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("png");
}

// Only jpg, jpeg and png get an image type; any other suffix, such as "tiff", is sent as a generic
// byte stream.
QByteArray contentTypeOf(const QString &suffix)
{
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    return "application/octet-stream";
}

// Builds the share's page, with the title in both <title> and the heading and then one full-width
// <img> per page name, in order. Title and names are HTML-escaped. The names are relative, so a
// browser loads them from the share's own collection.
QByteArray indexPage(const QString &title, const QStringList &pages)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                  "<title>%1</title><style>body{margin:0;background:#f3f3f3;font-family:sans-serif}"
                                  "h1{font-size:18px;padding:12px;margin:0}img{display:block;width:100%;"
                                  "margin:0 0 8px 0;background:#fff}</style></head><body><h1>%1</h1>\n")
                       .arg(title.toHtmlEscaped());
    for (const QString &page : pages)
        html += QStringLiteral("<img src=\"%1\" alt=\"\">\n").arg(page.toHtmlEscaped());
    html += QStringLiteral("</body></html>\n");
    return html.toUtf8();
}
} // namespace

// Location, public base and timeout start from LmCloudSettings; the setters below change them for
// this object only.
LmShareClassFile::LmShareClassFile(QString appKey, QString appLabel, QObject *parent)
    : QObject(parent)
    , m_appKey(std::move(appKey))
    , m_appLabel(std::move(appLabel))
    , m_location(LmCloudSettings::location())
    , m_publicBase(LmCloudSettings::publicBase())
    , m_timeout(LmCloudSettings::transferTimeout())
{
    rebuildTransfer();
}

LmShareClassFile::~LmShareClassFile() = default;

void LmShareClassFile::rebuildTransfer()
{
    // On the first call m_transfer is null and the delete does nothing. The new transfer is a
    // child of this object and gets the stored timeout.
    delete m_transfer;
    m_transfer = new LmCloudTransfer(m_location, m_appKey, this);
    m_transfer->setTransferTimeout(m_timeout);
}

void LmShareClassFile::setLocation(const QUrl &location)
{
    // The transfer is built with its location, so a new location needs a new transfer.
    m_location = LmCloudSettings::asCollection(location);
    rebuildTransfer();
}

QUrl LmShareClassFile::location() const { return m_location; }

void LmShareClassFile::setPublicBase(const QUrl &base)
{
    // The public base is read only by shareLink, so no transfer rebuild is needed; links made from
    // now on use it.
    m_publicBase = LmCloudSettings::asCollection(base);
}

QUrl LmShareClassFile::publicBase() const { return m_publicBase; }

void LmShareClassFile::setTransferTimeout(int milliseconds)
{
    m_timeout = milliseconds;
    // Applied to the current transfer at once and kept in m_timeout for any transfer rebuilt
    // later.
    m_transfer->setTransferTimeout(milliseconds);
}

QString LmShareClassFile::shareName(const QString &fileGuid)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (plain.match(fileGuid).hasMatch())
        return fileGuid;
    // "lesson_01" comes back unchanged. An identifier with a slash, or one longer than 64
    // characters, becomes the first 32 hex digits of its SHA-256.
    return QString::fromLatin1(QCryptographicHash::hash(fileGuid.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString LmShareClassFile::sharePath(const QString &fileGuid) const
{
    // The trailing slash marks a collection, so file names can be appended directly.
    return QStringLiteral("shares/%1/").arg(shareName(fileGuid));
}

QUrl LmShareClassFile::shareLink(const QString &fileGuid) const
{
    QUrl relative;
    relative.setPath(sharePath(fileGuid) + QStringLiteral("index.html"));
    // QUrl::resolved replaces whatever follows the base path's last slash: a base path of /pub/
    // gives /pub/shares/<name>/index.html, but /pub gives /shares/<name>/index.html.
    return m_publicBase.resolved(relative);
}

QImage LmShareClassFile::codeImage(const QString &text, int approximateSize)
{
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    const int quiet = 4;
    // A 25-module code plus the 4-module quiet zone on each side spans 33 modules.
    const int modules = code.getSize() + 2 * quiet;
    // Integer division: 512 / 33 gives 15 pixels per module, so the image is 495 square, a little
    // under the request. qMax keeps at least one pixel per module, so a very small request yields
    // a larger image.
    const int pixels = qMax(1, approximateSize / modules);
    QImage image(modules * pixels, modules * pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Only dark modules are painted, offset by the quiet zone; the white fill supplies the light
    // modules and the border.
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y))
                painter.fillRect((x + quiet) * pixels, (y + quiet) * pixels, pixels, pixels, Qt::black);
        }
    }
    return image;
}

// The PNG is named after shareName, so writing a share's code again overwrites the same file. The
// result is a file URL string, or empty if the folder cannot be made or the save fails.
QString LmShareClassFile::writeCode(const QString &fileGuid)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/share-codes");
    if (!QDir().mkpath(folder))
        return QString();
    const QString file = folder + QLatin1Char('/') + shareName(fileGuid) + QStringLiteral(".png");
    // The code encodes the fully percent-encoded public link.
    if (!codeImage(shareLink(fileGuid).toString(QUrl::FullyEncoded)).save(file, "PNG"))
        return QString();
    return QUrl::fromLocalFile(file).toString();
}

void LmShareClassFile::onSetCodePath(QString path)
{
    // Only the base name of this path is used later, as the share's title in onUploadFileInfoDB.
    m_codePath = std::move(path);
}

void LmShareClassFile::onCheckFileIsUpload(QString fileGuid)
{
    // A share counts as uploaded only when its record.json can be fetched and parses as a JSON
    // object. record.json is written last, so uploaded pages alone do not count.
    m_transfer->get(sharePath(fileGuid) + QStringLiteral("record.json"), [this, fileGuid](const LmCloudTransfer::Result &result) {
        // A missing record is an answer, not an error: it is reported as not uploaded, with no
        // code URL.
        if (result.outcome == LmCloudTransfer::Result::NotFound) {
            Q_EMIT slgShareFileUpload(false, fileGuid, QString());
            return;
        }
        if (!result.ok()) {
            fail(result.outcome, result.mark);
            return;
        }
        QJsonParseError error;
        const QJsonDocument record = QJsonDocument::fromJson(result.body, &error);
        // A parse error and a top level that is not an object, such as an array, are both treated
        // as failures.
        if (error.error != QJsonParseError::NoError || !record.isObject()) {
            fail(LmCloudTransfer::Result::Failed, QStringLiteral("unreadable share record"));
            return;
        }
        // The code image is drawn again on every check, from the current public base.
        const QString codeUrl = writeCode(fileGuid);
        if (codeUrl.isEmpty()) {
            fail(LmCloudTransfer::Result::Failed, QStringLiteral("cannot write the code image"));
            return;
        }
        Q_EMIT slgShareFileUpload(true, fileGuid, codeUrl);
    });
}

void LmShareClassFile::onUploadFileImages(QJsonObject file)
{
    m_file = file;
    m_images.clear();
    m_pages.clear();
    // Entries that are not strings become empty strings through toString().
    for (const QJsonValue &image : file.value(QStringLiteral("images")).toArray())
        m_images.append(image.toString());
    const QString share = sharePath(file.value(QStringLiteral("file_guid")).toString());
    // Set before the collections are requested, so an onDeleteWork at any later point in this
    // upload removes the share.
    m_halfUploaded = true;
    m_transfer->makeCollections({QStringLiteral("shares/"), share}, [this](const LmCloudTransfer::Result &result) {
        if (!result.ok()) {
            fail(result.outcome, result.mark);
            return;
        }
        // Images are sent only after both collections exist.
        uploadImage(0);
    });
}

// Each image is sent from the previous one's callback, so uploads run strictly one after another
// and m_pages stays in page order.
void LmShareClassFile::uploadImage(int index)
{
    const int total = m_images.size();
    // Once past the last image (at once when there are none), the record is m_file plus "shareId"
    // and the uploaded page names.
    if (index >= total) {
        QJsonObject record = m_file;
        record.insert(QStringLiteral("shareId"), shareName(m_file.value(QStringLiteral("file_guid")).toString()));
        record.insert(QStringLiteral("pages"), QJsonArray::fromStringList(m_pages));
        Q_EMIT slgsharefileUploadReady(true, record);
        return;
    }
    const QString source = m_images.at(index);
    QFile image(source);
    // An unreadable local image ends the chain with a false ready signal instead of going through
    // fail(), so no HTTP error signal is emitted, and m_halfUploaded stays set.
    if (!image.open(QIODevice::ReadOnly)) {
        Q_EMIT slgsharefileUploadReady(false, QJsonObject());
        return;
    }
    const QString suffix = imageSuffix(source);
    // Page numbers count from 1: the third image, "c.JPG", is stored as "page3.jpg".
    const QString name = QStringLiteral("page%1.%2").arg(index + 1).arg(suffix);
    const QString share = sharePath(m_file.value(QStringLiteral("file_guid")).toString());
    m_transfer->put(share + name, image.readAll(), contentTypeOf(suffix),
                    [this, index, total, name](const LmCloudTransfer::Result &result) {
                        if (!result.ok()) {
                            fail(result.outcome, result.mark);
                            return;
                        }
                        m_pages.append(name);
                        // Progress counts completed images: after the first upload succeeds, (1,
                        // total) is emitted.
                        Q_EMIT slgsharefileProgress(index + 1, total);
                        uploadImage(index + 1);
                    });
}

void LmShareClassFile::onUploadFileInfoDB(QJsonObject record)
{
    // Only file_guid and pages are read from the record, so the local paths it carries are never
    // stored.
    const QString fileGuid = record.value(QStringLiteral("file_guid")).toString();
    const QString share = sharePath(fileGuid);
    QStringList pages;
    for (const QJsonValue &page : record.value(QStringLiteral("pages")).toArray())
        pages.append(page.toString());
    // The title is the last onSetCodePath file name without its final suffix: "Week 3.intro.lmn"
    // gives "Week 3.intro".
    const QString title = QFileInfo(m_codePath).completeBaseName();

    // What the server keeps: names of our own, no local paths.
    QJsonObject stored;
    stored.insert(QStringLiteral("file_guid"), fileGuid);
    stored.insert(QStringLiteral("title"), title);
    stored.insert(QStringLiteral("pages"), QJsonArray::fromStringList(pages));
    stored.insert(QStringLiteral("label"), m_appLabel);
    // The creation time is stored in UTC as an ISO 8601 string.
    stored.insert(QStringLiteral("created"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));

    // index.html goes first and record.json is sent only after it succeeds, so a readable record
    // means the page exists.
    m_transfer->put(share + QStringLiteral("index.html"), indexPage(title, pages), "text/html; charset=utf-8",
                    [this, share, stored, fileGuid](const LmCloudTransfer::Result &result) {
                        if (!result.ok()) {
                            fail(result.outcome, result.mark);
                            return;
                        }
                        m_transfer->put(share + QStringLiteral("record.json"), QJsonDocument(stored).toJson(),
                                        "application/json",
                                        [this, fileGuid](const LmCloudTransfer::Result &result) {
                                            if (!result.ok()) {
                                                fail(result.outcome, result.mark);
                                                return;
                                            }
                                            // Cleared only once record.json is stored; from then
                                            // on, onDeleteWork leaves the share in place.
                                            m_halfUploaded = false;
                                            const QString codeUrl = writeCode(fileGuid);
                                            if (codeUrl.isEmpty()) {
                                                fail(LmCloudTransfer::Result::Failed,
                                                     QStringLiteral("cannot write the code image"));
                                                return;
                                            }
                                            Q_EMIT slgShareFileCodeUrl(codeUrl);
                                        });
                    });
}

void LmShareClassFile::onDeleteWork()
{
    m_transfer->abortAll();
    if (m_halfUploaded) {
        // Sent without a handler: it finishes after this object is gone.
        m_transfer->remove(sharePath(m_file.value(QStringLiteral("file_guid")).toString()), nullptr);
        m_halfUploaded = false;
    }
    m_file = QJsonObject();
    m_images.clear();
    m_pages.clear();
}

// NotFound gets a fixed "HTTP 404" mark; any outcome without a signal of its own passes the
// transfer's mark through slgHttpNetError.
void LmShareClassFile::fail(int outcome, const QString &mark)
{
    switch (outcome) {
    case LmCloudTransfer::Result::ConnectFailed:
        Q_EMIT slgHttpConnectError();
        break;
    case LmCloudTransfer::Result::TimedOut:
        Q_EMIT slghttptimeout();
        break;
    case LmCloudTransfer::Result::NotAuthorized:
        Q_EMIT slgHttpAuthenticateError();
        break;
    case LmCloudTransfer::Result::NotFound:
        Q_EMIT slgHttpNetError(QStringLiteral("HTTP 404"));
        break;
    default:
        Q_EMIT slgHttpNetError(mark);
        break;
    }
}
