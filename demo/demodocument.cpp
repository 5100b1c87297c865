/*
 * Keeps the lesson's slides in one ordered vector and reports edits through notify, which emits
 * presentationChanged at once or, while notices are queued, from the event loop. Row lists for
 * moving and taking pass through validRows first, and a move is computed as a new order by
 * orderAfterMove and then applied by reorder. Slides are created as children of the document, so
 * takeSlides only removes them from the order and setPageColour still reaches them through the
 * child list.
 */
#include "demodocument.h"

#include "demoslide.h"

#include <algorithm>

namespace {

// Sorted, without duplicates and without rows outside [0, count).
QVector<int> validRows(QVector<int> rows, int count)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Removal runs after sorting, so {5, -1, 2, 2} with three slides gives {2}.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }), rows.end());
    return rows;
}

} // namespace

DemoDocument::DemoDocument(QObject *parent)
    : QObject(parent)
{
}

DemoDocument::~DemoDocument() = default;

int DemoDocument::getSlideCount()
{
    return m_slides.size();
}

ILmSlide *DemoDocument::getSlide(int index)
{
    return slide(index);
}

DemoSlide *DemoDocument::slide(int index) const
{
    // Out-of-range indices give null rather than asserting.
    return index >= 0 && index < m_slides.size() ? m_slides.at(index) : nullptr;
}

int DemoDocument::indexOfSlide(ILmSlide *slide)
{
    for (int i = 0; i < m_slides.size(); ++i) {
        if (static_cast<ILmSlide *>(m_slides.at(i)) == slide)
            return i;
    }
    return -1;
}

int DemoDocument::rowOf(const DemoSlide *slide) const
{
    return m_slides.indexOf(const_cast<DemoSlide *>(slide));
}

QVector<DemoSlide *> DemoDocument::slides() const
{
    return m_slides;
}

QString DemoDocument::getFrameProportion()
{
    return m_frameProportion;
}

QRectF DemoDocument::getPageRect()
{
    if (m_frameProportion == QLatin1String("4:3"))
        return QRectF(0, 0, 1200, 900);
    if (m_frameProportion == QLatin1String("16:10"))
        return QRectF(0, 0, 1440, 900);
    return QRectF(0, 0, 1600, 900);
}

ILmPresentation *DemoDocument::getPresentation()
{
    return this;
}

bool DemoDocument::isPartialLoad()
{
    return m_partialLoad;
}

void DemoDocument::setPartialLoad(bool partial)
{
    m_partialLoad = partial;
}

DemoSlide *DemoDocument::slideById(const QString &id) const
{
    for (DemoSlide *s : m_slides) {
        if (s->getSlideId() == id)
            return s;
    }
    return nullptr;
}

void DemoDocument::setNoticesQueued(bool queued)
{
    m_noticesQueued = queued;
}

void DemoDocument::notify(int type, const QVector<int> &rows)
{
    if (!m_noticesQueued) {
        Q_EMIT presentationChanged(type, rows);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, type, rows] { Q_EMIT presentationChanged(type, rows); }, Qt::QueuedConnection);
}

QVector<DemoSlide *> DemoDocument::orderAfterMove(QVector<int> rows, int destinationRow, QVector<int> *movedTo) const
{
    rows = validRows(rows, m_slides.size());
    QVector<DemoSlide *> order = m_slides;
    if (movedTo)
        *movedTo = rows;
    // No valid row or a negative destination leaves the order unchanged; movedTo then still holds
    // the valid rows.
    if (rows.isEmpty() || destinationRow < 0)
        return order;
    QVector<DemoSlide *> moving;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        moving.prepend(order.takeAt(*it));
    // The rows above the destination have left it: it moved up by as many.
    int at = destinationRow;
    for (int r : qAsConst(rows))
        at -= r < destinationRow ? 1 : 0;
    // Clamped, so a destination past the end, such as the slide count, appends.
    at = qBound(0, at, order.size());
    for (int i = 0; i < moving.size(); ++i) {
        order.insert(at + i, moving.at(i));
        if (movedTo)
            (*movedTo)[i] = at + i;
    }
    return order;
}

void DemoDocument::moveSlides(QVector<int> rows, int destinationRow)
{
    QVector<int> movedTo;
    const QVector<DemoSlide *> order = orderAfterMove(rows, destinationRow, &movedTo);
    if (movedTo.isEmpty())
        return;
    // Notices are forced into the queue for this move, and the caller's setting is restored
    // afterwards.
    const bool queued = m_noticesQueued;
    m_noticesQueued = true;
    reorder(order, movedTo);
    m_noticesQueued = queued;
}

