/*
 * Replaces the sharing library with one that logs each call as its name followed by its argument
 * or the file's file_guid. install sets the share factory so that every library built afterwards
 * is a recorder. last points at the newest recorder until that recorder is destroyed.
 */
#include "recordingsharelibrary.h"

#include "lmfileshare.h"

RecordingShareLibrary *RecordingShareLibrary::last = nullptr;

RecordingShareLibrary::RecordingShareLibrary(const QString &appKey, const QString &appLabel, QObject *parent)
    : LmShareClassFile(appKey, appLabel, parent)
    , appKey(appKey)
    , appLabel(appLabel)
{
    last = this;
    // The slot is cleared only if no newer library has taken it, so destroying an older recorder
    // leaves the newest one in last.
    connect(this, &QObject::destroyed, [this] {
        if (last == this)
            last = nullptr;
    });
}

void RecordingShareLibrary::onSetCodePath(QString path)
{
    calls << QStringLiteral("onSetCodePath ") + path;
}

void RecordingShareLibrary::onCheckFileIsUpload(QString fileGuid)
{
    calls << QStringLiteral("onCheckFileIsUpload ") + fileGuid;
}

void RecordingShareLibrary::onUploadFileImages(QJsonObject file)
{
    lastFile = file;
    // A record without file_guid logs the name followed by a space and nothing after it.
    calls << QStringLiteral("onUploadFileImages ") + file.value(QStringLiteral("file_guid")).toString();
}

void RecordingShareLibrary::onUploadFileInfoDB(QJsonObject record)
{
    lastFile = record;
    calls << QStringLiteral("onUploadFileInfoDB ") + record.value(QStringLiteral("file_guid")).toString();
}

void RecordingShareLibrary::onDeleteWork()
{
    calls << QStringLiteral("onDeleteWork");
}

void RecordingShareLibrary::install()
{
    LmFileShare::setShareLibraryFactory([](const QString &key, const QString &label, QObject *parent) {
        return new RecordingShareLibrary(key, label, parent);
    });
}

void RecordingShareLibrary::uninstall()
{
    // Passes an empty function to the factory setter, so the recorder factory is no longer
    // installed.
    LmFileShare::setShareLibraryFactory({});
}
