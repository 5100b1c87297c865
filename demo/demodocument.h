#pragma once

#include "ilmpresentation.h"
#include "ilmpresentationdata.h"

#include <QColor>
#include <QObject>
#include <QVector>

class DemoSlide;

// The demo's open document. Every edit reports itself through
// presentationChanged with the navigator's notice types: 0 rearranged,
// 1 inserted, 2 removed, 3 transition effects changed. Slides leave the
// document without being deleted: whoever takes them out owns them, so an
// edit can be undone with the very same slides.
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
    // Moves `rows` before `destinationRow`, counted as the rows stood before
    // the move (the slide count: to the end); -1 moves nothing. The notice
    // follows once the caller has returned.
    void moveSlides(QVector<int> rows, int destinationRow) override;
    QRectF getPageRect() override;

    // ILmPresentationData
    ILmPresentation *getPresentation() override;
    bool isPartialLoad() override;

    DemoSlide *slide(int index) const;
    DemoSlide *slideById(const QString &id) const;
    int rowOf(const DemoSlide *slide) const;
    QVector<DemoSlide *> slides() const;
    // On-demand documents build a slide's content only when it is asked for.
    void setPartialLoad(bool partial);

    // A new empty page, not yet in the lesson.
    DemoSlide *createSlide();
    // Appends without notice, for building a document before it is shown.
    DemoSlide *appendSlide();
    // Puts `slides` at `rows` (ascending, as they will stand afterwards) and
    // reports them in one notice, however many they are.
    void insertSlides(const QVector<int> &rows, const QVector<DemoSlide *> &slides);
    // Takes the slides at `rows` out of the lesson and hands them over.
    QVector<DemoSlide *> takeSlides(QVector<int> rows);
    // Puts the same slides in another order; `rows` are the ones to report.
    void reorder(const QVector<DemoSlide *> &order, const QVector<int> &rows);
    // The order after moving `rows` before `destinationRow` (see moveSlides),
    // and in `movedTo` where the moved slides then stand.
    QVector<DemoSlide *> orderAfterMove(QVector<int> rows, int destinationRow, QVector<int> *movedTo) const;
    void setTransitionEffects(const QVector<int> &rows, const QStringList &effects);

    // While set, notices wait until the current call has returned: a
    // navigator that asked for a change from inside its drop handling must
    // not hear of it before that handling is done.
    void setNoticesQueued(bool queued);

    // Closes every page without notice, before another lesson is opened
    // into this document; the host then reloads its navigator.
    void clear();
    // "4:3", "16:10" or "16:9"; pages keep their content as it is.
    void setFrameProportion(const QString &proportion);
    QString title() const;
    void setTitle(const QString &title);
    // The colour of every page, those made later included (white at first).
    void setPageColour(const QColor &colour);
    QColor pageColour() const;

Q_SIGNALS:
    void presentationChanged(int nType, QVector<int> rows);
    // A slide of this document has had its content built.
    void slideBuilt(DemoSlide *slide);

private:
    void notify(int type, const QVector<int> &rows);

    QVector<DemoSlide *> m_slides;
    QString m_frameProportion = QStringLiteral("16:9");
    QString m_title;
    bool m_partialLoad = false;
    bool m_noticesQueued = false;
    int m_nextId = 1;
    QColor m_pageColour = Qt::white;
};