void DemoDocument::reorder(const QVector<DemoSlide *> &order, const QVector<int> &rows)
{
    Q_ASSERT(order.size() == m_slides.size());
    m_slides = order;
    notify(0, rows);
}

void DemoDocument::setPageColour(const QColor &colour)
{
    // An invalid colour falls back to white.
    m_pageColour = colour.isValid() ? colour : QColor(Qt::white);
    // Pages out of the lesson but kept for undo come back in it too.
    for (DemoSlide *slide : findChildren<DemoSlide *>(QString(), Qt::FindDirectChildrenOnly))
        slide->setBackgroundBrush(m_pageColour);
}

QColor DemoDocument::pageColour() const
{
    return m_pageColour;
}

DemoSlide *DemoDocument::createSlide()
{
    // Ids come from a counter that only rises, so a slide created after another was removed never
    // reuses its id.
    auto *s = new DemoSlide(QStringLiteral("slide-%1").arg(m_nextId++), getPageRect(), this);
    s->setBackgroundBrush(m_pageColour);
    connect(s, &DemoSlide::built, this, &DemoDocument::slideBuilt);
    return s;
}

DemoSlide *DemoDocument::appendSlide()
{
    DemoSlide *s = createSlide();
    m_slides.append(s);
    return s;
}

void DemoDocument::insertSlides(const QVector<int> &rows, const QVector<DemoSlide *> &slides)
{
    Q_ASSERT(rows.size() == slides.size());
    QVector<int> placed;
    placed.reserve(rows.size());
    // Ascending rows as they stand afterwards: each one is free when its turn
    // comes. A long paste is one shift of the tail, not one per page.
    QVector<DemoSlide *> result;
    result.reserve(m_slides.size() + slides.size());
    int from = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // The row is clamped between what is already placed and that plus the old slides left, so
        // rows out of range land at the nearest end; for example, rows {0, 2} with X Y into A B
        // give X A Y B, reported as {0, 2}.
        const int at = qBound(result.size(), rows.at(i), result.size() + (m_slides.size() - from));
        while (result.size() < at)
            result.append(m_slides.at(from++));
        result.append(slides.at(i));
        // Each new slide takes the current page size, which may differ from when it was made or
        // taken out.
        slides.at(i)->setSceneRect(getPageRect());
        placed.append(at);
    }
    while (from < m_slides.size())
        result.append(m_slides.at(from++));
    m_slides = result;
    notify(1, placed);
}

QVector<DemoSlide *> DemoDocument::takeSlides(QVector<int> rows)
{
    rows = validRows(rows, m_slides.size());
    QVector<DemoSlide *> taken;
    if (rows.isEmpty())
        return taken;
    taken.reserve(rows.size());
    QVector<DemoSlide *> kept;
    kept.reserve(m_slides.size() - rows.size());
    int next = 0;
    for (int i = 0; i < m_slides.size(); ++i) {
        // rows is sorted, so one pass with a cursor into it splits the slides into taken and kept.
        if (next < rows.size() && rows.at(next) == i) {
            taken.append(m_slides.at(i));
            ++next;
        } else {
            kept.append(m_slides.at(i));
        }
    }
    m_slides = kept;
    notify(2, rows);
    return taken;
}

void DemoDocument::clear()
{
    // Views may still show a page until the navigator is reloaded.
    for (DemoSlide *s : qAsConst(m_slides))
        s->deleteLater();
    m_slides.clear();
}

void DemoDocument::setTransitionEffects(const QVector<int> &rows, const QStringList &effects)
{
    Q_ASSERT(rows.size() == effects.size());
    QVector<int> changed;
    for (int i = 0; i < rows.size(); ++i) {
        // Rows outside the document are skipped and left out of the notice.
        if (DemoSlide *s = slide(rows.at(i))) {
            s->setTransitionEffect(effects.at(i));
            changed.append(rows.at(i));
        }
    }
    if (!changed.isEmpty())
        notify(3, changed);
}

void DemoDocument::setFrameProportion(const QString &proportion)
{
    // Anything but the other two, a setting never made included, is 16:9.
    const bool known = proportion == QLatin1String("4:3") || proportion == QLatin1String("16:10");
    m_frameProportion = known ? proportion : QStringLiteral("16:9");
    for (DemoSlide *s : qAsConst(m_slides))
        s->setSceneRect(getPageRect());
}

QString DemoDocument::title() const
{
    return m_title;
}

void DemoDocument::setTitle(const QString &title)
{
    m_title = title;
}
