#pragma once

#include "quillspan_export.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class ILmActionsManager;
class QToolButton;

// The mind-map type picker: logic diagram, organisation chart and fishbone
// diagram in one row. A choice runs "ID_ITEM_MINDMAP" with the type and closes
// the panel; so does any other window becoming active.
class QUILLSPAN_EXPORT LmMindmapWidget : public QWidget
{
    Q_OBJECT
public:
    LmMindmapWidget(ILmActionsManager *actionsManager, QWidget *parent = nullptr);

    void initUi();
    QVector<QToolButton *> panelButtons() const;

protected Q_SLOTS:
    void btnPanelClicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QToolButton *addButton(QString id);
    void retranslateUi();

    ILmActionsManager *actionsManager;
    double scaleFactor = 1.0;
    QStringList ids;
    QVector<QToolButton *> buttons;
};
