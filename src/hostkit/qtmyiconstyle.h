#pragma once

#include "hostkit_export.h"

#include <QProxyStyle>

// A style that draws small icons (those of menu entries) at a size of its
// own, whatever the platform style would choose; everything else is the
// application style's.
class HOSTKIT_EXPORT QTMyIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QTMyIconStyle();

    void setIconSize(int size);
    int iconSize() const;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_iconSize = -1;
};
