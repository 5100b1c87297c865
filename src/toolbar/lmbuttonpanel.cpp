/*
 * Holds stateless helpers that both button panels call in the same order: buildFrame while laying
 * out, buttonStyleSheet and setElidedText for each button, takeClick from the click slot, and
 * hideOnDeactivation from event(). Each one acts only on the widget passed in.
 */
#include "lmbuttonpanel.h"

#include "lmwidgethelper.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVariant>

QGridLayout *LmButtonPanel::buildFrame(QWidget *panel, double s)
{
    panel->setAttribute(Qt::WA_TranslucentBackground);
    // The placeholders are 4 times the scale (%1, corner radius), twice the scale (%2, hover
    // border), and the scale but at least 1 (%3, normal border); at 1.5 they are 6, 3 and 1.5.
    panel->setStyleSheet(
        QStringLiteral("QToolButton{padding:1px;background-color:white;border-radius:%1;margin: 1px;border:%3 solid "
                       "#cfcfcf;}QToolButton:checked,QToolButton:hover{background-color:white;border-radius:%1px;"
                       "margin: 0px;border:%2 solid rgb(127, 216, 178);}QWidget{background-color:#ffffff;}")
            .arg(s * 4)
            .arg(s + s)
            .arg(qMax(s, 1.0)));

    auto *frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("moreMainFrameUI"));
    frame->setStyleSheet(QStringLiteral(
        "QWidget#moreMainFrameUI{border:4px;border-radius:4px; background-color : rgb(255, 255, 255);}"));
    // The frame is placed at the scaled 5, 0 and is 10 times the scale narrower and shorter than
    // the panel's current size: a 200 by 120 panel at 2.0 gives 180 by 100.
    frame->setGeometry(LmWidgetHelper::scaled(s, 5), LmWidgetHelper::scaled(s, 0),
                       static_cast<int>(panel->width() - s * 10), static_cast<int>(panel->height() - s * 10));

    auto *shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(210, 210, 210, 255));
    shadow->setBlurRadius(s * 10);
    frame->setGraphicsEffect(shadow);

    auto *grid = new QGridLayout(frame);
    grid->setSpacing(LmWidgetHelper::scaled(s, 12));
    grid->setContentsMargins(LmWidgetHelper::scaled(s, 16), LmWidgetHelper::scaled(s, 16),
                             LmWidgetHelper::scaled(s, 16), LmWidgetHelper::scaled(s, 16));

    // The outer grid fills the panel with the frame; the buttons go into the inner grid that is
    // returned.
    auto *outer = new QGridLayout(panel);
    outer->addWidget(frame);
    return grid;
}

void LmButtonPanel::setElidedText(QToolButton *button, const QString &text)
{
    // Measured in the font the button's style sheet gives it.
    button->ensurePolished();
    // The width is read now, so the button's fixed size has to be set before this call.
    button->setText(QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, button->width() - 2));
}

QString LmButtonPanel::takeClick(QWidget *panel, QObject *sender)
{
    auto *button = qobject_cast<QToolButton *>(sender);
    if (!button)
        return QString();
    panel->hide();
    return button->property("ID").toString();
}

bool LmButtonPanel::hideOnDeactivation(QWidget *panel, QEvent *event)
{
    // Escape counts only on a key press; returning true tells event() the event was handled.
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    if (event->type() != QEvent::WindowDeactivate && !escape)
        return false;
    panel->hide();
    return true;
}

QString LmButtonPanel::buttonStyleSheet(double scaleFactor)
{
    // At 1.5 the rule gives font-size 18px; the size is truncated, so 1.3 gives 15.
    return QStringLiteral("color:#333333;font-size:%1px;").arg(int(12 * scaleFactor));
}
