/*
 * A pop-up column of zoom steps for the canvas: a disabled heading, six fixed percentages and a
 * fit-the-page entry, each a checkable button that keeps its untranslated key or percentage in an
 * "ID" property. init builds the column, and the label-to-button map that setCurScaleInfo and
 * entry search stays empty until init's retranslateUi fills it from the helper. A click reads the
 * button's ID, hides the menu and hands the percentage to the canvas. The menu also hides itself
 * when the helper reports that it lost activation.
 */
#include "lmbottomscalewidget.h"

#include "ilmcanvas.h"
#include "lmpopupkeynavigation.h"
#include "lmwidgethelper.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

LmBottomScaleWidget::LmBottomScaleWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    // The widget filters its own events so that eventFilter can hide it when it loses activation,
    // as a pop-up would.
    installEventFilter(this);
}

LmBottomScaleWidget::~LmBottomScaleWidget() = default;

void LmBottomScaleWidget::setILmCanvas(ILmCanvas *canvas)
{
    m_canvas = canvas;
}

void LmBottomScaleWidget::init()
{
    m_scaleFactor = LmWidgetHelper::scaleFactor(1.0);
    const double s = m_scaleFactor;
    // Eight entries of 30 design pixels each fill the 240-pixel height exactly, so a new entry
    // needs the height raised with it.
    setFixedSize(LmWidgetHelper::scaled(s, 80), LmWidgetHelper::scaled(s, 240));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    const QStringList entries{QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_PAGE_DISPLAY_SCALE")),
                              QStringLiteral("400%"), QStringLiteral("200%"), QStringLiteral("100%"),
                              QStringLiteral("66%"), QStringLiteral("50%"), QStringLiteral("33%"),
                              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_PAGE_SELF_ADAPT"))};
    QList<QAbstractButton *> column;
    for (int i = 0; i < entries.size(); ++i) {
        auto *button = new QToolButton(this);
        column.append(button);
        button->setFixedSize(LmWidgetHelper::scaled(s, 80), LmWidgetHelper::scaled(s, 30));
        button->setCheckable(true);
        // Clicks are dispatched on this property, not on the shown text, so a zoom step keeps
        // working whatever language labels it.
        button->setProperty("ID", entries.at(i));
        // The first entry is a heading: disabled, never connected to the click slot, and styled
        // only for the disabled state.
        if (i == 0) {
            button->setStyleSheet(QStringLiteral("QToolButton:disabled{background-color: #f2f2f2;font-size:%1px;"
                                                 "border:1px solid #cfcfcf;border-radius:0px;}")
                                      .arg(LmWidgetHelper::scaled(s, 12)));
            button->setEnabled(false);
        } else {
            button->setStyleSheet(QStringLiteral(
                "QToolButton{background-color: #ffffff;border-top:0px;border-bottom:0px;border-left:1px solid #cfcfcf;"
                "border-right:1px solid #cfcfcf;}QToolButton:checked{background-color: #d5f1e5; border-radius:1px;}"
                "QToolButton:hover{background-color: #d5f1e5;}"
                // Text grows with the interface, and the zoom in force reads
                // apart from the one under the pointer.
                "QToolButton{font-size:%1px;}QToolButton:checked{color:#00b266;font-weight:bold;}"
                // The entry the arrow keys reached looks like the one under the pointer.
                "QToolButton:focus{background-color: #d5f1e5;}")
                                      .arg(LmWidgetHelper::scaled(s, 12)));
            connect(button, &QToolButton::clicked, this, &LmBottomScaleWidget::btnPanelClicked);
        }
        m_layout->addWidget(button);
    }
    // The navigator receives every button, the disabled heading included.
    new LmPopupKeyNavigation(this, column);
    retranslateUi();
}

QToolButton *LmBottomScaleWidget::entry(const QString &text) const
{
    return m_buttons.value(text, nullptr);
}

void LmBottomScaleWidget::setCurScaleInfo(const QString &text, bool adapt)
{
    // Only the entry whose label equals text stays checked and the rest are cleared, so the check
    // marks follow the zoom given by the caller.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (it.value())
            it.value()->setChecked(it.key() == text);
    }
    // The fit entry is looked up under its translated label, so it is found only when the map's
    // keys are the labels retranslateUi last produced. With adapt set it is checked on top of any
    // match: setCurScaleInfo("100%", true) leaves both 100% and the fit entry checked.
    QToolButton *fit = m_buttons.value(QObject::tr("ID_PAGE_SELF_ADAPT"), nullptr);
    if (adapt && fit)
        fit->setChecked(true);
}

void LmBottomScaleWidget::setScaleRate(QString rate)
{
    // The menu hides even when no canvas is set. With a canvas, a percentage of 50 from
    // zoomPercent becomes a canvas scale of 0.5.
    const int v = LmWidgetHelper::zoomPercent(rate);
    hide();
    if (m_canvas)
        m_canvas->setCanvasScale(static_cast<float>(v / 100.0));
}

void LmBottomScaleWidget::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    if (auto *button = qobject_cast<QToolButton *>(sender()))
        setScaleRate(button->property("ID").toString());
}

bool LmBottomScaleWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (LmWidgetHelper::isDeactivationOf(this, watched, event)) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LmBottomScaleWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void LmBottomScaleWidget::retranslateUi()
{
    // Relabeling replaces the whole map, which is why a language change reruns it: setCurScaleInfo
    // and entry look buttons up by their current labels.
    m_buttons = LmWidgetHelper::relabelMenuEntries(this, LmWidgetHelper::scaled(m_scaleFactor, 80));
}
