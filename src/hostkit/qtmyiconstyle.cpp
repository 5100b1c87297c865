#include "qtmyiconstyle.h"

QTMyIconStyle::QTMyIconStyle() = default;

void QTMyIconStyle::setIconSize(int size)
{
    m_iconSize = size;
}

int QTMyIconStyle::iconSize() const
{
    return m_iconSize;
}

int QTMyIconStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Before a size is set the platform's own size stands.
    if (metric == QStyle::PM_SmallIconSize && m_iconSize >= 0)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
