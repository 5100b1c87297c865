/*
 * Backs a Qt Quick toolbar page that uses this widget as its context object. The page reads size,
 * scale, icon folder, font and screen width through the invokable getters, and reports clicks
 * through clickbutton and the other invokable methods, which run host actions looked up by id.
 * Host state comes in through the slots and goes back to the page as signals. The setters store
 * the managers, and each ignores null. init builds the page and reads the user through whatever
 * cloud manager is set at that moment; later login notices and language changes read the user
 * again.
 */
#include "lmpreparefunctiontoolbar.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmcloudmanager.h"
#include "ilmcontroller.h"
#include "ilmcontrollermanager.h"
#include "ilmmodule.h"
#include "lmwidgethelper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QScreen>
#include <QEvent>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QJsonObject>
#include <QQuickWidget>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <QUrlQuery>

LmprepareFunctionToolbar::LmprepareFunctionToolbar(QWidget *parent)
    : QWidget(parent)
{
    // Done before any page is built, so the QML types are available when init loads the page.
    LmWidgetHelper::registerQmlComponents();
    // The page fills the toolbar at whatever width a host lays it out: the
    // account area stays at the right edge.
    auto *layout = new QHBoxLayout(this);
    // Zero margins and spacing let the page added in init cover the whole widget.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

LmprepareFunctionToolbar::~LmprepareFunctionToolbar()
{
    // The page must go while its context object, this toolbar, still exists.
    delete m_quick;
}

void LmprepareFunctionToolbar::setActionsManager(ILmActionsManager *actionsManager)
{
    // A null argument keeps the manager set earlier; the config and controller setters below
    // behave the same way.
    if (actionsManager)
        m_actionsManager = actionsManager;
}

void LmprepareFunctionToolbar::setConfigManager(ILmConfigManager *configManager)
{
    if (configManager)
        m_configManager = configManager;
}

void LmprepareFunctionToolbar::setControllerManager(ILmControllerManager *controllerManager)
{
    if (controllerManager)
        m_controllerManager = controllerManager;
}

void LmprepareFunctionToolbar::setCloudManager(ILmCloudManager *cloudManager)
{
    // A null manager leaves the previous manager and its connections as they were.
    if (!cloudManager)
        return;
    // Set twice, the account's notices must still arrive once each.
    if (m_cloudObject)
        disconnect(m_cloudObject, nullptr, this, nullptr);
    m_cloudManager = cloudManager;
    m_cloudObject = cloudManager->getObject();
    // With no object the manager is still kept for user lookups and login calls, but no notices
    // are connected.
    if (!m_cloudObject)
        return;
    // UniqueConnection works with the disconnect above: passing the same manager twice still gives
    // one delivery per notice.
    connect(m_cloudObject, SIGNAL(sigLoginStateChanged(bool, bool)), this, SLOT(sltLoginStateChanged(bool, bool)),
            Qt::UniqueConnection);
    connect(m_cloudObject, SIGNAL(signalHasLogin(bool)), this, SLOT(slotHasLogin(bool)), Qt::UniqueConnection);
    connect(m_cloudObject, SIGNAL(sigLoginTickOff()), this, SLOT(sltLoginTickOff()), Qt::UniqueConnection);
    connect(m_cloudObject, SIGNAL(sglGoToLoginAgain()), this, SLOT(sltGoToLoginAgain()), Qt::UniqueConnection);
}

QQuickWidget *LmprepareFunctionToolbar::quickWidget() const { return m_quick; }
// These report the size and scale recorded at the last init, not the widget's current size.
int LmprepareFunctionToolbar::getWidth() { return m_pageWidth; }
int LmprepareFunctionToolbar::getHeight() { return m_pageHeight; }
double LmprepareFunctionToolbar::getScaleFactor() { return m_scaleFactor; }

QString LmprepareFunctionToolbar::getIconDir()
{
    return LmWidgetHelper::iconDirUrl(QStringLiteral("imageDir:/64_64/toolbar/"));
}

QString LmprepareFunctionToolbar::getFontFamily() { return QApplication::font().family(); }

int LmprepareFunctionToolbar::getScreenWidth()
{
    // The primary screen's width, what QDesktopWidget::screen(-1) gave.
    QScreen *screen = QGuiApplication::primaryScreen();
    // Returns 0 when there is no primary screen.
    return screen ? screen->size().width() : 0;
}

void LmprepareFunctionToolbar::init(QMap<QString, QVariant> params)
{
    Q_UNUSED(params)
    m_scaleFactor = LmWidgetHelper::scaleFactor(1.0);
    // Width and height are taken as the widget is at this moment, so a later resize does not
    // change what getWidth and getHeight report.
    m_pageWidth = width();
    m_pageHeight = height();
    // Deleting the previous page first means a second init leaves one page in the layout. On the
    // first call m_quick is null and the delete does nothing.
    delete m_quick;
    m_quick = LmWidgetHelper::createQmlPage(this, QStringLiteral("functiontool"), this,
                                            QUrl(QStringLiteral("qrc:/functiontool.qml")));
    m_quick->resize(m_pageWidth, m_pageHeight);
    layout()->addWidget(m_quick);
    // Called last, so the login-look signal reaches a page that already exists and is connected.
    readUser();
}

void LmprepareFunctionToolbar::paintEvent(QPaintEvent *event)
{
    // The styled background is painted first, then the base painting runs over it.
    LmWidgetHelper::paintStyledBackground(this);
    QWidget::paintEvent(event);
}

QString LmprepareFunctionToolbar::userInfo(const QString &key) const
{
    // Without a cloud manager every lookup is empty, and readUser then shows the signed-out look.
    return m_cloudManager ? m_cloudManager->getUserInfo(key) : QString();
}

void LmprepareFunctionToolbar::readUser()
{
    // "realName" is preferred; "userName" is used only when the real name is empty.
    m_userName = userInfo(QStringLiteral("realName"));
    if (m_userName.isEmpty())
        m_userName = userInfo(QStringLiteral("userName"));
    emitLoginLook(m_userName, userInfo(QStringLiteral("userAvatar")), userInfo(QStringLiteral("uid")));
}

QString LmprepareFunctionToolbar::leftCharacters(const QString &name, int count, bool *cut)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    int seen = 0;
    int end = 0;
    // Counts grapheme boundaries up to count. With "Alexander" and 4 it stops at end 4; 4 is less
    // than 9, so the result is cut to "Alex". "Anna" reaches 4 at end 4, which equals its size, so
    // it is not cut. "Ann" gets -1 after 3 boundaries and comes back whole. An empty name gets -1
    // at once and is returned as is.
    while (seen < count) {
        const int next = graphemes.toNextBoundary();
        if (next < 0)
            break;
        end = next;
        ++seen;
    }
    // The result is cut only when count graphemes were found and text remains after them.
    const bool longer = seen == count && end < name.size();
    if (cut)
        *cut = longer;
    return longer ? name.left(end) : name;
}

