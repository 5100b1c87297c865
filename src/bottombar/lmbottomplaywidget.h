#pragma once

#include "quillspan_export.h"

#include "lmqmlpopup.h"

#include <QMap>
#include <QVariant>

class ILmActionsManager;
class ILmCanvas;
class ILmPresentationData;
class QKeyEvent;

// The teaching-start menu: a small Qt Quick page with "from the first page"
// and "from the current page". The host creates one per opening; it deletes
// itself when it loses activation.
class QUILLSPAN_EXPORT LmBottomPlayWidget : public LmQmlPopup
{
    Q_OBJECT
public:
    explicit LmBottomPlayWidget(QWidget *parent = nullptr);

    void setILmActionsManager(ILmActionsManager *actionsManager);
    void setILmCanvas(ILmCanvas *canvas);
    void setILmPresentationData(ILmPresentationData *presentationData);
    void init(QMap<QString, QVariant> params);

Q_SIGNALS:
    void signalLanguageChanged();

public:
    Q_INVOKABLE void setPalyMode(QString curMode);
    Q_INVOKABLE int getQmlWidth();
    Q_INVOKABLE int getQmlHeight();
    Q_INVOKABLE double getScaleFactor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The menu's keys: Escape closes it, the rest go to the page's list.
    bool deliverKey(QKeyEvent *event);
    void fitToEntries();

    int m_pageWidth = 0;
    int m_pageHeight = 0;
    double m_scaleFactor = 1.0;
    ILmActionsManager *m_actionsManager = nullptr;
    ILmCanvas *m_canvas = nullptr;
    ILmPresentationData *m_presentationData = nullptr;
};
