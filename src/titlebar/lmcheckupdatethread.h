#pragma once

#include "quillspan_export.h"

#include <QJsonObject>
#include <QObject>

class ILmSoftWareUpdate;

// Starts a version check with the request the update service expects. It
// keeps no state, so it can live on a thread of its own and be reached
// through a queued connection from MainMenuHelps::startThread.
class QUILLSPAN_EXPORT lmCheckupdateThread : public QObject
{
    Q_OBJECT
public:
    explicit lmCheckupdateThread(QObject *parent = nullptr);

    // The request: the installation's files, each under the application's folder.
    static QJsonObject checkRequest();

public slots:
    void threadStart(ILmSoftWareUpdate *softwareUpdate);
};
