#pragma once

#include "hostkit_export.h"

#include <QDialog>

// A frameless dialog showing one centre widget; the user drags it by any
// point that is not a control.
class HOSTKIT_EXPORT LmBaseDialog : public QDialog
{
    Q_OBJECT
public:
    LmBaseDialog(QWidget *parent, bool modal);
    ~LmBaseDialog() override;

    void setCenterWidget(QWidget *widget);
    QWidget *centerWidget() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    QWidget *m_center = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
