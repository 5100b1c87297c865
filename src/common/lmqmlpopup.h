#pragma once

#include "quillspan_export.h"

#include <QMargins>
#include <QUrl>
#include <QWidget>

class QFrame;
class QQuickWidget;

// A pop-up window that hosts one Qt Quick page: the page is built once, can
// sit on a white rounded frame with a soft shadow, and may move its window
// (moveView) or put it away (windowDestroy) from the page. The pickers and
// the bottom bar's menus derive from it.
class QUILLSPAN_EXPORT LmQmlPopup : public QWidget
{
    Q_OBJECT
public:
    explicit LmQmlPopup(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~LmQmlPopup() override;

    QQuickWidget *quickWidget() const;
    // The white frame around the page; null until buildShadowFrame().
    QFrame *frame() const;

    // Moves the window by (x, y) from where it stands: the page drags it.
    Q_INVOKABLE void moveView(int x, int y);
    // Hides the window; it is kept for the next opening.
    Q_INVOKABLE void windowDestroy();

protected:
    // The page with `context` known under `contextName`, made on the first
    // call; later calls return the same page, so a second set-up does not
    // load it again.
    QQuickWidget *buildView(const QString &contextName, const QUrl &source);
    // Lays the page on the frame "moreMainFrameUI": white, rounded, with a
    // shadow of `scale` × 10 all round, inset (5, 8) design pixels in the
    // translucent window and 10 smaller, with the page inside at `margins`
    // (already scaled). A later call updates the same frame and layout
    // (for a new scale) rather than stacking another around the page.
    QFrame *buildShadowFrame(double scale, const QMargins &margins);
    // Escape, or the window losing activation, hides it (windowDestroy).
    void hideWhenLeft();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeFrame();

    QQuickWidget *m_view = nullptr;
    QFrame *m_frame = nullptr;
    double m_frameScale = 1.0;
    bool m_hideWhenLeft = false;
};
