#pragma once

#include "quillspan_export.h"

#include <QQuickItem>
#include <QTimer>

// A hover-aware item for the module's QML pages: it widens its border to
// borderwidthMax while hovered or checked and shrinks it back to
// borderwidthMin otherwise. A 100 ms check after entering catches a leave
// that the scene never delivered (fast pointer moves across pop-ups).
class QUILLSPAN_EXPORT RectangleEx : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double borderwidth READ borderwidth WRITE setBorderwidth NOTIFY borderwidthChanged)
    Q_PROPERTY(double borderwidthMin READ borderwidthMin WRITE setBorderwidthMin NOTIFY borderwidthMinChanged)
    Q_PROPERTY(double borderwidthMax READ borderwidthMax WRITE setBorderwidthMax NOTIFY borderwidthMaxChanged)
    Q_PROPERTY(bool hoverFlag READ hoverFlag WRITE setHoverFlag NOTIFY hoverFlagChanged)
    Q_PROPERTY(bool checkedFlag READ checkedFlag WRITE setCheckedFlag NOTIFY checkedFlagChanged)

public:
    explicit RectangleEx(QQuickItem *parent = nullptr);
    ~RectangleEx() override;

    double borderwidth() const;
    void setBorderwidth(double value);
    double borderwidthMin() const;
    void setBorderwidthMin(double value);
    double borderwidthMax() const;
    void setBorderwidthMax(double value);
    bool hoverFlag() const;
    void setHoverFlag(bool value);
    bool checkedFlag() const;
    void setCheckedFlag(bool value);

Q_SIGNALS:
    void borderwidthMinChanged();
    void borderwidthMaxChanged();
    void hoverFlagChanged();
    void borderwidthChanged();
    void checkedFlagChanged();

public Q_SLOTS:
    void checkHover();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    void showHover(bool hovered);

    double m_borderwidth = 0;
    double m_borderwidthMin = 0;
    double m_borderwidthMax = 0;
    bool m_hoverFlag = false;
    bool m_checkedFlag = false;
    QTimer m_timer;
};
