/*
 * Fills a DemoDocument with the demo lesson's slides. build appends each slide, records its lesson
 * page number and marks it not loaded, then builds the first `builtPages` at once. ensureBuilt
 * draws a slide through drawPage only while it is not loaded, then marks it loaded, so other code
 * can build the remaining pages when it shows them. drawPage chooses one of twelve layouts from
 * the page number and adds the items through small helpers that create the Demo item types and
 * hand them to the slide. The landscape picture is painted once and kept in a static.
 */
#include "samplepresentation.h"

#include "demodocument.h"
#include "demobasicitems.h"
#include "demoslide.h"

#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Indexed by (number - 1) % lessonPages, so it needs exactly lessonPages entries.
const char *const pageTitles[] = {
    "The Water Cycle",        "Where is the water?", "Evaporation",  "Condensation",
    "Precipitation",          "Collection",          "A closer look: clouds", "Rain, snow and hail",
    "Rivers back to the sea", "Experiment: a cycle in a bag", "Quick quiz", "Summary",
};
constexpr int lessonPages = 12;

const QColor sky(0x4a, 0x90, 0xd9);
const QColor sea(0x1f, 0x5f, 0xa8);
const QColor sun(0xf5, 0xb7, 0x00);
const QColor green(0x00, 0xb2, 0x66);

// Lesson items: the teacher can move and select them, and they are saved.
template<class Item, class... Args>
Item *addEditable(DemoSlide *slide, Args &&...args)
{
    // Builds the item from the forwarded arguments and adds it to the slide.
    auto *item = new Item(std::forward<Args>(args)...);
    slide->addItem(item);
    return item;
}

QGraphicsRectItem *addRect(DemoSlide *slide, const QRectF &rect, const QPen &pen, const QBrush &brush)
{
    auto *item = addEditable<DemoRectItem>(slide, rect);
    item->setPen(pen);
    item->setBrush(brush);
    return item;
}

QGraphicsEllipseItem *addEllipse(DemoSlide *slide, const QRectF &rect, const QBrush &brush)
{
    auto *item = addEditable<DemoEllipseItem>(slide, rect);
    item->setPen(Qt::NoPen);
    item->setBrush(brush);
    return item;
}

QGraphicsLineItem *addLine(DemoSlide *slide, const QLineF &line, const QPen &pen)
{
    auto *item = addEditable<DemoLineItem>(slide, line);
    item->setPen(pen);
    return item;
}

// The size is in pixels, so text is measured in the same scene units as the page. The default
// colour is dark grey.
QGraphicsTextItem *addText(DemoSlide *slide, const QString &text, int pixelSize, const QPointF &at,
                           const QColor &colour = QColor(0x33, 0x33, 0x33), bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    auto *item = addEditable<DemoCaptionItem>(slide, text);
    item->setFont(font);
    item->setDefaultTextColor(colour);
    item->setPos(at);
    return item;
}

// A landscape drawn once: sky, sun, hills and a lake.
QPixmap landscape()
{
    // Cached after the first call: later calls return the same 560 by 360 picture without painting
    // again.
    static QPixmap picture;
    if (!picture.isNull())
        return picture;
    QPixmap pixmap(560, 360);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, 360);
    air.setColorAt(0, QColor(0x9c, 0xd3, 0xff));
    air.setColorAt(1, QColor(0xe8, 0xf6, 0xff));
    // The gradient covers the whole pixmap first, so none of its uninitialised content shows.
    p.fillRect(pixmap.rect(), air);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(450, 80), 45, 45);
    p.setBrush(QColor(0x5b, 0xa8, 0x4c));
    QPainterPath hills;
    hills.moveTo(0, 260);
    hills.cubicTo(120, 160, 220, 200, 300, 250);
    hills.cubicTo(380, 180, 480, 170, 560, 240);
    hills.lineTo(560, 360);
    hills.lineTo(0, 360);
    p.drawPath(hills);
    p.setBrush(sea);
    p.drawEllipse(QRectF(150, 290, 300, 60));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(80, 60, 120, 50));
    p.drawEllipse(QRectF(130, 40, 110, 60));
    picture = pixmap;
    return picture;
}

