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
    // The style sheets of a row in each of its states; the number label's
    // object name is part of them.
    struct Looks
    {
        QString indexName;
        QString normal;
        QString selected;
    };

    ThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation);
    ~ThumbnailItem() override;

    virtual void setIndex(int row);
    int index() const;
    void setHasEffect(bool hasEffect);
    bool hasEffect() const;
    void setSelected(bool selected);
    bool isSelected() const;
    void refreshEffect();
    void setAddScale(float addScale);
    void setEffectImages(const QString &normal, const QString &hover, const QString &selected);

    LmThumbnailCanvas *canvas() const;
    QLabel *indexLabel() const;
    QLabel *effectLabel() const;

    // The row size for a scale factor and a height multiplier.
    static QSize rowSize(double scaleFactor, float addScale);
    // True when the slide's transition effect is one of the two "none" names.
    static bool slideHasNoEffect(ILmSlide *slide);
    static const Looks &looks();

public Q_SLOTS:
    void on_micon_customContextMenuRequested(QPoint pos);

protected:
    ThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation,
                  const Looks &looks);

    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void showEffectImage(const QString &path);
    // Draw range for a height multiplier: the page, one unit wider and
    // taller when the page is not 16:9.
    void setDrawRangeFor(float addScale);
    void attachSlide(ILmSlide *slide, int row);
    // Shows the row number, in a font that fits the number column.
    void setNumberText(const QString &text);
    void applySelectionLook();

    const Looks &m_looks;
    ILmPresentation *m_presentation = nullptr;
    double m_scaleFactor = 1.0;
    bool m_selected = false;
    bool m_hasEffect = false;
    int m_index = -1;
    int m_numberDigits = 0;
    bool m_lookPending = false;
    float m_addScale = 1.0f;
    QString m_effectImage;
    QString m_effectHoverImage;
    QString m_effectSelectImage;

    QLabel *m_indexLabel = nullptr;
    QLabel *m_effect = nullptr;
    QFrame *m_frame = nullptr;
    LmThumbnailCanvas *m_icon = nullptr;
};
