/*
 * Builds and runs the editor's bottom bar: a page-number label, a shared preparation progress bar
 * and, at the right, buttons for zoom, page proportion, roaming, teaching and a teaching-start
 * menu. Each button stores its untranslated command key in an "ID" property, and btnPanelClicked
 * dispatches on that key to actions from the actions manager, adding the button's screen geometry
 * where needed. The host sets the collaborators, sizes the bar, then calls init once; the update
 * slots then keep zoom, proportion, roaming state and page number current. processBegin and
 * progressEnd add and remove a separate per-operation indicator.
 */
#include "lmbottomstatusbar.h"

#include "handlerprogress.h"
#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmcanvas.h"
#include "ilmcontrollermanager.h"
#include "ilmmodule.h"
#include "ilmpresentation.h"
#include "ilmpresentationdata.h"
#include "lmprepareprogressbar.h"
#include "lmwidgethelper.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

LmBottomStatusBar::LmBottomStatusBar(QWidget *parent)
    : QWidget(parent)
{
    LmWidgetHelper::registerHostMetaTypes();
}

LmBottomStatusBar::~LmBottomStatusBar() = default;

void LmBottomStatusBar::setActionsManager(ILmActionsManager *actionsManager) { m_actionsManager = actionsManager; }
void LmBottomStatusBar::setILmCanvas(ILmCanvas *canvas) { m_canvas = canvas; }
void LmBottomStatusBar::setILmPresentationData(ILmPresentationData *data) { m_presentationData = data; }

QToolButton *LmBottomStatusBar::addButton(const char *id, const QString &icon, QSize size, const QString &style)
{
    auto *button = new QToolButton(this);
    // The key is stored untranslated; QT_TRANSLATE_NOOP at the call sites only marks it for
    // translation, and retranslateUi turns it into the accessible name.
    button->setProperty("ID", QString::fromLatin1(id));
    LmWidgetHelper::setHalfSizeIcon(button, icon, m_scaleFactor);
    button->setFixedSize(size);
    button->setStyleSheet(style);
    // Every button shares one slot, which tells them apart by the ID property.
    connect(button, &QToolButton::clicked, this, &LmBottomStatusBar::btnPanelClicked);
    return button;
}

QLabel *LmBottomStatusBar::addLine(int height, const QString &style)
{
    auto *line = new QLabel(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Raised);
    // The width is the interface scale cut to whole pixels but never below 1, so a scale of 0.8
    // gives 1 and 2.3 gives 2.
    line->setMaximumSize(static_cast<int>(qMax(m_scaleFactor, 1.0)), height);
    line->setStyleSheet(style);
    return line;
}

