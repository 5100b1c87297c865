/*
 * A shape-picker popup. The constructor fills one id list per category. The Qt Quick page, with
 * this object as "cppShapeObj", asks getShapeList for the category column and each category's
 * shapes, and reports picks through setCurShape and setShape. All per-shape drawing properties sit
 * in one JSON object: the host sets it with setJsonObj, setShape updates it, and both signals send
 * it back. initWindows must run before the picker is shown; it fixes the window size and builds
 * the page.
 */
#include "lmshapeselectwidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "lmwidgethelper.h"

#include <QEvent>
#include <QQuickWidget>

LmShapeSelectWidget::LmShapeSelectWidget(QWidget *parent)
    : LmQmlPopup(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    // QT_TR_NOOP only marks the ids for translation tools. The lists hold the raw ids, which
    // setCurShape later passes through tr.
    const QStringList segment{QT_TR_NOOP("ID_BASIC_2D_SEGMENT"), QT_TR_NOOP("ID_BASIC_2D_SEGMENT_WITH1ARROW"),
                              QT_TR_NOOP("ID_BASIC_2D_SEGMENT_WITH2ARROW")};
    const QStringList circle{QT_TR_NOOP("ID_BASIC_2D_ELLIPSE")};
    const QStringList triangle{QT_TR_NOOP("ID_BASIC_2D_NormalTrilateral"), QT_TR_NOOP("ID_BASIC_2D_TRIANGLE")};
    const QStringList quadrangle{QT_TR_NOOP("ID_BASIC_2D_RECTANGLE"), QT_TR_NOOP("ID_BASIC_2D_RHOMBUS"),
                                 QT_TR_NOOP("ID_BASIC_2D_TRAPEZOID"), QT_TR_NOOP("ID_BASIC_2D_PARALLELOGRAM")};
    const QStringList polygon{QT_TR_NOOP("ID_BASIC_2D_NormalPentagon"), QT_TR_NOOP("ID_BASIC_2D_NormalHexagon"),
                              QT_TR_NOOP("ID_BASIC_2D_NormalHeptagon"), QT_TR_NOOP("ID_BASIC_2D_NormalOctagon")};
    const QStringList special{
        QT_TR_NOOP("ID_ITEM_PENTACLE"),       QT_TR_NOOP("ID_ITEM_HEART"),         QT_TR_NOOP("ID_ITEM_FLAG"),
        QT_TR_NOOP("ID_ITEM_DIALOG1"),        QT_TR_NOOP("ID_ITEM_DIALOG2"),       QT_TR_NOOP("ID_ITEM_SINGLE_ARROW"),
        QT_TR_NOOP("ID_ITEM_DOUBLE_ARROW"),   QT_TR_NOOP("ID_ITEM_BIG_BRACKET"),   QT_TR_NOOP("ID_ITEM_MIDDLE_BRACKET"),
        QT_TR_NOOP("ID_ITEM_ADD"),            QT_TR_NOOP("ID_ITEM_SUB"),           QT_TR_NOOP("ID_ITEM_MULTYPLY"),
        QT_TR_NOOP("ID_ITEM_EXCEPT"),         QT_TR_NOOP("ID_ITEM_EQUAL"),         QT_TR_NOOP("ID_ITEM_NO_EQUAL"),
        QT_TR_NOOP("ID_ITEM_RIGHT"),          QT_TR_NOOP("ID_ITEM_WRONG")};
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_SEGMENT"), segment);
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_CIRCLE"), circle);
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_TRIANGLE"), triangle);
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_QUADRANGLE"), quadrangle);
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_POLYGON"), polygon);
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_SPECIAL"), special);
    // "ALL" holds every category in column order: 3 + 1 + 2 + 4 + 4 + 17 gives 31 shapes.
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_ALL"),
                        segment + circle + triangle + quadrangle + polygon + special);
    // "SELECT" is the category column, with "ALL" first. Its values are keys of this same map, so
    // the page can look each one up again.
    m_shapeLists.insert(QStringLiteral("ID_MATH_2D_SHAPE_SELECT"),
                        {QStringLiteral("ID_MATH_2D_SHAPE_ALL"), QStringLiteral("ID_MATH_2D_SHAPE_SEGMENT"),
                         QStringLiteral("ID_MATH_2D_SHAPE_CIRCLE"), QStringLiteral("ID_MATH_2D_SHAPE_TRIANGLE"),
                         QStringLiteral("ID_MATH_2D_SHAPE_QUADRANGLE"), QStringLiteral("ID_MATH_2D_SHAPE_POLYGON"),
                         QStringLiteral("ID_MATH_2D_SHAPE_SPECIAL")});
}

