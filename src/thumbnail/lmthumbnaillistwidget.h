#pragma once

#include "lmthumbnaillistbase.h"

#include <QSet>
#include <QStringList>

class ILmPresentationData;
class ILmSlide;
class LmThumbnailItem;

// The slide navigator list of a presentation whose slides the host builds on
// demand: rows show a loading animation until their slide arrives, and the
// list asks for the slides in view when the user lets go of the scroll bar
// or turns the wheel.
class QUILLSPAN_EXPORT LmThumbnailListWidget : public LmThumbnailListBase
{
    Q_OBJECT
public:
    explicit LmThumbnailListWidget(QWidget *parent = nullptr);
    ~LmThumbnailListWidget() override;

    void setPresentationData(ILmPresentationData *presentationData);
    void setSlideData(ILmSlide *slide, int row);
    // False while a change from the host is being applied.
    bool getCreateCmd() const;
    void changeRoveType(QString type);

    LmThumbnailItem *itemAt(int row) const;
    using LmThumbnailListBase::itemAt;

public Q_SLOTS:
    void slotPresentationChanged(int nType, QVector<int> nIndex) override;
    void slotSliderScrollRelease();

Q_SIGNALS:
    void signalGetSlide(QStringList list);

protected:
    ThumbnailItem *createThumbnail() override;
    void prepareThumbnail(ThumbnailItem *thumbnail) override;
    // Asks for the slides in view that are still loading and were not
    // asked for yet: a row reached by any path shows its page.
    void rowsInViewSettled() override;
    void reset() override;
    int dropRowFor(int destinationRow) const override;
    void wheelEvent(QWheelEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    ILmPresentationData *m_presentationData = nullptr;
    bool m_createCmd = true;
    // Slides asked for and not loaded yet, by id: each is asked for once.
    QSet<QString> m_requested;
    QString m_roveType;

    void requestSlidesInView(bool onlyNew);
};
