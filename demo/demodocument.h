#pragma once

#include "ilmpresentation.h"
#include "ilmpresentationdata.h"

#include <QObject>
#include <QVector>

class DemoSlide;

// The demo's open document. Every edit reports itself through
// presentationChanged with the navigator's notice types: 0 rearranged,
// 1 inserted, 2 removed, 3 transition effects changed.
class DemoDocument : public QObject, public ILmPresentation, public ILmPresentationData
{
    Q_OBJECT
public:
    explicit DemoDocument(QObject *parent = nullptr);
    ~DemoDocument() override;

    // ILmPresentation
    int getSlideCount() override;
    ILmSlide *getSlide(int index) override;
    int indexOfSlide(ILmSlide *slide) override;
    QString getFrameProportion() override;
    void moveSlides(QVector<int> rows, int destinationRow) override;
    QRectF getPageRect() override;

    // ILmPresentationData
    ILmPresentation *getPresentation() override;
    bool isPartialLoad() override;

    DemoSlide *slide(int index) const;
    DemoSlide *slideById(const QString &id) const;
    // On-demand documents build a slide's content only when it is asked for.
    void setPartialLoad(bool partial);
    // Appends without notice, for building a document before it is shown.
    DemoSlide *appendSlide();
    DemoSlide *insertSlide(int index);
    void removeSlides(QVector<int> rows);
    // Closes every page without notice, before another lesson is opened
    // into this document; the host then reloads its navigator.
    void clear();
    void setTransitionEffect(int row, const QString &effect);
    void setFrameProportion(const QString &proportion);
    QString title() const;
    void setTitle(const QString &title);

Q_SIGNALS:
    void presentationChanged(int nType, QVector<int> rows);

private:
    QVector<DemoSlide *> m_slides;
    QString m_frameProportion = QStringLiteral("16:9");
    QString m_title;
    bool m_partialLoad = false;
    int m_nextId = 1;
};
