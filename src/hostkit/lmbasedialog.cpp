/*
 * Implements a frameless dialog whose layout holds one centre widget and which follows left-button
 * drags on its own surface. A press records where the cursor sits in the frame, a move keeps that
 * offset, and a release ends the drag.
 */
#include "lmbasedialog.h"

#include <QMouseEvent>
#include <QVBoxLayout>

LmBaseDialog::LmBaseDialog(QWidget *parent, bool modal)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(modal);
    auto *layout = new QVBoxLayout(this);
    // No margins or spacing, so the centre widget fills the whole dialog.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

LmBaseDialog::~LmBaseDialog() = default;

void LmBaseDialog::setCenterWidget(QWidget *widget)
{
    if (m_center == widget)
        return;
    // removeWidget only takes the old widget out of the layout; it is not deleted here, so the
    // caller still owns it.
    if (m_center)
        layout()->removeWidget(m_center);
    m_center = widget;
    if (widget)
        layout()->addWidget(widget);
}

QWidget *LmBaseDialog::centerWidget() const
{
    return m_center;
}

void LmBaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Example: a press at (500, 300) with the frame at (400, 250) stores (100, 50); when the
        // cursor then reaches (520, 310), the frame moves to (420, 260).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void LmBaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void LmBaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

bool LmBaseDialog::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QDialog::nativeEvent(eventType, message, result);
}
