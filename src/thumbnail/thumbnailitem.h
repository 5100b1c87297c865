#pragma once

#include "quillspan_export.h"

#include <QWidget>

class ILmPresentation;
class ILmSlide;
class LmThumbnailCanvas;
class QFrame;
class QLabel;

// One row of the slide navigator: the slide number, the transition-effect
// mark and a live view of the slide's scene.
class QUILLSPAN_EXPORT ThumbnailItem : public QWidget
{
    Q_OBJECT
public:
    ThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation);
    ~ThumbnailItem() override;

    void setIndex(int row);
    int index() const;
    void setHasEffect(bool hasEffect);
    bool hasEffect() const;
    void setSelected(bool selected);
    bool isSelected() const;
    void refreshEffect();
    void setAddScale(float addScale);

    LmThumbnailCanvas *canvas() const;

    // The row size for a scale factor and a height multiplier.
    static QSize rowSize(double scaleFactor, float addScale);
    // True when the slide's transition effect is one of the two "none" names.
    static bool slideHasNoEffect(ILmSlide *slide);
    // The effect images are process-wide; the list fills them in before it
    // creates its first row.
    static void ensureEffectImages();

    static const QString &normalLook();
    static const QString &selectedLook();
    static QString s_effectImage;
    static QString s_effectHoverImage;
    static QString s_effectSelectImage;

public Q_SLOTS:
    void on_micon_customContextMenuRequested(QPoint pos);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showEffectImage(const QString &path);
    void setDrawRangeFor(float addScale);

    ILmPresentation *m_presentation = nullptr;
    double m_scaleFactor = 1.0;
    bool m_selected = false;
    bool m_hasEffect = false;
    int m_index = -1;
    float m_addScale = 1.0f;

    QLabel *m_indexLabel = nullptr;
    QLabel *m_effect = nullptr;
    QFrame *m_frame = nullptr;
    LmThumbnailCanvas *m_icon = nullptr;
};
