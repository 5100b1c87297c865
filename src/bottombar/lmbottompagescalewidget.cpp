/*
 * Runs the bottom bar's pop-up for choosing the page proportion and applies the choice. initWidget
 * builds a column of one disabled heading and three proportion buttons, each carrying its entry in
 * the "ID" property. retranslateUi rebuilds m_buttons, the map from shown text to button that
 * setCurScaleInfo and entry read. A click reaches setPageScaleRate, which hides the pop-up,
 * compares the stored forms of the old and new proportion, and may ask through a modal
 * PageScaleWgt whether content should follow. It then writes the setting for operation type 0 and
 * emits the change, together with the m_contentType that sltSaveModifyButton recorded.
 */
#include "lmbottompagescalewidget.h"

#include "ilmconfigmanager.h"
#include "lmpopupkeynavigation.h"
#include "lmwidgethelper.h"
#include "pagescalewgt.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// A parentless tool window without frame or shadow, so it floats on its own above the bar. It
// filters its own events, so it can hide when it loses activation.
LmBottomPageScaleWidget::LmBottomPageScaleWidget(QWidget *owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_owner(owner)
{
    installEventFilter(this);
}

LmBottomPageScaleWidget::~LmBottomPageScaleWidget() = default;

void LmBottomPageScaleWidget::setConfigManger(ILmConfigManager *configManager) { m_configManager = configManager; }
void LmBottomPageScaleWidget::updateOptType(int type) { m_operationType = type; }
QString LmBottomPageScaleWidget::contentType() const { return m_contentType; }
QToolButton *LmBottomPageScaleWidget::entry(const QString &text) const { return m_buttons.value(text, nullptr); }

void LmBottomPageScaleWidget::initWidget(QMap<QString, QVariant> params)
{
    Q_UNUSED(params)
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    const double s = m_scaleFactor;
    setFixedSize(LmWidgetHelper::scaled(s, 80), LmWidgetHelper::scaled(s, 120));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString family = QApplication::font().family();
    // The first entry is a translation key used as a heading. The others are spaced display forms,
    // the same form setCurScaleInfo compares against.
    const QStringList entries{QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_SETTING_SCALE")),
                              QStringLiteral("16 : 9"), QStringLiteral("4 : 3"), QStringLiteral("16 : 10")};
    QList<QAbstractButton *> column;
    for (int i = 0; i < entries.size(); ++i) {
        auto *button = new QToolButton(this);
        column.append(button);
        button->setFixedSize(LmWidgetHelper::scaled(s, 80), LmWidgetHelper::scaled(s, 30));
        button->setObjectName(QStringLiteral("scalebtn"));
        button->setCheckable(false);
        button->setProperty("ID", entries.at(i));
        // The heading is disabled and gets no click handler, so only the proportions can be
        // chosen; it is still part of the column handed to key navigation.
        if (i == 0) {
            button->setStyleSheet(QStringLiteral("QToolButton:disabled{background-color:#f2f2f2;font-size:%1px '%2';"
                                                 " color:#666666;border:1px solid #cfcfcf;}")
                                      .arg(LmWidgetHelper::scaled(s, 12))
                                      .arg(family));
            button->setEnabled(false);
        } else {
            button->setStyleSheet(
                QStringLiteral("QToolButton#scalebtn{font-size:%1px '%2'; color:#666666;background-color: #ffffff;"
                               "border-top:0px;border-bottom:0px;border-left:1px solid #cfcfcf;border-right:1px solid "
                               "#cfcfcf;}QToolButton#scalebtn:checked{background-color:#d5f1e5;}"
                               "QToolButton#scalebtn:hover{background-color:#d5f1e5;}"
                               // The proportion in force reads apart from the one under the pointer.
                               "QToolButton#scalebtn:checked{color:#00b266;font-weight:bold;}"
                               // The entry the arrow keys reached looks like the one under the pointer.
                               "QToolButton#scalebtn:focus{background-color:#d5f1e5;}")
                    .arg(LmWidgetHelper::scaled(s, 12))
                    .arg(family));
            // The handler reads the chosen entry back from the sender's ID property.
            connect(button, &QToolButton::clicked, this, &LmBottomPageScaleWidget::btnPanelClicked);
        }
        layout->addWidget(button);
    }
    new LmPopupKeyNavigation(this, column);
    retranslateUi();
}

void LmBottomPageScaleWidget::setCurScaleInfo(QString proportion)
{
    // A stored "16:9" becomes "16 : 9" to match the button texts. Every button is made checkable
    // here, since they start non-checkable, and only the matching one is checked; map entries
    // without a button are skipped.
    const QString shown = LmWidgetHelper::proportionDisplayForm(proportion);
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (!it.value())
            continue;
        it.value()->setCheckable(true);
        it.value()->setChecked(it.key() == shown);
    }
}

void LmBottomPageScaleWidget::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    if (auto *button = qobject_cast<QToolButton *>(sender()))
        setPageScaleRate(button->property("ID").toString());
}

void LmBottomPageScaleWidget::sltSaveModifyButton(QString type)
{
    // Connected to the dialog's signalClickButton. The string is passed on unchanged with the next
    // emitted proportion change.
    m_contentType = type;
}

