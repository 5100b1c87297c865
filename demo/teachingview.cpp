/*
 * Shows a document's slides one at a time, full screen, by making the current slide the view's
 * scene and building its content on demand first. The two overlay buttons, the keyboard shortcuts
 * and mouse clicks all turn pages through showPage. showPage clamps the page, records it and
 * enables each button only when that direction can still move. Escape and window close both go
 * through finish, which hides the view once and emits finished with the last page shown. Resizing
 * refits the slide and moves the buttons; painting puts black around the white page and a page
 * counter over it.
 */
#include "teachingview.h"

#include "democanvas.h"
#include "demodocument.h"
#include "demoslide.h"
#include "samplepresentation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

TeachingView::TeachingView(DemoDocument *document, int startPage, QWidget *owner)
    : QGraphicsView(owner)
    , m_document(document)
{
    // Qt::Window makes the view a top-level window even though it has an owner.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("teachingView"));
    retranslateUi();
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lesson items cannot be selected or moved while teaching; presses reach mousePressEvent as
    // page turns.
    setInteractive(false);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);

    m_previous = addTurnButton(QStringLiteral("‹"), QStringLiteral("previousPage"));
    m_next = addTurnButton(QStringLiteral("›"), QStringLiteral("nextPage"));
    // The buttons just ask for the neighbouring page; showPage clamps it.
    connect(m_previous, &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(m_page + 1); });

    // Window shortcuts work wherever the focus is inside the view, on its
    // buttons too.
    const struct
    {
        QKeySequence keys;
        std::function<void()> action;
    } keys[] = {
        {Qt::Key_Escape, [this] { finish(); }},
        {Qt::Key_Right, [this] { showPage(m_page + 1); }},
        {Qt::Key_Down, [this] { showPage(m_page + 1); }},
        {Qt::Key_PageDown, [this] { showPage(m_page + 1); }},
        {Qt::Key_Space, [this] { showPage(m_page + 1); }},
        {Qt::Key_Left, [this] { showPage(m_page - 1); }},
        {Qt::Key_Up, [this] { showPage(m_page - 1); }},
        {Qt::Key_PageUp, [this] { showPage(m_page - 1); }},
        {Qt::Key_Home, [this] { showPage(0); }},
        {Qt::Key_End, [this] { showPage(m_document->getSlideCount() - 1); }},
    };
    // Each shortcut is parented to the view and goes away with it.
    for (const auto &key : keys)
        connect(new QShortcut(key.keys, this), &QShortcut::activated, this, key.action);

    // Must run after the buttons exist, since showPage enables and disables them. showPage also
    // clamps `startPage`.
    showPage(startPage);
}

QToolButton *TeachingView::addTurnButton(const QString &text, const QString &name)
{
    // A missing or small "scalefactor" becomes 1, so the buttons are never under 72 pixels.
    const double s = qMax(1.0, qApp->property("scalefactor").toDouble());
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    // Touched, never focused: the keys keep turning pages.
    button->setFocusPolicy(Qt::NoFocus);
    // The stylesheet uses the same factor. Its arguments fill %1 (radius), %2 (font) and %3
    // (border) in that order. Example: s = 1.5 gives a 108-pixel button with radius 54, which
    // makes it a circle, a 72-pixel font and a 3-pixel rim.
    button->setFixedSize(int(72 * s), int(72 * s));
    button->setCursor(Qt::PointingHandCursor);
    // Dark and see-through with a light rim: readable on a white page and on
    // the black around it.
    button->setStyleSheet(QStringLiteral("QToolButton{color:white;background:rgba(0,0,0,80);"
                                         "border:%3px solid rgba(255,255,255,110);"
                                         "border-radius:%1px;font-size:%2px;}"
                                         "QToolButton:pressed{background:rgba(0,0,0,140);}"
                                         "QToolButton:disabled{color:rgba(255,255,255,70);background:rgba(0,0,0,30);}")
                              .arg(int(36 * s))
                              .arg(int(48 * s))
                              .arg(qMax(1, int(2 * s))));
    return button;
}

