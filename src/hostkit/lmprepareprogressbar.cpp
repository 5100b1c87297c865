/*
 * Implements the bottom-bar download indicator behind ILmProgressBar as a row of title, message, a
 * textless progress bar, a count label and a hidden "!" error mark. showProgressBar resets the bar
 * to zero, clears the finished flag and shows the widget; endProgressBar fills the bar, sets the
 * flag and hides it. The two count setters rewrite a "downloading/total" label, which stays blank
 * unless the total is above one. Several flags (busy, type, failed, operate type) are only stored
 * and returned, for callers to share state through the widget.
 */
#include "lmprepareprogressbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>

LmPrepareProgressBar::LmPrepareProgressBar(QWidget *parent, double scaleFactor)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_message(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_counts(new QLabel(this))
    , m_error(new QLabel(QStringLiteral("!"), this))
{
    // The object name lets style sheets target this widget.
    setObjectName(QStringLiteral("LmPrepareProgressBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(4 * scaleFactor));
    m_bar->setTextVisible(false);
    // The bar is a fixed 80 by 6 strip at scale 1; at 2.0 it becomes 160 by 12.
    m_bar->setFixedSize(static_cast<int>(80 * scaleFactor), static_cast<int>(6 * scaleFactor));
    m_error->setStyleSheet(QStringLiteral("color:#e81123;font-weight:bold;"));
    m_error->hide();
    // The casts give the initializer list a single element type; the widgets are laid out left to
    // right in this order.
    for (QWidget *w : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_message),
                       static_cast<QWidget *>(m_bar), static_cast<QWidget *>(m_counts), static_cast<QWidget *>(m_error)})
        layout->addWidget(w);
    setCursor(Qt::PointingHandCursor);
    // Starts hidden; showProgressBar is what makes it visible.
    hide();
}

LmPrepareProgressBar::~LmPrepareProgressBar() = default;

QObject *LmPrepareProgressBar::getObject() { return this; }

void LmPrepareProgressBar::showProgressBar(QString title, QString message)
{
    setTitle(title);
    setMessage(message);
    // A new run starts from zero whatever value the previous run left.
    m_bar->setValue(0);
    m_finished = false;
    show();
}

void LmPrepareProgressBar::updateProgressBar(int value) { m_bar->setValue(value); }

void LmPrepareProgressBar::endProgressBar()
{
    // The bar is filled before hiding, so getCurProgressValue reads the maximum (100 unless the
    // range is changed) after a run ends.
    m_bar->setValue(m_bar->maximum());
    m_finished = true;
    hide();
}

void LmPrepareProgressBar::setBusyStatus(bool busy) { m_busy = busy; }
bool LmPrepareProgressBar::getIsBusy() { return m_busy; }
int LmPrepareProgressBar::getCurProgressValue() { return m_bar->value(); }
void LmPrepareProgressBar::setCurProgressValue(int value) { m_bar->setValue(value); }
void LmPrepareProgressBar::setWidgetVisible(bool visible) { setVisible(visible); }
QString LmPrepareProgressBar::getMessage() { return m_message->text(); }
QString LmPrepareProgressBar::getTitle() { return m_title->text(); }
void LmPrepareProgressBar::setMessage(QString message) { m_message->setText(message); }
void LmPrepareProgressBar::setTitle(QString title) { m_title->setText(title); }
void LmPrepareProgressBar::setOperateType(QString type) { m_operateType = type; }
QString LmPrepareProgressBar::getOperateType() { return m_operateType; }
int LmPrepareProgressBar::getDownCount() { return m_downCount; }
int LmPrepareProgressBar::getDownloadingCount() { return m_downloadingCount; }
bool LmPrepareProgressBar::downloadIsFinished() { return m_finished; }
void LmPrepareProgressBar::setDownloadIsFinished(bool finished) { m_finished = finished; }
QRect LmPrepareProgressBar::getGeometry() { return geometry(); }
bool LmPrepareProgressBar::isBarVisible() { return isVisible(); }
void LmPrepareProgressBar::setErrorLblVisible(bool visible) { m_error->setVisible(visible); }
bool LmPrepareProgressBar::haveDownfailedFile() { return m_failed; }
void LmPrepareProgressBar::setHaveDownfailedFile(bool failed) { m_failed = failed; }
void LmPrepareProgressBar::setProgressBarType(bool type) { m_type = type; }
bool LmPrepareProgressBar::getProgressBarType() { return m_type; }
// A total of 0 or 1 counts as a single download, for which no total is shown.
bool LmPrepareProgressBar::isShowTotal() { return m_downCount > 1; }

void LmPrepareProgressBar::setDownCount(int count)
{
    m_downCount = count;
    refreshCounts();
}

void LmPrepareProgressBar::setDownloadingCount(int count)
{
    m_downloadingCount = count;
    refreshCounts();
}

void LmPrepareProgressBar::setDownloadingCountChanged()
{
    // Redraws the label from the stored counts without changing either.
    refreshCounts();
}

void LmPrepareProgressBar::refreshCounts()
{
    // With 2 downloading out of 5 the label reads "2/5"; with a total of 1 it is blank, whatever
    // the downloading count.
    m_counts->setText(isShowTotal() ? QStringLiteral("%1/%2").arg(m_downloadingCount).arg(m_downCount) : QString());
}

void LmPrepareProgressBar::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button emits the signal at the press's screen position. The press is not passed to
    // the base class, so it stays here.
    Q_EMIT sglDownloadQueueInfoPrepare(event->globalPos());
}
