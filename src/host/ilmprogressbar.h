/*
 * Declares the host's progress indicator as a pure interface: show, update and end calls, plus
 * paired getters and setters for its title, message, progress value, download counts and flags.
 * None of these has behaviour in the code shown, so every value read back comes from the host's
 * implementation.
 */
#pragma once

#include <QRect>
#include <QString>

class QObject;

// The progress face of the host's download-queue indicator. The module
// only hands it on to the host.
class ILmProgressBar
{
public:
    virtual ~ILmProgressBar() = default;

    // A QObject face of the indicator; this interface does not name what it emits.
    virtual QObject *getObject() = 0;
    virtual void showProgressBar(QString title, QString message) = 0;
    virtual void updateProgressBar(int value) = 0;
    virtual void endProgressBar() = 0;
    virtual void setBusyStatus(bool busy) = 0;
    virtual bool getIsBusy() = 0;
    virtual int getCurProgressValue() = 0;
    virtual void setCurProgressValue(int value) = 0;
    virtual void setWidgetVisible(bool visible) = 0;
    virtual QString getMessage() = 0;
    virtual QString getTitle() = 0;
    virtual void setMessage(QString message) = 0;
    virtual void setTitle(QString title) = 0;
    virtual void setOperateType(QString type) = 0;
    virtual QString getOperateType() = 0;
    virtual int getDownCount() = 0;
    virtual void setDownCount(int count) = 0;
    virtual int getDownloadingCount() = 0;
    virtual void setDownloadingCount(int count) = 0;
    // Unlike setDownloadingCount just above, this call takes no value.
    virtual void setDownloadingCountChanged() = 0;
    virtual bool downloadIsFinished() = 0;
    virtual void setDownloadIsFinished(bool finished) = 0;
    virtual QRect getGeometry() = 0;
    virtual bool isBarVisible() = 0;
    virtual void setErrorLblVisible(bool visible) = 0;
    virtual bool haveDownfailedFile() = 0;
    virtual void setHaveDownfailedFile(bool failed) = 0;
    virtual void setProgressBarType(bool type) = 0;
    virtual bool getProgressBarType() = 0;
    virtual bool isShowTotal() = 0;
};
