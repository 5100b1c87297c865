#pragma once

#include <QGraphicsView>

class DemoDocument;
class QScreen;
class QToolButton;

// Classroom mode in the demo: the lesson full screen, one page at a time, in
// a window of its own, so the preparation window's editing shortcuts stay
// out of reach while the class watches. Arrow keys, Page Up/Down, space,
// clicks and the on-screen buttons (for touch boards) turn pages; Home and
// End go to the first and last page; Escape goes back to preparing.
class TeachingView : public QGraphicsView
{
    Q_OBJECT
public:
    // A window of its own that `owner` deletes with itself.
    TeachingView(DemoDocument *document, int startPage, QWidget *owner);

    // Covers `screen` and follows its size until teaching ends.
    void showOn(QScreen *screen);
    int page() const;
    QToolButton *previousButton() const;
    QToolButton *nextButton() const;

public Q_SLOTS:
    void showPage(int page);
    void finish();

Q_SIGNALS:
    void finished(int lastPage);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QToolButton *addTurnButton(const QString &text, const QString &name);
    void retranslateUi();
    void fit();
    void placeButtons();

    DemoDocument *m_document;
    QToolButton *m_previous;
    QToolButton *m_next;
    int m_page = 0;
    bool m_finished = false;
};
