#pragma once

#include "lmqmlpopup.h"
#include "quillspan_export.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QVariant>

class ILmActionsManager;

// The shape picker: categories on the left, the shapes of the chosen one as
// a grid of tiles on the right. Picking a tile hides the window and tells
// the host which shape to draw. The host keeps each shape's drawing
// properties in one JSON object, which the picker relays back to it.
class QUILLSPAN_EXPORT LmShapeSelectWidget : public LmQmlPopup
{
    Q_OBJECT
public:
    explicit LmShapeSelectWidget(QWidget *parent = nullptr);
    ~LmShapeSelectWidget() override;

    void setILmActionsManager(ILmActionsManager *actionsManager);
    void initWindows(QMap<QString, QVariant> params);
    void setJsonObj(QJsonObject &obj);
    void showShapeBox(QMap<QString, QVariant> params);

    // The per-shape properties as the host last gave or changed them.
    QJsonObject jsonObj() const;

    Q_INVOKABLE int getQmlWidth();
    Q_INVOKABLE int getQmlHeight();
    Q_INVOKABLE double getScaleFunc();
    // The shapes of a category, or the category column for
    // "ID_MATH_2D_SHAPE_SELECT"; empty for anything else.
    Q_INVOKABLE QStringList getShapeList(QString strShape);
    Q_INVOKABLE QString getIconDir();
    Q_INVOKABLE QString getActionDir();
    Q_INVOKABLE void setCurShape(QString curShape);
    Q_INVOKABLE void setShape(QString curShape, QJsonObject obj);

Q_SIGNALS:
    void jsonShapeSIG(QJsonObject obj);
    void signalSetCurrentShape(QJsonObject obj);
    void SignalInitScrollbar();
    void signalLanguageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QMap<QString, QStringList> m_shapeLists;
    QJsonObject m_shapeProperties;
    QMap<QString, QVariant> m_params;
    double m_scaleFactor = 1.0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    ILmActionsManager *m_actionsManager = nullptr;
};
