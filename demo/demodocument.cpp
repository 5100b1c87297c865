#include "demodocument.h"

#include "demoslide.h"

#include <algorithm>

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

void DemoDocument::moveSlides(QVector<int> rows, int destinationRow)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= m_slides.size(); }),
               rows.end());
    if (rows.isEmpty())
        return;

    QVector<int> newRows = rows;
    if (destinationRow >= 0) {
        // destinationRow counts rows as they stood before the move.
        QVector<DemoSlide *> moving;
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            moving.prepend(m_slides.takeAt(*it));
        int at = destinationRow;
        for (int r : qAsConst(rows))
            at -= r < destinationRow ? 1 : 0;
        at = qBound(0, at, m_slides.size());
        for (int i = 0; i < moving.size(); ++i) {
            m_slides.insert(at + i, moving.at(i));
            newRows[i] = at + i;
        }
    }
    // The navigator is still inside its drop handling: answer once it is done.
    QMetaObject::invokeMethod(
        this, [this, newRows] { Q_EMIT presentationChanged(0, newRows); }, Qt::QueuedConnection);
}

DemoSlide *DemoDocument::appendSlide()
{
    auto *s = new DemoSlide(QStringLiteral("slide-%1").arg(m_nextId++), getPageRect(), this);
    m_slides.append(s);
    return s;
}

DemoSlide *DemoDocument::insertSlide(int index)
{
    index = qBound(0, index, m_slides.size());
    auto *s = new DemoSlide(QStringLiteral("slide-%1").arg(m_nextId++), getPageRect(), this);
    m_slides.insert(index, s);
    Q_EMIT presentationChanged(1, {index});
    return s;
}

void DemoDocument::removeSlides(QVector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // A document keeps at least one page.
    if (rows.isEmpty() || rows.size() >= m_slides.size())
        return;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_slides.takeAt(*it)->deleteLater();
    Q_EMIT presentationChanged(2, rows);
}

void DemoDocument::clear()
{
    // Views may still show a page until the navigator is reloaded.
    for (DemoSlide *s : qAsConst(m_slides))
        s->deleteLater();
    m_slides.clear();
}

void DemoDocument::setTransitionEffect(int row, const QString &effect)
{
    if (DemoSlide *s = slide(row)) {
        s->setTransitionEffect(effect);
        Q_EMIT presentationChanged(3, {row});
    }
}

void DemoDocument::setFrameProportion(const QString &proportion)
{
    m_frameProportion = proportion;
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