void drawArrow(DemoSlide *slide, const QPointF &from, const QPointF &to, const QColor &colour)
{
    QPainterPath path(from);
    // The control point is the midpoint lifted 80 units, so the curve bows upwards.
    const QPointF mid = (from + to) / 2 + QPointF(0, -80);
    path.quadTo(mid, to);
    // The head is part of the one path: it moves, saves and erases with the curve.
    const QLineF tail(to, mid);
    // `tail` points from the end back towards the control point, the direction the curve arrives
    // from. Two 40-unit strokes at +25 and -25 degrees from it form the head.
    for (int side : {25, -25}) {
        QLineF head = tail;
        head.setLength(40);
        head.setAngle(tail.angle() + side);
        path.moveTo(head.p1());
        path.lineTo(head.p2());
    }
    auto *curve = addEditable<DemoPathItem>(slide, path);
    curve->setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

void SamplePresentation::drawPage(DemoSlide *slide, int number)
{
    // Zero or a negative number leaves the slide blank.
    if (number < 1)
        return;
    const QRectF page = slide->sceneRect();
    // Numbers past twelve wrap. Example: page 13 gives (13 - 1) % 12 = 0, the first page's title
    // and layout, but its label still reads "Page 13".
    const int lessonPage = (number - 1) % lessonPages;
    const QString title = QString::fromUtf8(pageTitles[lessonPage]);

    addRect(slide, QRectF(page.left(), page.top(), page.width(), 24), Qt::NoPen, green);
    addText(slide, title, 72, QPointF(80, 60), QColor(0x22, 0x22, 0x22), true);
    addText(slide, QStringLiteral("Page %1").arg(number), 28, QPointF(page.width() - 220, page.height() - 80),
            QColor(0x99, 0x99, 0x99));

    switch (lessonPage) {
    case 0: {
        auto *picture = addEditable<DemoPictureItem>(slide, landscape());
        picture->setScale(1.6);
        // Scaled by 1.6, the picture is 896 by 576. Its right edge then sits 80 units inside the
        // page's right edge.
        picture->setPos(page.width() - 560 * 1.6 - 80, 220);
        addText(slide, QStringLiteral("Science · Year 4"), 40, QPointF(80, 180), sea);
        break;
    }
    case 1: {
        const QVector<QPair<QString, double>> shares = {{"Oceans", 0.97}, {"Ice", 0.02}, {"Rivers & lakes", 0.01}};
        double y = 260;
        for (const auto &share : shares) {
            // A bar spans 80 to 1200·share + 100, so even the 1% bar is 32 units wide. The factor
            // grows with y: 143, then 168, then 193. Each lower bar is therefore darker.
            addRect(slide, QRectF(80, y, 1200 * share.second + 20, 110), Qt::NoPen, sky.darker(100 + y / 6));
            // The label starts 30 units right of its bar's end.
            addText(slide, QStringLiteral("%1  %2 %").arg(share.first).arg(share.second * 100), 40,
                    QPointF(1200 * share.second + 130, y + 28), sea, true);
            y += 150;
        }
        break;
    }
    // The four stage pages share one scene. Clouds turn grey from index 3 on, and rain strokes
    // appear from index 4 on.
    case 2:
    case 3:
    case 4:
    case 5: {
        addRect(slide, QRectF(0, page.height() - 220, page.width(), 220), Qt::NoPen, sea);
        addEllipse(slide, QRectF(page.width() - 300, 140, 180, 180), sun);
        const QColor cloud = lessonPage >= 3 ? QColor(0xb0, 0xb8, 0xc4) : QColor(Qt::white);
        for (int i = 0; i < 3; ++i)
            addEllipse(slide, QRectF(500 + i * 110, 200 - (i % 2) * 40, 200, 120), cloud);
        drawArrow(slide, QPointF(400, page.height() - 240), QPointF(560, 360), sky);
        if (lessonPage >= 4) {
            // Twelve slanted strokes, 30 units apart. Each falls from y = 360 to 440 while
            // shifting 20 units left.
            for (int i = 0; i < 12; ++i)
                addLine(slide, QLineF(540 + i * 30, 360, 520 + i * 30, 440), QPen(sky, 8, Qt::SolidLine, Qt::RoundCap));
        }
        break;
    }
    case 10: {
        const QStringList questions = {"1. What makes water evaporate?", "2. What is a cloud made of?",
                                       "3. Name three kinds of precipitation."};
        for (int i = 0; i < questions.size(); ++i)
            addText(slide, questions.at(i), 52, QPointF(100, 240 + i * 150));
        break;
    }
    // Pages with indexes 6 to 9 and 11 all show the four-stage diagram.
    default: {
        const QPointF centre(page.width() / 2, page.height() / 2 + 60);
        const QStringList stages = {"Evaporation", "Condensation", "Precipitation", "Collection"};
        for (int i = 0; i < stages.size(); ++i) {
            // The offsets give i = 0 top-left, 1 top-right, 2 bottom-left and 3 bottom-right. Each
            // is ±380 across and ±150 up or down from a centre 60 below the page's middle.
            const QPointF at = centre + QPointF((i % 2 ? 1 : -1) * 380, (i < 2 ? -1 : 1) * 150);
            addRect(slide, QRectF(at - QPointF(230, 60), QSizeF(460, 120)), QPen(sky, 6), QColor(0xe8, 0xf2, 0xfc));
            addText(slide, stages.at(i), 44, at - QPointF(200, 32), sea);
        }
        break;
    }
    }
}

void SamplePresentation::build(DemoDocument *document, int slideCount, int builtPages)
{
    document->setTitle(QStringLiteral("The Water Cycle"));
    // A slideCount of zero or less appends nothing.
    for (int i = 1; i <= slideCount; ++i) {
        DemoSlide *slide = document->appendSlide();
        // The page number and the not-loaded mark are set first, so ensureBuilt can draw the right
        // page now or later.
        slide->setLessonPage(i);
        slide->setLoaded(false);
        // A few pages come with transitions, so the navigator shows its marks.
        if (i % 4 == 3)
            slide->setTransitionEffect(QStringLiteral("ID_SLIDE_EFFECT_FADE"));
        // Example: with builtPages 8, slides 1 to 8 are drawn now and slide 9 onwards wait for
        // ensureBuilt.
        if (builtPages < 0 || i <= builtPages)
            ensureBuilt(slide);
    }
}

// Drawing happens at most once per slide. The loaded mark is set only after drawPage has run.
void SamplePresentation::ensureBuilt(DemoSlide *slide)
{
    if (slide->isLoaded())
        return;
    drawPage(slide, slide->lessonPage());
    slide->setLoaded(true);
}