bool LmBottomPageScaleWidget::confirmContentChange()
{
    const double s = m_scaleFactor;
    // One dialog per question, freed when answered, so repeated changes
    // leave nothing behind under the owner.
    std::unique_ptr<PageScaleWgt> dialog(new PageScaleWgt(m_owner, s));
    dialog->setFixedSize(LmWidgetHelper::scaled(s, 434), LmWidgetHelper::scaled(s, 448));
    dialog->setCloseBtnPixName(QStringLiteral(":/rc/icon/ID_CLOSED_TITLEBAR"));
    dialog->setTitleText(QObject::tr("ID_SYSTEM_SETUP_SLIDE_TIP"));
    dialog->setOkBtnText(QObject::tr("ID_SETTING_OKBUTTOM"));
    dialog->setCancelText(QObject::tr("ID_SETTING_CANCELBUTTON"));
    // Both answers in the same words' size, which grows with the interface.
    const QString answerStyle =
        QStringLiteral("QPushButton{background-color:#ffffff;border-radius:%1px;border:1px solid #cccccc;"
                       "font-size:%2px;color:#333333;}QPushButton:hover{background-color:#ededed;}"
                       "QPushButton:pressed{background:#ededed;}")
            .arg(static_cast<int>(s + s))
            .arg(LmWidgetHelper::scaled(s, 12));
    dialog->getOKBtn()->setStyleSheet(answerStyle);
    dialog->getCancelBtn()->setStyleSheet(answerStyle);
    // The dialog's answer is stored in m_contentType through this connection.
    connect(dialog.get(), &PageScaleWgt::signalClickButton, this, &LmBottomPageScaleWidget::sltSaveModifyButton);
    // Over the window the teacher works in, and whole on its screen.
    QWidget *window = m_owner ? m_owner->window() : nullptr;
    // Without an owner window, the dialog centres on the primary screen's free area. Otherwise it
    // centres on the owner window, and keptOnScreen then fits the rectangle to that screen's
    // available area.
    const QRect over = window ? window->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    QRect place(QPoint(), dialog->size());
    place.moveCenter(over.center());
    dialog->move(LmWidgetHelper::keptOnScreen(place, screen ? screen->availableGeometry() : over).topLeft());
    // exec runs a modal loop, and any nonzero result counts as confirmation. The dialog is freed
    // when this function returns.
    return dialog->exec() != 0;
}

void LmBottomPageScaleWidget::setPageScaleRate(QString proportion)
{
    // The pop-up closes before any dialog appears, even when nothing changes.
    hide();
    const QString newValue = LmWidgetHelper::proportionStoredForm(proportion);
    // The proportion in force is read from the application's frameProportion property, not from
    // the config manager.
    const QString oldValue = qApp->property("frameProportion").toString();
    // Equal stored forms change nothing, e.g. choosing "16 : 9" while "16:9" is in force.
    if (oldValue == newValue)
        return;
    // Leaving 4:3 asks whether the content should follow the page, and so
    // does a narrower page: what stood near its right edge would be cut off.
    if (!oldValue.contains(QLatin1String("4:3")) && !isNarrower(newValue, oldValue))
        m_contentType = QStringLiteral("contentUnchange");
    else if (!confirmContentChange())
        return;
    // Reached when no question was needed or the dialog was accepted. For example, 16:10 to 16:9
    // (1.6 to 1.78) is wider and sets contentUnchange without asking, while 16:9 to 16:10 is
    // narrower and asks. Only operation type 0 writes the setting, but every type emits the
    // change.
    if (m_operationType == 0 && m_configManager)
        m_configManager->setValue(QStringLiteral("frameProportion"), newValue);
    Q_EMIT sigSettingFrameProportionChanged(oldValue, newValue, m_contentType);
}

bool LmBottomPageScaleWidget::isNarrower(const QString &proportion, const QString &than)
{
    auto ratio = [](const QString &stored) {
        // A stored form is "width:height", and a part that does not parse becomes 0.
        const QStringList parts = stored.split(QLatin1Char(':'));
        const double height = parts.size() == 2 ? parts.at(1).toDouble() : 0.0;
        // Anything else stands for 16:9, as everywhere else.
        return height > 0 ? parts.at(0).toDouble() / height : 16.0 / 9.0;
    };
    // The 1e-6 margin stops equal ratios from counting as narrower through rounding. For example,
    // 4:3 is 1.333 and 16:10 is 1.6, so 4:3 is narrower than 16:10.
    return ratio(proportion) < ratio(than) - 1e-6;
}

bool LmBottomPageScaleWidget::eventFilter(QObject *watched, QEvent *event)
{
    // When LmWidgetHelper reports the event as this pop-up's deactivation, the pop-up hides and
    // the event is consumed. Every other event goes on to the normal handling.
    if (LmWidgetHelper::isDeactivationOf(this, watched, event)) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LmBottomPageScaleWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void LmBottomPageScaleWidget::retranslateUi()
{
    // Relabels the buttons for the current language and rebuilds the map from shown text to
    // button, so entry and setCurScaleInfo find buttons by their current text.
    m_buttons = LmWidgetHelper::relabelMenuEntries(this, LmWidgetHelper::scaled(m_scaleFactor, 80));
}
