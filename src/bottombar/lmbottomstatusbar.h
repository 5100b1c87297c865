#pragma once

#include "quillspan_export.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class ILmActionsManager;
class ILmCanvas;
class ILmModule;
class ILmPresentationData;
class ILmProgressBar;
class LmPrepareProgressBar;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class handlerProgress;

// The strip under the canvas: page number, file-operation progress, zoom,
// page proportion, roaming and the button that starts teaching mode. Buttons
// that open a pop-up send their screen rectangle with their command, so the
// host can place the pop-up above or below them.
class QUILLSPAN_EXPORT LmBottomStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit LmBottomStatusBar(QWidget *parent = nullptr);
    ~LmBottomStatusBar() override;

    void setActionsManager(ILmActionsManager *actionsManager);
    void setILmCanvas(ILmCanvas *canvas);
    void setILmPresentationData(ILmPresentationData *presentationData);
    void init(QMap<QString, QVariant> params);

    void setButtonState(QString id);
    void updatePageScale(QMap<QString, QVariant> params);
    void updatePageScaleRate(QString proportion);
    int getOriginRate();
    void PbtScale(QToolButton *button);
    QToolButton *PbtScale();
    void showProgressBar(QString type);
    ILmProgressBar *getProgressBar();

    Q_INVOKABLE void updateProgressBar(int val);
    Q_INVOKABLE void endProgressBar();

    // The position record sent with commands that open a pop-up.
    QMap<QString, QVariant> getParam(QWidget *button) const;
    handlerProgress *progressWidget() const;
    QLabel *pageLabel() const;
    QToolButton *button(const QString &id) const;

Q_SIGNALS:
    void sglDownloadQueueInfoPrepare(QPoint pos);

public Q_SLOTS:
    void processBegin(QString type, int count);
    void progressChange(int val);
    void progressEnd();
    void progressDelete(QObject *object);
    void updateScaleRate(float rate);
    void sltSwitchModule(ILmModule *module);
    void sltSetPageNumber(QString pageNumber);
    void btnPanelClicked(bool bChecked);

protected:
    void changeEvent(QEvent *event) override;

private:
    QToolButton *addButton(const char *id, const QString &icon, QSize size, const QString &style);
    // The five buttons, left to right, once init() has made them.
    QList<QToolButton *> buttons() const;
    QLabel *addLine(int height, const QString &style);
    void retranslateUi();

    QLabel *m_pageLabel = nullptr;
    QLabel *m_firstSeparator = nullptr;
    QLabel *m_dividerMiddle = nullptr;
    QLabel *m_secondSeparator = nullptr;
    QLabel *m_dividerTop = nullptr;
    QLabel *m_dividerBottom = nullptr;
    QToolButton *m_roamingButton = nullptr;
    QToolButton *m_teachingButton = nullptr;
    QToolButton *m_teachingMenuButton = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    QVBoxLayout *m_dividerLayout = nullptr;
    QString m_pageText;
    float m_zoomRate = 0;
    QPointer<handlerProgress> m_progress;
    LmPrepareProgressBar *m_sharedProgress = nullptr;
    QToolButton *m_zoomButton = nullptr;
    QToolButton *m_proportionButton = nullptr;
    double m_scaleFactor = 1.0;
    ILmActionsManager *m_actionsManager = nullptr;
    ILmCanvas *m_canvas = nullptr;
    ILmPresentationData *m_presentationData = nullptr;
};
