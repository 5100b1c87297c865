#pragma once

#include <QGraphicsView>

class DemoDocument;

// Classroom mode in the demo: the lesson full-window, one page at a time.
// Arrow keys, space and clicks turn pages; Escape goes back to preparing.
class TeachingView : public QGraphicsView
{
    Q_OBJECT
public:
    TeachingView(DemoDocument *document, int startPage, QWidget *parent);

    int page() const;

Q_SIGNALS:
    void finished(int lastPage);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void showPage(int page);
    void fit();

    DemoDocument *m_document;
    int m_page = 0;
};