void LmprepareFunctionToolbar::emitLoginLook(const QString &name, const QString &avatar, const QString &uid)
{
    // An empty uid means signed out whatever the name is: the label is translated, the tooltip is
    // the raw id, the avatar passes through and loggedIn is false.
    if (uid.isEmpty()) {
        Q_EMIT signalLoginName(tr("ID_USER_LOGIN"), QStringLiteral("ID_USER_LOGIN"), avatar, false);
        return;
    }
    bool cut = false;
    const QString shown = leftCharacters(name, 4, &cut);
    // A name longer than four graphemes is shown cut with "...", so "Alexander" shows as
    // "Alex...". The tooltip always carries the full name.
    Q_EMIT signalLoginName(cut ? shown + QStringLiteral("...") : name, name, avatar, true);
}

void LmprepareFunctionToolbar::setOpenSavingStatus(QMap<QString, QVariant> status)
{
    // A missing key reads as false, so a map without "save" marks saving as off.
    Q_EMIT signalSetSavingStatus(status.value(QStringLiteral("open")).toBool(),
                                 status.value(QStringLiteral("save")).toBool());
}

void LmprepareFunctionToolbar::setSaveBtnStateImage(QString state)
{
    Q_EMIT signalSetSaveBtnStateImage(state);
}

void LmprepareFunctionToolbar::slotUndoRedoChanged(int nUndoSize, int nRedoSize)
{
    // Each button is enabled exactly when its stack count is non-zero.
    Q_EMIT signalSetUndoStatus(nUndoSize != 0);
    Q_EMIT signalSetRecoveryStatus(nRedoSize != 0);
}

