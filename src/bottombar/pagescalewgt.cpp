/*
 * Builds the dialog that asks whether the slides' content is adapted to a new page proportion or
 * kept as it is. Two checkable tiles sit in a content widget under the message frame's title and
 * buttons. The two click slots make the tiles act as a radio pair: each checks its own tile,
 * unchecks the other and records an index in m_selected. sltOK turns the frame's OK signal into
 * signalClickButton, with "contentChange" for index 0 and "contentUnchange" otherwise. Each tile
 * keeps its translation key in its "ID" property, so a language change can label it again from the
 * key.
 */
#include "pagescalewgt.h"

#include "lmwidgethelper.h"

#include <QApplication>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

PageScaleWgt::PageScaleWgt(QWidget *parent, double scaleFactor)
    : LmMessageWidget(parent, scaleFactor, 2, false)
    , m_scaleFactor(scaleFactor)
{
    const double s = scaleFactor;
    auto *content = new QWidget(this);
    // Insets scale with the factor: at 1.5 the sides are 27 pixels and the top is 15.
    content->setContentsMargins(LmWidgetHelper::scaled(s, 18), LmWidgetHelper::scaled(s, 10), LmWidgetHelper::scaled(s, 18), 0);
    auto *layout = new QVBoxLayout(content);
    // m_keys holds "change" at index 0 and "unchange" at index 1, which is why the indices look
    // swapped here.
    m_unchanged = makeChoice(m_keys.at(1), content);
    m_change = makeChoice(m_keys.at(0), content);
    layout->addWidget(m_unchanged);
    layout->addSpacing(LmWidgetHelper::scaled(s, 10));
    layout->addWidget(m_change);
    // "Keep as it is" starts checked, which matches the initial m_selected of 1.
    m_unchanged->setChecked(true);
    connect(m_change, &QToolButton::clicked, this, &PageScaleWgt::btnZoominClicked);
    connect(m_unchanged, &QToolButton::clicked, this, &PageScaleWgt::btnZoomoutClicked);
    connect(this, &LmMessageWidget::sigOK, this, &PageScaleWgt::sltOK);
    // The message frame is the dialog's centre widget; the choices are its content.
    setContentWidget(content);
}

PageScaleWgt::~PageScaleWgt() = default;

QToolButton *PageScaleWgt::makeChoice(const QString &key, QWidget *parent)
{
    const double s = m_scaleFactor;
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("toolbtn"));
    button->setProperty("ID", key);
    // The key stays on the "ID" property so that retranslateUi can look it up again; the shown
    // text is already translated and cannot serve as a key.
    button->setText(QObject::tr(key.toLatin1().constData()));
    // Tiles are 376 × 146 design pixels: 564 × 219 at a factor of 1.5.
    button->setFixedSize(LmWidgetHelper::scaled(s, 376), LmWidgetHelper::scaled(s, 146));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setStyleSheet(
        QStringLiteral("QToolButton#toolbtn{padding:1px;background-color:#f7f7f7;border-radius:%1;margin:1px;"
                       "border:1px solid #cfcfcf;font: %3px '%4';color:#333333;}QToolButton#toolbtn:checked,"
                       "QToolButton#toolbtn:hover{background-color:#f7f7f7;border-radius:%1px;margin:0px;border:%2px "
                       "solid rgb(127, 216, 178);}"
                       // The choice made reads apart from the one under the pointer.
                       "QToolButton#toolbtn:checked{background-color:#e8f7f0;border-color:#00b266;}")
            .arg(4 * s)
            .arg(2 * s)
            .arg(LmWidgetHelper::scaled(s, 14))
            .arg(QApplication::font().family()));
    LmWidgetHelper::setHalfSizeIcon(button, QStringLiteral("imageDir:/64_64/%1.png").arg(key), s);
    return button;
}

QToolButton *PageScaleWgt::changeButton() const { return m_change; }
QToolButton *PageScaleWgt::unchangedButton() const { return m_unchanged; }
int PageScaleWgt::selectedIndex() const { return m_selected; }

void PageScaleWgt::btnZoominClicked()
{
    // A click on a checkable tile toggles it first, so a second click on the chosen tile would
    // uncheck it; checking both tiles explicitly keeps exactly one chosen.
    m_change->setChecked(true);
    m_unchanged->setChecked(false);
    m_selected = 0;
}

void PageScaleWgt::btnZoomoutClicked()
{
    m_unchanged->setChecked(true);
    m_change->setChecked(false);
    m_selected = 1;
}

void PageScaleWgt::sltOK()
{
    Q_EMIT signalClickButton(m_selected == 0 ? QStringLiteral("contentChange") : QStringLiteral("contentUnchange"));
}

void PageScaleWgt::changeEvent(QEvent *event)
{
    // The base class handles the event first, and only then does a language change relabel the
    // tiles and the frame's texts.
    LmMessageWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void PageScaleWgt::retranslateUi()
{
    for (QToolButton *button : {m_change, m_unchanged})
        button->setText(QObject::tr(button->property("ID").toString().toLatin1().constData()));
    setTitleText(QObject::tr("ID_SYSTEM_SETUP_SLIDE_TIP"));
    setOkBtnText(QObject::tr("ID_SETTING_OKBUTTOM"));
    setCancelText(QObject::tr("ID_SETTING_CANCELBUTTON"));
}