void LmBottomStatusBar::init(QMap<QString, QVariant> params)
{
    Q_UNUSED(params)
    const QVariant factor = qApp->property("scalefactor");
    if (factor.isValid())
        m_scaleFactor = factor.toFloat();
    const double s = m_scaleFactor;
    // The bar's size at this moment is frozen and drives every button's size, so the host must
    // have resized the bar before calling init.
    const int W = width();
    const int H = height();
    setFixedSize(W, H);
    const QString family = QApplication::font().family();

    // The background frame is not in the layout: it is sized once to the frozen bar size, and the
    // children created after it stack above it.
    auto *background = new QFrame(this);
    background->resize(W, H);
    background->setStyleSheet(
        QStringLiteral("QFrame{background-color:#dee1e8; border:1px solid #dddde1;border-radius:0px;}"));

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(LmWidgetHelper::scaled(s, 10), 0, 0, 0);

    m_pageLabel = new QLabel(this);
    // Style sheets take whole pixels for a font: "9.6px" would be ignored.
    m_pageLabel->setStyleSheet(QStringLiteral("QLabel{font: %1px; color:#333333;}").arg(LmWidgetHelper::scaled(s, 12)));
    m_mainLayout->addWidget(m_pageLabel);
    m_mainLayout->addSpacing(static_cast<int>(s + s));

    m_sharedProgress = new LmPrepareProgressBar(this, s);
    m_mainLayout->addWidget(m_sharedProgress);
    // The stretch pushes every button added after it to the right end of the bar.
    m_mainLayout->addStretch();

    // This style sheet holds only until the first zoom update, because updatePageScale replaces it
    // with one whose padding follows the value.
    m_zoomButton = addButton(
        QT_TRANSLATE_NOOP("QObject", "ID_SLIDE_PAGE_SCALE"), QStringLiteral("imageDir:/other/bottom_scale.png"),
        QSize(static_cast<int>(4 * s + 2 * H), H),
        QStringLiteral("QToolButton{border:3*%1px; padding-left: %2px;padding-right: %3px;font: %1px '%4';"
                       "color:#666666;}QToolButton:pressed{background-color: #c0bfc7; border-radius:1px;}"
                       "QToolButton:hover{background-color:#cfced4;border:0px solid #797979; border-radius:1px;}")
            .arg(LmWidgetHelper::scaled(s, 12))
            .arg(4 * s)
            .arg(4 * s)
            .arg(family));
    m_zoomButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // With the text beside the icon, right-to-left layout puts the icon after the value.
    m_zoomButton->setLayoutDirection(Qt::RightToLeft);
    m_mainLayout->addWidget(m_zoomButton);

    // Separators stand 10 design pixels shorter than the bar, e.g. 20 pixels in a 30-pixel bar at
    // scale 1.
    const int lineHeight = static_cast<int>(H - 10 * s);
    m_firstSeparator = addLine(lineHeight, QStringLiteral("border: 1px solid #cacaca;background-color: #cacaca;"));
    m_mainLayout->addWidget(m_firstSeparator);

    m_proportionButton = addButton(
        QT_TRANSLATE_NOOP("QObject", "ID_SETTING_SCALE"), QStringLiteral("imageDir:/other/bottom_scale.png"),
        QSize(LmWidgetHelper::scaled(s, 68), H),
        QStringLiteral("QToolButton#pagescale{border:0px; padding-left: %2px;padding-right: %3px; font: %1px '%4';"
                       "color:#666666;}QToolButton#pagescale:hover{background-color:#cfced4;}"
                       "QToolButton#pagescale:pressed{background-color: #c0bfc7;}")
            .arg(LmWidgetHelper::scaled(s, 12))
            .arg(8 * s)
            .arg(4 * s)
            .arg(family));
    // The style sheet selects #pagescale, so its rules apply only once this name is set.
    m_proportionButton->setObjectName(QStringLiteral("pagescale"));
    m_proportionButton->setContentsMargins(10, 0, 0, 0);
    m_proportionButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_proportionButton->setLayoutDirection(Qt::RightToLeft);
    m_mainLayout->addWidget(m_proportionButton);

    m_secondSeparator = addLine(lineHeight, QStringLiteral("border: 1px solid #CBCCCC;background-color: #CBCCCC;"));
    m_mainLayout->addWidget(m_secondSeparator);

    m_roamingButton = addButton(
        QT_TRANSLATE_NOOP("QObject", "ID_SLIDE_TRANSFORMER_ROVE"), QStringLiteral("imageDir:/other/bottom_rover.png"),
        QSize(static_cast<int>(10 * s + H), H),
        QStringLiteral("QToolButton{border:0px;}QToolButton:pressed{background-color: #c0bfc7; border-radius:1px;}"
                       "QToolButton:hover{background-color:#cfced4;border:0px solid #797979; border-radius:1px; }"
                       "QToolButton:checked{background-color:#c0bfc7;border:0px solid #d6d6d6;border-radius:1px}"));
    // Checkable so that setButtonState can show whether roaming is the current module.
    m_roamingButton->setCheckable(true);
    m_mainLayout->addWidget(m_roamingButton);

    m_teachingButton = addButton(
        QT_TRANSLATE_NOOP("QObject", "ID_MODE_TEACHING"), QStringLiteral("imageDir:/other/bottom_teaching.png"),
        QSize(static_cast<int>(50 * s + H), H),
        QStringLiteral("QToolButton{background-color: #00b266; padding-left: %1px; border-radius:1px;font: %2px '%3';"
                       " color:white;}QToolButton:hover{background-color: #00a05c;}QToolButton:pressed{"
                       "background-color: #00a05c;}")
            .arg(16 * s)
            .arg(LmWidgetHelper::scaled(s, 12))
            .arg(family));
    m_teachingButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_mainLayout->addWidget(m_teachingButton);

    m_dividerLayout = new QVBoxLayout();
    m_dividerLayout->setSpacing(0);
    m_dividerLayout->setContentsMargins(0, 0, 0, 0);
    // The three pieces form a column between the teaching button and its menu button: two short
    // 5-pixel lines around one of separator height, each at least a pixel wide.
    const int pieceWidth = static_cast<int>(qMax(s, 1.0));
    m_dividerTop = addLine(LmWidgetHelper::scaled(s, 5), QStringLiteral("border: 1px solid #00b266;"));
    m_dividerMiddle = addLine(lineHeight, QStringLiteral("border: 1px solid #029657;background-color: #029657;"));
    m_dividerBottom = addLine(LmWidgetHelper::scaled(s, 5), QStringLiteral("border: 1px solid #00b266;"));
    for (QLabel *piece : {m_dividerTop, m_dividerMiddle, m_dividerBottom}) {
        piece->setMaximumWidth(pieceWidth);
        m_dividerLayout->addWidget(piece);
    }
    m_mainLayout->addLayout(m_dividerLayout);

    m_teachingMenuButton = addButton(
        QT_TRANSLATE_NOOP("QObject", "ID_MODE_TEACHING_SELECT_PAGE"), QStringLiteral("imageDir:/other/bottom_menu.png"),
        QSize(H, H),
        QStringLiteral("QToolButton{background-color: #00b266; border-radius:1px;}QToolButton:hover{"
                       "background-color: #00a05c}QToolButton:pressed{background-color: #00a05c}"));
    m_mainLayout->addWidget(m_teachingMenuButton);

    retranslateUi();
    // The shared bar's signal is forwarded unchanged as the status bar's own signal.
    connect(m_sharedProgress, &LmPrepareProgressBar::sglDownloadQueueInfoPrepare, this,
            &LmBottomStatusBar::sglDownloadQueueInfoPrepare);
}

