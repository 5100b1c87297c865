#pragma once

#include "fakeslide.h"
#include "ilmpresentation.h"

#include <QList>
#include <QPair>
#include <QVector>

#include <memory>
#include <vector>

// An ordered list of FakeSlides. moveSlides only records; tests decide
// whether to apply the move with applyMove().
class FakePresentation : public ILmPresentation
{
public:
    explicit FakePresentation(int slideCount = 0, const QRectF &pageRect = QRectF(0, 0, 1600, 900));

    int getSlideCount() override;
    ILmSlide *getSlide(int index) override;
    int indexOfSlide(ILmSlide *slide) override;
    QString getFrameProportion() override;
    void moveSlides(QVector<int> rows, int destinationRow) override;
    QRectF getPageRect() override;

    FakeSlide *slide(int index) const;
    FakeSlide *insertSlide(int index, bool loaded = true);
    void removeSlide(int index);
    // Moves rows (ascending) so that they stand together before the row that
    // was destinationRow before the move, as a host does after a drop.
    void applyMove(const QVector<int> &rows, int destinationRow);
    QStringList ids() const;

    QString frameProportion = QStringLiteral("16:9");
    QRectF pageRect;
    QList<QPair<QVector<int>, int>> moves;
    int getSlideCalls = 0;

private:
    std::vector<std::unique_ptr<FakeSlide>> m_slides;
    int m_nextId = 1;
};
