#include "lmbottomplaywidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmcanvas.h"
#include "ilmpresentation.h"
#include "ilmpresentationdata.h"
#include "lmwidgethelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWidget>

LmBottomPlayWidget::LmBottomPlayWidget(QWidget *parent)
    : LmQmlPopup(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    installEventFilter(this);
}

void LmBottomPlayWidget::setILmActionsManager(ILmActionsManager *actionsManager) { m_actionsManager = actionsManager; }
void LmBottomPlayWidget::setILmCanvas(ILmCanvas *canvas) { m_canvas = canvas; }
void LmBottomPlayWidget::setILmPresentationData(ILmPresentationData *data) { m_presentationData = data; }
int LmBottomPlayWidget::getQmlWidth() { return m_pageWidth; }
int LmBottomPlayWidget::getQmlHeight() { return m_pageHeight; }
double LmBottomPlayWidget::getScaleFactor() { return m_scaleFactor; }

void LmBottomPlayWidget::init(QMap<QString, QVariant> params)
{
    Q_UNUSED(params)
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    m_pageWidth = LmWidgetHelper::scaled(m_scaleFactor, 130);
    m_pageHeight = LmWidgetHelper::scaled(m_scaleFactor, 60);
    setFixedSize(m_pageWidth, m_pageHeight);
    buildView(QStringLiteral("cppPlayObj"), QUrl(QStringLiteral("qrc:/bottomBar/playMenu.qml")));
    fitToEntries();
}

void LmBottomPlayWidget::fitToEntries()
{
    // The design width, or as wide as the longest entry needs: 20 design
    // pixels before it, about as many after it, and the frame. The page
    // takes the widget's size.
    QVariant entries;
    if (QQuickItem *root = quickWidget()->rootObject())
        QMetaObject::invokeMethod(root, "entries", Q_RETURN_ARG(QVariant, entries));
    if (entries.userType() == qMetaTypeId<QJSValue>())
        entries = entries.value<QJSValue>().toVariant();
    QFont font = QGuiApplication::font();
    font.setPixelSize(LmWidgetHelper::scaled(m_scaleFactor, 12));
    const QFontMetrics metrics(font);
    int width = LmWidgetHelper::scaled(m_scaleFactor, 130);
    for (const QVariant &entry : entries.toList()) {
        const QString label = entry.toMap().value(QStringLiteral("label")).toString();
        if (!LmWidgetHelper::isUntranslatedKey(label))
            width = qMax(width, metrics.horizontalAdvance(label) + LmWidgetHelper::scaled(m_scaleFactor, 44));
    }
    m_pageWidth = width;
    setFixedSize(m_pageWidth, m_pageHeight);
    quickWidget()->setFixedSize(m_pageWidth, m_pageHeight);
    // The page takes the keys as soon as the menu shows.
    quickWidget()->setFocus(Qt::PopupFocusReason);
    quickWidget()->installEventFilter(this);
}

bool LmBottomPlayWidget::deliverKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // A page inside a pop-up never has the window system's focus (the
    // pop-up only grabs the keyboard), so no item of it has the keyboard and
    // the page would swallow every key unseen: its list, which knows the
    // arrows, Enter and Space, is handed them here.
    QQuickItem *root = quickWidget()->rootObject();
    QQuickItem *list = root ? root->findChild<QQuickItem *>(QStringLiteral("playList")) : nullptr;
    if (!list)
        return false;
    event->accept();
    QCoreApplication::sendEvent(list, event);
    return event->isAccepted();
}

void LmBottomPlayWidget::setPalyMode(QString curMode)
{
    hide();
    QJsonObject start;
    if (curMode == QLatin1String("ID_MODE_TEACHING_FIRST_PAGE")) {
        start.insert(QStringLiteral("index"), 0);
    } else {
        ILmSlide *slide = m_canvas ? m_canvas->getCurrentSlide() : nullptr;
        ILmPresentation *presentation = m_presentationData ? m_presentationData->getPresentation() : nullptr;
        if (slide && presentation)
            start.insert(QStringLiteral("index"), presentation->indexOfSlide(slide));
    }
    if (!m_actionsManager)
        return;
    if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SCENARIO_TEACHING")))
        action->execute(start);
}

bool LmBottomPlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == quickWidget() && event->type() == QEvent::KeyPress)
        return deliverKey(static_cast<QKeyEvent *>(event));
    if (LmWidgetHelper::isDeactivationOf(this, watched, event)) {
        deleteLater();
        return true;
    }
    return LmQmlPopup::eventFilter(watched, event);
}

void LmBottomPlayWidget::changeEvent(QEvent *event)
{
    LmQmlPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Q_EMIT signalLanguageChanged();
        if (quickWidget())
            fitToEntries();
    }
}