QList<QToolButton *> LmBottomStatusBar::buttons() const
{
    QList<QToolButton *> all;
    // Null buttons are skipped, so before init the list is empty and button() finds nothing.
    for (QToolButton *b : {m_zoomButton, m_proportionButton, m_roamingButton, m_teachingButton, m_teachingMenuButton}) {
        if (b)
            all.append(b);
    }
    return all;
}

QToolButton *LmBottomStatusBar::button(const QString &id) const
{
    for (QToolButton *b : buttons()) {
        if (b->property("ID").toString() == id)
            return b;
    }
    return nullptr;
}

QLabel *LmBottomStatusBar::pageLabel() const { return m_pageLabel; }
handlerProgress *LmBottomStatusBar::progressWidget() const { return m_progress.data(); }

void LmBottomStatusBar::sltSetPageNumber(QString pageNumber)
{
    // The raw page text is kept so that retranslateUi can rebuild the label with a translated
    // prefix.
    m_pageText = pageNumber;
    if (!m_pageLabel)
        return;
    const QString text = QObject::tr("ID_BOTTOM_PAGE_NUMBER") + QLatin1Char(' ') + m_pageText;
    // The label's style sheet gives it a font of its own, larger than the
    // bar's once the interface is scaled up: measure in the label's font so
    // the number is not cut off.
    m_pageLabel->ensurePolished();
    m_pageLabel->setFixedWidth(m_pageLabel->fontMetrics().horizontalAdvance(text));
    m_pageLabel->setText(text);
}

void LmBottomStatusBar::retranslateUi()
{
    if (m_pageLabel)
        sltSetPageNumber(m_pageText);
    // Most of the bar's buttons show a picture alone, and the zoom and the
    // proportion only a value: each is named by its command's label, which
    // is what a screen reader says.
    for (QToolButton *b : buttons())
        b->setAccessibleName(QObject::tr(b->property("ID").toString().toLatin1().constData()));
    if (m_teachingButton) {
        const QString text = QObject::tr("ID_MODE_TEACHING");
        m_teachingButton->setToolTip(text);
        m_teachingButton->setText(text);
        // The design width, or wider for longer words, with as much room
        // after them as the padding before the icon.
        const double s = m_scaleFactor;
        int width = static_cast<int>(50 * s + height());
        // While the text is still the bare key, the design width alone is used. At scale 1 in a
        // 30-pixel bar the design width is 80, and a translation whose size hint is 100 widens the
        // button to 116.
        if (!LmWidgetHelper::isUntranslatedKey(text)) {
            m_teachingButton->ensurePolished();
            width = qMax(width, m_teachingButton->sizeHint().width() + static_cast<int>(16 * s));
        }
        m_teachingButton->setFixedWidth(width);
    }
}

void LmBottomStatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QMap<QString, QVariant> LmBottomStatusBar::getParam(QWidget *button) const
{
    // The button's position in the bar's coordinates is mapped to the screen; the receiving action
    // gets the button's screen x, y, width and height.
    const QPoint global = mapToGlobal(QPoint(button->x(), button->y()));
    const QPoint reference = mapToGlobal(QPoint(x(), y()));
    QMap<QString, QVariant> record;
    record.insert(QStringLiteral("x"), global.x());
    record.insert(QStringLiteral("y"), global.y());
    record.insert(QStringLiteral("width"), button->width());
    record.insert(QStringLiteral("height"), button->height());
    // The button counts as "top" when its screen y lies above the reference point plus half the
    // bar's height, otherwise "bottom".
    record.insert(QStringLiteral("position"),
                  global.y() < reference.y() + height() / 2 ? QStringLiteral("top") : QStringLiteral("bottom"));
    return record;
}

void LmBottomStatusBar::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    const QString id = button->property("ID").toString();

    QMap<QString, QVariant> params;
    // Only these four keys open something beside their button, so only they get its geometry; the
    // fit-screen key ends the click here before any action runs.
    if (id == QLatin1String("ID_SLIDE_PAGE_SCALE") || id == QLatin1String("ID_MODE_TEACHING_SELECT_PAGE")
        || id == QLatin1String("ID_SLIDE_TRANSFORMER_ROVE") || id == QLatin1String("ID_SETTING_SCALE"))
        params = getParam(button);
    else if (id == QLatin1String("ID_SLIDE_PAGE_FITSCREEN"))
        return;
    // Without an actions manager every click does nothing.
    if (!m_actionsManager)
        return;

    if (id == QLatin1String("ID_MODE_TEACHING")) {
        ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SCENARIO_TEACHING"));
        if (!action)
            return;
        // The start index is the current slide's place in the presentation; without a canvas,
        // data, slide or presentation the object is passed empty.
        QJsonObject start;
        ILmSlide *slide = m_canvas ? m_canvas->getCurrentSlide() : nullptr;
        ILmPresentation *presentation = m_presentationData ? m_presentationData->getPresentation() : nullptr;
        if (slide && presentation)
            start.insert(QStringLiteral("index"), presentation->indexOfSlide(slide));
        action->execute(start);
    } else if (id == QLatin1String("ID_SLIDE_TRANSFORMER_ROVE")) {
        ILmModule *module = m_canvas ? m_canvas->getControllerManager()->getCurrentModule() : nullptr;
        const QString name = module ? module->getModuleName() : QString();
        // Inside the rover module the click runs ID_SHOW_ROAMING with the button's geometry; in
        // any other module it runs the roaming command with no arguments.
        if (name == QLatin1String("ID_MODULE_ROVER")) {
            if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SHOW_ROAMING")))
                action->execute(QJsonObject::fromVariantMap(params));
        } else if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE"))) {
            action->execute();
        }
    } else if (ILmAction *action = m_actionsManager->getAction(id)) {
        // The proportion action also receives the current proportion, converted from the button's
        // display text back to the stored form that the settings use.
        if (id == QLatin1String("ID_SETTING_SCALE")) {
            params.insert(QStringLiteral("slidescale"),
                          LmWidgetHelper::proportionStoredForm(m_proportionButton->text(), false));
        }
        action->execute(QJsonObject::fromVariantMap(params));
    }
}

void LmBottomStatusBar::setButtonState(QString id)
{
    if (m_roamingButton)
        m_roamingButton->setChecked(id == QLatin1String("ID_SLIDE_TRANSFORMER_ROVE"));
}

void LmBottomStatusBar::sltSwitchModule(ILmModule *module)
{
    // A null module passes an empty key, which unchecks roaming.
    setButtonState(module ? module->getModuleId() : QString());
}

void LmBottomStatusBar::updateScaleRate(float rate)
{
    // A rate of 0.666 rounds to 67. The value is passed as both the initial and the current
    // percentage, so getOriginRate follows it too.
    const int percent = static_cast<int>(std::lround(rate * 100.0f));
    QMap<QString, QVariant> params;
    params.insert(QStringLiteral("initScale"), percent);
    params.insert(QStringLiteral("curScale"), percent);
    updatePageScale(params);
}

