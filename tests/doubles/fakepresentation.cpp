/*
 * Owns each slide through a unique pointer in a vector, so a slide's address survives reordering
 * and only removal destroys it. Host calls read the list or, for moveSlides, just log the request;
 * tests reshape it with insertSlide, removeSlide and applyMove and read the order back through
 * ids().
 */
#include "fakepresentation.h"

FakePresentation::FakePresentation(int slideCount, const QRectF &rect)
    : pageRect(rect)
{
    for (int i = 0; i < slideCount; ++i)
        insertSlide(i);
}

int FakePresentation::getSlideCount()
{
    return static_cast<int>(m_slides.size());
}

ILmSlide *FakePresentation::getSlide(int index)
{
    // getSlideCalls counts host lookups only; slide() itself is not counted and gives nullptr
    // outside 0..count-1.
    ++getSlideCalls;
    return slide(index);
}

FakeSlide *FakePresentation::slide(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_slides.size()))
        return nullptr;
    return m_slides[static_cast<size_t>(index)].get();
}

int FakePresentation::indexOfSlide(ILmSlide *s)
{
    for (size_t i = 0; i < m_slides.size(); ++i) {
        if (m_slides[i].get() == s)
            return static_cast<int>(i);
    }
    return -1;
}

QString FakePresentation::getFrameProportion() { return frameProportion; }
QRectF FakePresentation::getPageRect() { return pageRect; }

void FakePresentation::moveSlides(QVector<int> rows, int destinationRow)
{
    moves.append(qMakePair(rows, destinationRow));
}

FakeSlide *FakePresentation::insertSlide(int index, bool loaded)
{
    // The counter only grows, so ids never repeat: removing S2 from S1..S3 and then inserting
    // gives S4.
    auto s = std::make_unique<FakeSlide>(QStringLiteral("S%1").arg(m_nextId++), pageRect, loaded);
    FakeSlide *raw = s.get();
    m_slides.insert(m_slides.begin() + index, std::move(s));
    return raw;
}

void FakePresentation::removeSlide(int index)
{
    m_slides.erase(m_slides.begin() + index);
}

void FakePresentation::applyMove(const QVector<int> &rows, int destinationRow)
{
    if (destinationRow < 0)
        return;
    std::vector<std::unique_ptr<FakeSlide>> moved;
    // Erasing from the highest row down keeps the lower indices valid, and inserting at the front
    // keeps moved in ascending row order.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        moved.insert(moved.begin(), std::move(m_slides[static_cast<size_t>(*it)]));
        m_slides.erase(m_slides.begin() + *it);
    }
    // destinationRow counts rows before the move; the moved rows that stood
    // above it are gone now.
    int at = destinationRow;
    // Example: S1..S6, rows {1,2}, destination 5: moved is S2,S3, the rest S1,S4,S5,S6, at becomes
    // 3, result S1,S4,S5,S2,S3,S6.
    for (int row : rows)
        at -= row < destinationRow ? 1 : 0;
    at = qBound(0, at, static_cast<int>(m_slides.size()));
    for (size_t i = 0; i < moved.size(); ++i)
        m_slides.insert(m_slides.begin() + at + static_cast<int>(i), std::move(moved[i]));
}

QStringList FakePresentation::ids() const
{
    QStringList list;
    for (const auto &s : m_slides)
        list.append(s->id);
    return list;
}