void LmprepareFunctionToolbar::slotSwitchModule(ILmModule *module)
{
    if (module)
        setButtonState(module->getModuleId());
}

void LmprepareFunctionToolbar::setButtonState(QString id)
{
    // notSelected is true for every module except stroke select.
    Q_EMIT signalChangeSelectStatus(id != QLatin1String("ID_ITEM_STROKE_SELECT"));
}

QVariantMap LmprepareFunctionToolbar::getParamLocation(int x, int y, int width, int height)
{
    // global is the page-local point in screen coordinates; cursor is the pointer in this widget's
    // coordinates.
    const QPoint global = mapToGlobal(QPoint(x, y));
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    // The line between "above" and "below": the middle of the toolbar, its
    // position in its parent taken as a point of its own.
    const int reference = mapToGlobal(QPoint(this->x(), this->y())).y() + this->height() / 2;
    QVariantMap location;
    location.insert(QStringLiteral("x"), global.x());
    location.insert(QStringLiteral("y"), global.y());
    location.insert(QStringLiteral("width"), width);
    location.insert(QStringLiteral("height"), height);
    // "btn_x" lies one pixel right of the item's right edge in global coordinates: an item at
    // global x 100 with width 40 gives 141. "btn_y" is y plus 33 and stays in page coordinates,
    // unmapped.
    location.insert(QStringLiteral("btn_x"), width + 1 + global.x());
    location.insert(QStringLiteral("btn_y"), y + 33);
    location.insert(QStringLiteral("cur_x"), cursor.x());
    location.insert(QStringLiteral("cur_y"), cursor.y());
    // A point exactly on the reference line counts as "bottom".
    location.insert(QStringLiteral("position"), global.y() < reference ? QStringLiteral("top") : QStringLiteral("bottom"));
    return location;
}

void LmprepareFunctionToolbar::clickbutton(QString strID, QVariantMap param)
{
    // The page's mind-map button runs the picker widget's action, not the mind-map command itself.
    if (strID == QLatin1String("ID_ITEM_MINDMAP"))
        strID = QStringLiteral("ID_ITEM_MINDMAP_WIDGET");
    if (ILmAction *action = m_actionsManager ? m_actionsManager->getAction(strID) : nullptr) {
        // Only these three ids get the page's parameters, such as a location from
        // getParamLocation; every other action runs without any.
        static const QStringList placed{QStringLiteral("IDR_MENU_SHAPE"), QStringLiteral("ID_RESOURCE_COMPUTER"),
                                        QStringLiteral("ID_ITEM_MINDMAP_WIDGET")};
        if (placed.contains(strID))
            action->execute(QJsonObject::fromVariantMap(param));
        else
            action->execute();
    }
    // Emitted for stroke select even when no action was found.
    if (strID == QLatin1String("ID_ITEM_STROKE_SELECT"))
        Q_EMIT signalChangeTitleStatus(strID, param);
}

void LmprepareFunctionToolbar::clickbuttonLogin()
{
    // Opens the login only when no uid is known, that is, when nobody is signed in. Without a
    // cloud manager nothing happens.
    if (m_cloudManager && m_cloudManager->getUserInfo(QStringLiteral("uid")).isEmpty())
        m_cloudManager->showLogin(m_scaleFactor, this);
}

void LmprepareFunctionToolbar::slotGotoLogin() { clickbuttonLogin(); }
void LmprepareFunctionToolbar::sltGoToLoginAgain() { clickbuttonLogin(); }

void LmprepareFunctionToolbar::invokeSetClickButtonID(QString strID)
{
    // Only undo and this redo id end an edit in progress on the active controller; any other id
    // returns at once.
    if (strID != QLatin1String("ID_LM_EDIT_UNDO") && strID != QLatin1String("ID_LM_EDIT_REDO1"))
        return;
    ILmController *controller = m_controllerManager ? m_controllerManager->getActiveController() : nullptr;
    if (controller && controller->isEditing())
        controller->setEditing(false);
}