void LmBottomStatusBar::updatePageScale(QMap<QString, QVariant> params)
{
    // initScale is optional: without it m_zoomRate keeps its last value. A missing curScale reads
    // as 0 and shows "0%".
    if (params.contains(QStringLiteral("initScale")))
        m_zoomRate = params.value(QStringLiteral("initScale")).toInt();
    const int cur = params.value(QStringLiteral("curScale")).toInt();
    if (!m_zoomButton)
        return;
    const double s = m_scaleFactor;
    // Values under 100 have fewer digits and get 6 design pixels of padding on each side instead
    // of 4, so "66%" and "100%" fill the button alike.
    const double padding = cur < 100 ? 6 * s : 4 * s;
    m_zoomButton->setStyleSheet(
        QStringLiteral("QToolButton{border:%1px;font: %2px; padding-left: %3px;padding-right: %4px;color:#333333;}"
                       "QToolButton:pressed{background-color: #c0bec6; border-radius:1px;}QToolButton::hover{"
                       "background-color:#cfced4}")
            .arg(3 * s)
            .arg(LmWidgetHelper::scaled(s, 12))
            .arg(padding)
            .arg(padding));
    // The spaces around the value add to the padding from the style sheet.
    m_zoomButton->setText(QStringLiteral(" ") + QString::number(cur) + QStringLiteral("%") + QStringLiteral(" "));
}

void LmBottomStatusBar::updatePageScaleRate(QString proportion)
{
    if (!m_proportionButton)
        return;
    m_proportionButton->setText(LmWidgetHelper::proportionDisplayForm(proportion));
    // "16 : 10" and its arrow need more than the designed width: the button
    // grows rather than show "1…0".
    m_proportionButton->ensurePolished();
    m_proportionButton->setFixedWidth(
        qMax(LmWidgetHelper::scaled(m_scaleFactor, 68), m_proportionButton->sizeHint().width()));
}

int LmBottomStatusBar::getOriginRate()
{
    // The last initial percentage given to updatePageScale or updateScaleRate.
    return static_cast<int>(m_zoomRate);
}

void LmBottomStatusBar::PbtScale(QToolButton *button)
{
    // Replacing the pointer redirects updatePageScale, buttons() and retranslateUi to the new
    // button; the old one stays in the layout.
    m_zoomButton = button;
}

QToolButton *LmBottomStatusBar::PbtScale()
{
    return m_zoomButton;
}

void LmBottomStatusBar::processBegin(QString type, int count)
{
    // Only one indicator exists at a time: a call while one is shown is ignored, its type and
    // count included.
    if (m_progress)
        return;
    auto *progress = new handlerProgress(this, m_scaleFactor);
    m_progress = progress;
    progress->setOperationType(type);
    progress->setMaximum(count);
    // Index 1 places the indicator right after the page label, ahead of the spacing and the shared
    // bar.
    m_mainLayout->insertWidget(1, progress);
    // Paint the indicator now: the caller's operation is about to block.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    // While this loop runs for 100 ms every other pending event is delivered as well, clicks on
    // the bar included, so callers must allow for re-entry.
    loop.exec();
}

void LmBottomStatusBar::showProgressBar(QString type)
{
    // With a maximum of 100, the values later passed to progressChange are percentages.
    processBegin(type, 100);
}

void LmBottomStatusBar::progressChange(int val)
{
    if (!m_progress)
        return;
    m_progress->setValue(val);
    // Events are processed here so that the indicator repaints while the caller's work still
    // blocks the loop; any other pending events are delivered too.
    QCoreApplication::processEvents();
}

void LmBottomStatusBar::updateProgressBar(int val)
{
    progressChange(val);
}

void LmBottomStatusBar::progressEnd()
{
    if (!m_progress)
        return;
    handlerProgress *progress = m_progress;
    // The member is cleared before the delete so that progressDelete, or any call reached during
    // teardown, finds no indicator.
    m_progress = nullptr;
    // The indicator is filled to its maximum before it is removed.
    progress->setValue(progress->maximum());
    m_mainLayout->removeWidget(progress);
    delete progress;
}

void LmBottomStatusBar::endProgressBar()
{
    progressEnd();
}

void LmBottomStatusBar::progressDelete(QObject *object)
{
    Q_UNUSED(object)
    m_progress = nullptr;
}

ILmProgressBar *LmBottomStatusBar::getProgressBar()
{
    // This is the permanent shared bar built in init, not the per-operation indicator that
    // processBegin creates.
    return m_sharedProgress;
}
