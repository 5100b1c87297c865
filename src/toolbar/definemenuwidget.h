#pragma once

#include "quillspan_export.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class ILmActionsManager;
class QToolButton;

// The media-insert panel: audio, video, picture and document in a 2 × 2
// grid. A choice runs the button's own command and closes the panel; so
// does any other window becoming active.
class QUILLSPAN_EXPORT DefineMenuWidget : public QWidget
{
    Q_OBJECT
public:
    DefineMenuWidget(ILmActionsManager *actionsManager, QWidget *parent = nullptr);

    void init(QVariantMap params);
    QToolButton *addbutton(QString id);
    QVector<QToolButton *> panelButtons() const;
    // The translation key (and icon name) of a media command; empty for
    // any other identifier.
    static QString mediaKey(const QString &id);

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

protected Q_SLOTS:
    void btnPanelClicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void retranslateUi();

    QStringList ids;
    QVector<QToolButton *> buttons;
    double scaleFactor = 1.0;
    QVariantMap params;
    ILmActionsManager *actionsManager;
};
