/*
 * Hover handling for RectangleEx: hoverEnterEvent widens the border through showHover and arms one
 * 100 ms check, checkHover, which shrinks the border again if the pointer has already gone and the
 * item is not checked. hoverLeaveEvent shrinks it directly but leaves a checked item's border as
 * it is. In hover handling the border and the hover flag change together, and both change signals
 * follow each hover event.
 */
#include "rectangleex.h"

RectangleEx::RectangleEx(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    // One-shot: each entry checks once, 100 ms later, and a pending check is not restarted by
    // another entry.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RectangleEx::checkHover);
}

RectangleEx::~RectangleEx() = default;

double RectangleEx::borderwidth() const { return m_borderwidth; }
void RectangleEx::setBorderwidth(double value) { m_borderwidth = value; }
double RectangleEx::borderwidthMin() const { return m_borderwidthMin; }
void RectangleEx::setBorderwidthMin(double value) { m_borderwidthMin = value; }
double RectangleEx::borderwidthMax() const { return m_borderwidthMax; }
void RectangleEx::setBorderwidthMax(double value) { m_borderwidthMax = value; }
bool RectangleEx::hoverFlag() const { return m_hoverFlag; }
bool RectangleEx::checkedFlag() const { return m_checkedFlag; }
void RectangleEx::setCheckedFlag(bool value) { m_checkedFlag = value; }

void RectangleEx::setHoverFlag(bool value)
{
    m_hoverFlag = value;
    Q_EMIT hoverFlagChanged();
}

void RectangleEx::checkHover()
{
    // A checked item keeps its wide border even when the pointer is gone.
    if (!isUnderMouse() && !m_checkedFlag)
        showHover(false);
}

void RectangleEx::hoverEnterEvent(QHoverEvent *event)
{
    Q_UNUSED(event)
    if (!m_timer.isActive())
        m_timer.start(100);
    showHover(true);
}

void RectangleEx::hoverLeaveEvent(QHoverEvent *event)
{
    Q_UNUSED(event)
    if (!m_checkedFlag) {
        m_borderwidth = m_borderwidthMin;
        m_hoverFlag = false;
    }
    // Pages repaint on these even when a checked item keeps its border.
    Q_EMIT borderwidthChanged();
    Q_EMIT hoverFlagChanged();
}

void RectangleEx::showHover(bool hovered)
{
    m_borderwidth = hovered ? m_borderwidthMax : m_borderwidthMin;
    m_hoverFlag = hovered;
    Q_EMIT borderwidthChanged();
    Q_EMIT hoverFlagChanged();
}