LmShapeSelectWidget::~LmShapeSelectWidget() = default;

void LmShapeSelectWidget::setILmActionsManager(ILmActionsManager *actionsManager)
{
    m_actionsManager = actionsManager;
}

void LmShapeSelectWidget::initWindows(QMap<QString, QVariant> params)
{
    m_params = params;
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    LmWidgetHelper::registerQmlComponents();
    // The window is 488 by 328 design pixels and the page 470 by 325, both scaled by the same
    // factor; the rest of the window is left for the shadow frame.
    setFixedSize(LmWidgetHelper::scaled(m_scaleFactor, 488), LmWidgetHelper::scaled(m_scaleFactor, 328));
    m_pageWidth = LmWidgetHelper::scaled(m_scaleFactor, 470);
    m_pageHeight = LmWidgetHelper::scaled(m_scaleFactor, 325);
    buildView(QStringLiteral("cppShapeObj"), QUrl(QStringLiteral("qrc:/shape/shapeWidget.qml")));
    const double s = m_scaleFactor;
    buildShadowFrame(s, QMargins(int(s * 6), int(s * 9), int(s * 6), int(s * 3)));
    hideWhenLeft();
}

void LmShapeSelectWidget::setJsonObj(QJsonObject &obj)
{
    m_shapeProperties = obj;
}

QJsonObject LmShapeSelectWidget::jsonObj() const
{
    return m_shapeProperties;
}

void LmShapeSelectWidget::setShape(QString curShape, QJsonObject obj)
{
    // The shape's entry is replaced under its own id and "curShape" records the latest pick. Both
    // signals carry the whole object, not just this shape.
    m_shapeProperties.insert(curShape, obj);
    m_shapeProperties.insert(QStringLiteral("curShape"), curShape);
    Q_EMIT signalSetCurrentShape(m_shapeProperties);
    Q_EMIT jsonShapeSIG(m_shapeProperties);
}

void LmShapeSelectWidget::showShapeBox(QMap<QString, QVariant> params)
{
    Q_UNUSED(params)
    Q_EMIT SignalInitScrollbar();
    Q_EMIT jsonShapeSIG(m_shapeProperties);
}

int LmShapeSelectWidget::getQmlWidth() { return m_pageWidth; }
int LmShapeSelectWidget::getQmlHeight() { return m_pageHeight; }
double LmShapeSelectWidget::getScaleFunc() { return m_scaleFactor; }

QStringList LmShapeSelectWidget::getShapeList(QString strShape)
{
    // An unknown key gives an empty list, because QMap::value returns a default-constructed value.
    return m_shapeLists.value(strShape);
}

QString LmShapeSelectWidget::getIconDir()
{
    return LmWidgetHelper::iconDirUrl(QStringLiteral("imageDir:/qml/"));
}

QString LmShapeSelectWidget::getActionDir()
{
    return LmWidgetHelper::iconDirUrl(QStringLiteral("imageDir:/64_64/"));
}

void LmShapeSelectWidget::setCurShape(QString curShape)
{
    if (!m_actionsManager)
        return;
    // Two actions run in turn: the module gets the raw id as "type", then the menu gets the
    // translated name as "shapetype". Each is skipped if it is not found, and a missing manager
    // skips both.
    if (ILmAction *module = m_actionsManager->getAction(QStringLiteral("ID_MODULE_BASICGRAPH")))
        module->execute(QJsonObject{{QStringLiteral("type"), curShape}});
    const QJsonObject shape{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")},
                            {QStringLiteral("shapetype"), tr(curShape.toUtf8().constData())}};
    if (ILmAction *menu = m_actionsManager->getAction(QStringLiteral("ID_MENU_SHAPE"))) {
        menu->setParameters(shape);
        menu->execute();
    }
}

void LmShapeSelectWidget::changeEvent(QEvent *event)
{
    LmQmlPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Q_EMIT signalLanguageChanged();
}
