#pragma once

#include "thumbnailitem.h"

class QMovie;

// The row of the on-demand navigator: a thumbnail that shows a loading
// animation until the host has built its slide, can stand as an empty
// placeholder while it is dragged, and repairs its mouse-over border after
// rows have moved under a still cursor.
class QUILLSPAN_EXPORT LmThumbnailItem : public ThumbnailItem
{
    Q_OBJECT
public:
    struct LmLooks : Looks
    {
        QString placeholder;
        QString plain;
        QString hovered;
    };

    LmThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation);
    ~LmThumbnailItem() override;

    void setIndex(int row) override;
    void setLoaded(ILmSlide *slide);
    // Back to the loading animation until setLoaded.
    void setLoading();
    // True while this row holds the loading animation (it is on screen and
    // its slide is not built yet).
    bool isMovieShown() const;
    bool isLoaded() const;
    void refreshEffect(ILmSlide *slide);
    void setSlideData(ILmSlide *slide, int row);
    void setDragLook(bool dragging);
    void updateHoverState();
    // The same with the cursor position already known (one query per pass).
    void updateHoverState(QPoint cursor);
    bool isHoverShown() const;
    void changeRoveType(QString type);

    static const LmLooks &lmLooks();
    // The one animation every loading row shows; rows share it so that a
    // long presentation runs one timer, not one per row.
    static QMovie *loadingMovie();
    // How many rows on screen show the animation now.
    static int loadingMovieViewers();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setMovieShown(bool shown);
    static int s_movieViewers;

    QLabel *m_loading = nullptr;
    bool m_loaded = false;
    bool m_hover = false;
    bool m_movieShown = false;
};