void LmprepareFunctionToolbar::sltLoginStateChanged(bool logged, bool bNotifyOtherDocFlg)
{
    // The notify flag plays no part here.
    Q_UNUSED(bNotifyOtherDocFlg)
    if (!logged) {
        Q_EMIT signalLoginName(tr("ID_USER_LOGIN"), QStringLiteral("ID_USER_LOGIN"), QString(), false);
        m_userName.clear();
        return;
    }
    // On sign-in the look is rebuilt from the cloud manager first, then the login action runs with
    // the preparing scenario, if the action exists.
    readUser();
    if (ILmAction *action = m_actionsManager ? m_actionsManager->getAction(QStringLiteral("ID_USER_LOGIN")) : nullptr) {
        action->setParameters(QJsonObject{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")}});
        action->execute();
    }
}

// Takes the same path as a login-state notice, with the notify flag false.
void LmprepareFunctionToolbar::slotHasLogin(bool logged) { sltLoginStateChanged(logged, false); }

void LmprepareFunctionToolbar::sltLoginTickOff()
{
    if (m_cloudManager)
        m_cloudManager->showTickOff(m_scaleFactor, this);
}

void LmprepareFunctionToolbar::updateUserinfo(QString name, QString avatar)
{
    // The name comes from the caller, but the uid still comes from the cloud manager, so with no
    // uid the signed-out look shows despite the name.
    m_userName = name;
    emitLoginLook(name, avatar, userInfo(QStringLiteral("uid")));
}

void LmprepareFunctionToolbar::sloLogout()
{
    if (m_cloudManager)
        m_cloudManager->logout(QStringLiteral("QuillspanLogOutSelf"), QStringLiteral("true"));
}

QUrl LmprepareFunctionToolbar::userCenterUrl(const QString &base, const QString &token)
{
    // Surrounding whitespace is dropped and the URL is parsed strictly. An invalid, relative or
    // host-less base gives an empty URL.
    QUrl url(base.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return QUrl();
    // The scheme is lowercased, so "HTTPS" is accepted. Loopback means a loopback address or the
    // name "localhost" in any case; http to any other host gives an empty URL.
    const QString scheme = url.scheme().toLower();
    const bool loopback = QHostAddress(url.host()).isLoopback()
        || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && loopback))
        return QUrl();
    QString path = url.path();
    // All trailing slashes go before the suffix is added: a base path "/app//" becomes
    // "/app/usercenter/", and an empty path becomes "/usercenter/".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/usercenter/"));
    // Any query on the base is removed; the token travels only in the fragment.
    url.setQuery(QString());
    // The web page reads its query from the fragment. Every character of
    // the token that means something in a query ("+", "&", "=", "/") is
    // percent-encoded, so the page reads back exactly the token.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("mtoken"), QString::fromLatin1(QUrl::toPercentEncoding(token)));
    url.setFragment(QStringLiteral("/web/usercenter?") + query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

void LmprepareFunctionToolbar::slotGotoUserCenter()
{
    // The base comes from version.ini beside the executable, read as UTF-8. A missing key gives an
    // empty base, which userCenterUrl rejects.
    QSettings version(QCoreApplication::applicationDirPath() + QStringLiteral("/version.ini"), QSettings::IniFormat);
    version.setIniCodec("UTF-8");
    const QString base = version.value(QStringLiteral("/versionInformation/usercenter"), QString()).toString();
    // The token is an application-wide property; if it is not set, the token is empty.
    const QString token = qApp->property("h4token").toString();
    const QUrl url = userCenterUrl(base, token);
    // Nowhere safe to go: better no page than the token in a relative or
    // clear-text address. The address itself carries the token and is
    // never logged.
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void LmprepareFunctionToolbar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The base handler runs first, then the page is told to relabel.
    if (event->type() == QEvent::LanguageChange) {
        Q_EMIT signalLanguageChanged();
        // The sign-in words come from this class's translations.
        if (m_quick)
            readUser();
    }
}

bool LmprepareFunctionToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // Every mouse press on an object this widget filters is consumed and goes no further; other
    // events get the base handling.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    return QWidget::eventFilter(watched, event);
}
