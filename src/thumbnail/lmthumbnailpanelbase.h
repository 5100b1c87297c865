#pragma once

#include "quillspan_export.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class ILmActionsManager;
class ILmPresentation;
class LmThumbnailListBase;
class QAction;
class QListWidgetItem;
class QToolButton;

// What both slide navigator panels share: the add-page button above a line
// and the thumbnail list, the current row and selection handed to the host's
// slide commands as "cur" and "sel", and the context menu of those commands.
class QUILLSPAN_EXPORT LmThumbnailPanelBase : public QWidget
{
    Q_OBJECT
public:
    ~LmThumbnailPanelBase() override;

    void setActionsManager(ILmActionsManager *actionsManager);
    void setActiveByIndex(int index);
    void selectAll();
    QVector<int> getSelections();

    LmThumbnailListBase *thumbnailList() const;
    QToolButton *addButton() const;

public Q_SLOTS:
    QVector<int> getCurrent();
    void slotPresentationChanged(int nType, QVector<int> indexs);
    void slt_BtnClicked_AddListItem();
    void on_myTListWidget_SelectChanged();
    void on_myTListWidget_customContextMenuRequested(QPoint pos);

Q_SIGNALS:
    void SelectChanged();

protected:
    explicit LmThumbnailPanelBase(QWidget *parent);

    // Builds the panel around `list`; the derived init() calls it.
    void initPanel(LmThumbnailListBase *list);
    // Clears the list and appends one loading row per slide. False when an
    // event delivered during the fill destroyed the panel: the caller must
    // then return without touching it.
    bool fillRows(float addScale);
    static float addScaleFor(const QString &proportion, bool knowsSixteenTen);

    // The row the move entries of the context menu are judged by, plus one.
    virtual int menuPosition(QListWidgetItem *clickedItem) const = 0;
    virtual bool clipboardHoldsSlides() const = 0;
    virtual QString &menuStyleCache() const = 0;
    virtual void retranslateUi();

    // The QAction of a host command, or null when the host has none.
    QAction *commandAction(const char *commandId) const;
    void setCurrentOnPaste(int row);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    // m_currentRowCache after a removal: whatever row is current then is
    // reported to the host.
    static constexpr int forgottenRow = -2;

    QToolButton *m_addButton = nullptr;
    int m_fontSize = 12;
    QString m_addIconPath;
    QString m_addIconHoverPath;
    double m_scaleFactor = 1.0;
    LmThumbnailListBase *m_list = nullptr;
    int m_currentRowCache = -1;
    float m_addScale = 1.0f;
    int m_fillGeneration = 0;
    ILmActionsManager *m_actionsManager = nullptr;

private:
    void setAddIcon(bool hover);
    void retranslateAddButton();
};