void TeachingView::showOn(QScreen *screen)
{
    // With no screen, the view goes full screen wherever it is.
    if (screen) {
        setGeometry(screen->geometry());
        // Without a window manager nobody else resizes a full-screen window.
        connect(screen, &QScreen::geometryChanged, this, [this](const QRect &area) { setGeometry(area); });
    }
    // Raising and activating it lets the window shortcuts receive keys at once.
    showFullScreen();
    raise();
    activateWindow();
}

int TeachingView::page() const
{
    return m_page;
}

QToolButton *TeachingView::previousButton() const { return m_previous; }
QToolButton *TeachingView::nextButton() const { return m_next; }

void TeachingView::showPage(int page)
{
    // Example with 12 slides: 15 becomes 11 and -1 becomes 0.
    page = qBound(0, page, m_document->getSlideCount() - 1);
    DemoSlide *slide = m_document->slide(page);
    if (!slide)
        return;
    // Content is built before the slide becomes the scene, so a page that is not yet loaded never
    // shows empty.
    SamplePresentation::ensureBuilt(slide);
    m_page = page;
    setScene(slide);
    fit();
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page < m_document->getSlideCount() - 1);
    // Repaints the counter even when the page did not change, such as a press past the last page.
    viewport()->update();
}

void TeachingView::finish()
{
    // Escape followed by a close event emits finished only once.
    if (m_finished)
        return;
    m_finished = true;
    hide();
    Q_EMIT finished(m_page);
}

void TeachingView::fit()
{
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void TeachingView::placeButtons()
{
    // Example: a 72-pixel button gets a 24-pixel margin from the sides and the bottom.
    const int margin = m_previous->width() / 3;
    const int y = height() - m_previous->height() - margin;
    m_previous->move(margin, y);
    m_next->move(width() - m_next->width() - margin, y);
}

void TeachingView::mousePressEvent(QMouseEvent *event)
{
    // Right button goes back; any other button goes forward.
    showPage(event->button() == Qt::RightButton ? m_page - 1 : m_page + 1);
}

void TeachingView::resizeEvent(QResizeEvent *event)
{
    // The base class resizes the viewport first, so fit() uses the new size.
    QGraphicsView::resizeEvent(event);
    fit();
    placeButtons();
}

void TeachingView::closeEvent(QCloseEvent *event)
{
    // The close is refused and routed through finish, so the view hides and reports its page
    // instead of closing.
    event->ignore();
    finish();
}

void TeachingView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Black everywhere, then white under the page rectangle, since the page gets no other
    // background here.
    painter->fillRect(rect, Qt::black);
    if (scene())
        painter->fillRect(scene()->sceneRect(), Qt::white);
}

void TeachingView::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TeachingView::retranslateUi()
{
    setWindowTitle(tr("Teaching"));
    // The page count is painted over the page, in the words of the moment.
    viewport()->update();
}

void TeachingView::drawForeground(QPainter *painter, const QRectF &rect)
{
    // Paints black over what lies outside the page's scene rectangle.
    if (scene())
        DemoCanvas::coverOutsidePage(painter, rect, scene()->sceneRect(), Qt::black);
    // The page count, in view coordinates, on a dark label so it reads on
    // the page as well as beside it; centred, as the corners hold the buttons.
    painter->save();
    // Drawn in viewport pixels, so the label does not scale with the slide.
    painter->resetTransform();
    // The page is shown counting from one: m_page 0 of 12 reads "1 / 12".
    const QString text = tr("%1 / %2 — Esc to stop teaching").arg(m_page + 1).arg(m_document->getSlideCount());
    const QFontMetrics metrics(painter->font());
    QRect label = metrics.boundingRect(text).adjusted(-12, -6, 12, 6);
    // Centred across the view, with its bottom 12 pixels above the viewport's bottom edge.
    label.moveCenter(QPoint(viewport()->width() / 2, viewport()->height() - 12 - label.height() / 2));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 120));
    // A radius of half the height rounds the ends into a pill.
    painter->drawRoundedRect(label, label.height() / 2.0, label.height() / 2.0);
    painter->setPen(Qt::white);
    painter->drawText(label, Qt::AlignCenter, text);
    painter->restore();
}
