#pragma once

#include "lmshareclassfile.h"

#include <QStringList>

// A sharing library that sends nothing: it records each call, by name and
// argument ("onCheckFileIsUpload lesson-1"), and answers only when the test
// emits its signals.
class RecordingShareLibrary : public LmShareClassFile
{
    Q_OBJECT
public:
    RecordingShareLibrary(const QString &appKey, const QString &appLabel, QObject *parent);

    void onSetCodePath(QString path) override;
    void onCheckFileIsUpload(QString fileGuid) override;
    void onUploadFileImages(QJsonObject file) override;
    void onUploadFileInfoDB(QJsonObject record) override;
    void onDeleteWork() override;

    QString appKey;
    QString appLabel;
    QStringList calls;
    QJsonObject lastFile;

    // The library the last dialog made, while it lives.
    static RecordingShareLibrary *last;
    // Makes every share dialog built from now on use a recording library.
    static void install();
    static void uninstall();
};
