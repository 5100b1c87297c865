/*
 * Declares the download indicator that implements ILmProgressBar. Each interface method is
 * forwarded to a child label, the progress bar or a plain member, and a mouse press emits
 * sglDownloadQueueInfoPrepare with its screen position.
 */
#pragma once

#include "hostkit_export.h"
#include "ilmprogressbar.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The download-queue indicator of the bottom bar: a title, a message, a thin
// progress bar and "downloading / total" counts. A click asks the host for
// the queue's details, at the click's screen position.
class HOSTKIT_EXPORT LmPrepareProgressBar : public QWidget, public ILmProgressBar
{
    Q_OBJECT
public:
    // scaleFactor multiplies the layout spacing and the bar's fixed size.
    LmPrepareProgressBar(QWidget *parent, double scaleFactor);
    ~LmPrepareProgressBar() override;

    QObject *getObject() override;
    void showProgressBar(QString title, QString message) override;
    void updateProgressBar(int value) override;
    void endProgressBar() override;
    void setBusyStatus(bool busy) override;
    bool getIsBusy() override;
    int getCurProgressValue() override;
    void setCurProgressValue(int value) override;
    void setWidgetVisible(bool visible) override;
    QString getMessage() override;
    QString getTitle() override;
    void setMessage(QString message) override;
    void setTitle(QString title) override;
    void setOperateType(QString type) override;
    QString getOperateType() override;
    int getDownCount() override;
    void setDownCount(int count) override;
    int getDownloadingCount() override;
    void setDownloadingCount(int count) override;
    void setDownloadingCountChanged() override;
    bool downloadIsFinished() override;
    void setDownloadIsFinished(bool finished) override;
    QRect getGeometry() override;
    bool isBarVisible() override;
    void setErrorLblVisible(bool visible) override;
    bool haveDownfailedFile() override;
    void setHaveDownfailedFile(bool failed) override;
    void setProgressBarType(bool type) override;
    bool getProgressBarType() override;
    bool isShowTotal() override;

Q_SIGNALS:
    // globalPos is the press point in screen coordinates.
    void sglDownloadQueueInfoPrepare(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Rewrites the count label from m_downloadingCount and m_downCount.
    void refreshCounts();

    QLabel *m_title;
    QLabel *m_message;
    QProgressBar *m_bar;
    QLabel *m_counts;
    QLabel *m_error;
    QString m_operateType;
    bool m_busy = false;
    // Starts true: no download counts as under way until showProgressBar clears it.
    bool m_finished = true;
    bool m_failed = false;
    // Only written and read through setProgressBarType and getProgressBarType.
    bool m_type = false;
    // The total, shown after the slash; any value above one makes the count label non-empty.
    int m_downCount = 0;
    // The number under way, shown before the slash.
    int m_downloadingCount = 0;
};
