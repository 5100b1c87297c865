/*
 * Shows four media commands as buttons in a frameless tool window. init builds the shared frame
 * through LmButtonPanel and adds one button per id to a 2 × 2 grid. A click hides the panel
 * through takeClick and runs the actions manager's command named by the button's ID; deactivation
 * or Escape hides it too. mediaKey gives each button its words and icon name, and the words are
 * elided again on every language change.
 */
#include "definemenuwidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "lmbuttonpanel.h"
#include "lmwidgethelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>

DefineMenuWidget::DefineMenuWidget(ILmActionsManager *actionsManager, QWidget *parent)
    : QWidget(parent)
    , ids({QStringLiteral("ID_MEDIA_INSERT_AUDIO"), QStringLiteral("ID_MEDIA_INSERT_VIDEO"),
           QStringLiteral("ID_MEDIA_INSERT_IMG"), QStringLiteral("ID_MEDIA_INSERT_DOC")})
    , actionsManager(actionsManager)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowSystemMenuHint);
    const QVariant scale = QCoreApplication::instance()->property("scalefactor");
    // Taken from the application's scalefactor property, or 1.0 when that is unset; it sizes the
    // frame and every button.
    scaleFactor = scale.isValid() ? scale.toFloat() : 1.0;
    // Named here so that the catalogues collect them.
    tr("ID_RESOURCE_MOVIE");
    tr("ID_RESOURCE_AUDIO");
    tr("ID_RESOURCE_PICTURE");
    tr("ID_RESOURCE_FILE");
}

QVector<QToolButton *> DefineMenuWidget::panelButtons() const { return buttons; }

// ID_MEDIA_INSERT_IMG maps to ID_RESOURCE_PICTURE; any other id, even a near match, gives an empty
// key, so its button gets no words.
QString DefineMenuWidget::mediaKey(const QString &id)
{
    if (id == QLatin1String("ID_MEDIA_INSERT_VIDEO"))
        return QStringLiteral("ID_RESOURCE_MOVIE");
    if (id == QLatin1String("ID_MEDIA_INSERT_AUDIO"))
        return QStringLiteral("ID_RESOURCE_AUDIO");
    if (id == QLatin1String("ID_MEDIA_INSERT_IMG"))
        return QStringLiteral("ID_RESOURCE_PICTURE");
    if (id == QLatin1String("ID_MEDIA_INSERT_DOC"))
        return QStringLiteral("ID_RESOURCE_FILE");
    return QString();
}

void DefineMenuWidget::init(QVariantMap params)
{
    this->params = params;
    QGridLayout *grid = LmButtonPanel::buildFrame(this, scaleFactor);
    for (int i = 0; i < ids.size(); ++i) {
        QToolButton *button = addbutton(ids.at(i));
        buttons.append(button);
        // The index divided by 2 picks the row and the remainder the column: audio (0,0), video
        // (0,1), picture (1,0), document (1,1).
        grid->addWidget(button, i / 2, i % 2);
    }
}

QToolButton *DefineMenuWidget::addbutton(QString id)
{
    const double s = scaleFactor;
    const QString name = mediaKey(id);
    auto *button = new QToolButton(this);
    button->setProperty("ID", id);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(false);
    button->setFixedSize(LmWidgetHelper::scaled(s, 76), LmWidgetHelper::scaled(s, 76));
    const QPixmap icon(LmWidgetHelper::iconPath(QStringLiteral("imageDir:/64_64/"), name));
    // A found icon is drawn at the scaled 40 pixels; otherwise the generic icon is used at 28.
    if (!icon.isNull()) {
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(LmWidgetHelper::scaled(s, 40), LmWidgetHelper::scaled(s, 40)));
    } else {
        button->setIcon(QIcon(QPixmap(QStringLiteral(":/moreimages/icon.png"))));
        button->setIconSize(QSize(LmWidgetHelper::scaled(s, 28), LmWidgetHelper::scaled(s, 28)));
    }
    button->setStyleSheet(LmButtonPanel::buttonStyleSheet(s));
    // The words are elided to the button's width, so the fixed size set above must come first.
    LmButtonPanel::setElidedText(button, name.isEmpty() ? QString() : tr(name.toLatin1().constData()));
    connect(button, SIGNAL(clicked(bool)), this, SLOT(btnPanelClicked(bool)));
    return button;
}

void DefineMenuWidget::btnPanelClicked(bool checked)
{
    Q_UNUSED(checked)
    const QString id = LmButtonPanel::takeClick(this, sender());
    if (id.isEmpty())
        return;
    if (ILmAction *action = actionsManager ? actionsManager->getAction(id) : nullptr)
        action->execute();
}

void DefineMenuWidget::retranslateUi()
{
    // Every tool-button child, found by type, is relabelled from its ID.
    for (QToolButton *button : findChildren<QToolButton *>()) {
        const QString key = mediaKey(button->property("ID").toString());
        LmButtonPanel::setElidedText(button, key.isEmpty() ? QString() : tr(key.toLatin1().constData()));
    }
}

void DefineMenuWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

bool DefineMenuWidget::event(QEvent *event)
{
    // Base handling runs first, and the event counts as handled when either the base class or the
    // hide handles it.
    const bool handled = QWidget::event(event);
    return LmButtonPanel::hideOnDeactivation(this, event) || handled;
}
