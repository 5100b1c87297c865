#pragma once

#include "quillspan_export.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

class ILmCanvas;
class QToolButton;
class QVBoxLayout;

// The zoom menu of the bottom bar: fixed zoom steps and "fit the page", each
// applied straight to the canvas.
class QUILLSPAN_EXPORT LmBottomScaleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LmBottomScaleWidget(QWidget *parent = nullptr);
    ~LmBottomScaleWidget() override;

    void setILmCanvas(ILmCanvas *canvas);
    void init();
    void setCurScaleInfo(const QString &text, bool adapt);
    void setScaleRate(QString rate);
    QToolButton *entry(const QString &text) const;

public Q_SLOTS:
    void btnPanelClicked(bool bChecked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QMap<QString, QVariant> m_params;
    QVBoxLayout *m_layout = nullptr;
    QMap<QString, QToolButton *> m_buttons;
    ILmCanvas *m_canvas = nullptr;
    double m_scaleFactor = 1.0;
};
