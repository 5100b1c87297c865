/*
 * Keeps a demo sign-in account as a map under the "account" key of the config store, and mirrors
 * the signed-in state in the application property "h4token". The constructor reloads the stored
 * account and registers this object as the handler for http links. From then on, openUrl either
 * forwards a link to the desktop or answers it with a local user-centre page, which checks that
 * token. signIn and signOutHere each store the account, reset the token and then emit
 * sigLoginStateChanged. showLogin and showTickOff build the sign-in dialog and the signed-out
 * notice on demand, and the destructor deletes both.
 */
#include "demoaccount.h"

#include "ilmconfigmanager.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QUuid>
#include <QVBoxLayout>

namespace {
const QString accountKey = QStringLiteral("account");
} // namespace

DemoAccount::DemoAccount(ILmConfigManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    // An entry with no uid counts as no account, matching isSignedIn, so a partial map is dropped
    // here.
    m_account = m_settings->getValue(accountKey).toMap();
    if (m_account.value(QStringLiteral("uid")).toString().isEmpty())
        m_account.clear();
    // Kept signed in: a fresh token for this session.
    qApp->setProperty("h4token", isSignedIn() ? newToken() : QString());
    // The module opens the user centre on a loopback address; the demo
    // shows that page itself.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
}

DemoAccount::~DemoAccount()
{
    // Unregistered here so QDesktopServices does not keep calling into this object after it is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    delete m_dialog;
    delete m_notice;
}

QObject *DemoAccount::getObject() { return this; }
bool DemoAccount::isSignedIn() const { return !m_account.value(QStringLiteral("uid")).toString().isEmpty(); }
QDialog *DemoAccount::signInDialog() const { return m_dialog.data(); }
QMessageBox *DemoAccount::tickOffNotice() const { return m_notice.data(); }

QString DemoAccount::getUserInfo(QString key)
{
    // A key the account lacks, or any key when signed out, gives an empty string.
    return m_account.value(key).toString();
}

QString DemoAccount::newToken()
{
    // 24 random bytes from the system's generator, as URL-safe text.
    QByteArray bytes(24, Qt::Uninitialized);
    // 24 / 4 = 6 random 32-bit words fill every byte; 24 bytes encode to 32 characters with no
    // padding.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool DemoAccount::signIn(const QString &name, const QString &picture)
{
    const QString trimmed = name.trimmed();
    // A blank name changes nothing; the dialog's Sign in button also stays disabled for it.
    if (trimmed.isEmpty())
        return false;
    QString avatar;
    // A picture path is kept only if it names an existing file, stored as a file URL of its
    // absolute path so the user-centre page can show it.
    if (!picture.isEmpty() && QFileInfo(picture).isFile())
        avatar = QUrl::fromLocalFile(QFileInfo(picture).absoluteFilePath()).toString();
    // Every sign-in gets a new uid. userName is derived from the name: "Ada  Lovelace" becomes
    // "ada  lovelace", then "ada lovelace", then "ada.lovelace".
    m_account = {{QStringLiteral("uid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                 {QStringLiteral("realName"), trimmed},
                 {QStringLiteral("userName"), trimmed.toLower().simplified().replace(QLatin1Char(' '), QLatin1Char('.'))},
                 {QStringLiteral("userAvatar"), avatar}};
    m_settings->setValue(accountKey, m_account);
    m_settings->save();
    // A new token means userCenterPage rejects links carrying the previous one.
    qApp->setProperty("h4token", newToken());
    Q_EMIT sigLoginStateChanged(true, false);
    return true;
}

void DemoAccount::signOutHere()
{
    m_account.clear();
    // Stored as an empty map, which the constructor reads back as signed out.
    m_settings->setValue(accountKey, QVariantMap());
    m_settings->save();
    qApp->setProperty("h4token", QString());
    Q_EMIT sigLoginStateChanged(false, false);
}

void DemoAccount::logout(QString eventName, QString flag)
{
    Q_UNUSED(eventName)
    Q_UNUSED(flag)
    if (isSignedIn())
        signOutHere();
}

void DemoAccount::signInElsewhere()
{
    // Only signals; the sign-out itself happens in showTickOff.
    if (isSignedIn())
        Q_EMIT sigLoginTickOff();
}

void DemoAccount::showLogin(double scaleFactor, QWidget *parent)
{
    // One dialog at a time: a second call brings the open one forward instead.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // Parented to the caller's top-level window, and deleted by Qt once closed.
    auto *dialog = new QDialog(parent ? parent->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("signInDialog"));
    dialog->setWindowTitle(tr("Sign in"));
    m_dialog = dialog;
    auto *layout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout();
    auto *name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("name"));
    name->setPlaceholderText(tr("Your name, as your class knows it"));
    name->setMinimumWidth(int(260 * scaleFactor));
    form->addRow(tr("Name"), name);
    auto *pictureRow = new QHBoxLayout();
    auto *picture = new QLineEdit(dialog);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPlaceholderText(tr("Optional"));
    auto *choose = new QPushButton(tr("Choose…"), dialog);
    pictureRow->addWidget(picture, 1);
    pictureRow->addWidget(choose);
    form->addRow(tr("Picture"), pictureRow);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Sign in"));
    // Disabled until the name has a non-blank character; the textChanged handler below turns it on
    // and off.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    layout->addWidget(buttons);
    connect(name, &QLineEdit::textChanged, dialog, [buttons](const QString &text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    connect(choose, &QPushButton::clicked, dialog, [dialog, picture] {
        const QString file = QFileDialog::getOpenFileName(
            dialog, tr("Your picture"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
            tr("Pictures (*.png *.jpg *.jpeg *.bmp)"), nullptr, QFileDialog::DontUseNativeDialog);
        if (!file.isEmpty())
            picture->setText(file);
    });
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, name, picture] {
        // The dialog closes only when signIn succeeds, otherwise it stays open.
        if (signIn(name->text(), picture->text()))
            dialog->accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->show();
    dialog->activateWindow();
    name->setFocus();
}

void DemoAccount::showTickOff(double scaleFactor, QWidget *parent)
{
    Q_UNUSED(scaleFactor)
    const QString name = getUserInfo(QStringLiteral("realName"));
    signOutHere();
    // Any earlier notice is deleted first, so only one is shown.
    delete m_notice;
    auto *notice = new QMessageBox(QMessageBox::Information, tr("Signed in elsewhere"), QString(),
                                   QMessageBox::NoButton, parent ? parent->window() : nullptr);
    notice->setObjectName(QStringLiteral("tickOffNotice"));
    // Plain text, so a name containing markup is shown literally.
    notice->setTextFormat(Qt::PlainText);
    notice->setText(
        tr("Your account (%1) was just signed in on another computer, so it has been signed out here. Your lesson stays open.")
            .arg(name));
    QPushButton *again = notice->addButton(tr("Sign in again"), QMessageBox::AcceptRole);
    notice->addButton(QMessageBox::Close);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowModality(Qt::NonModal);
    // Only the custom button asks for a new sign-in; Close just closes the notice.
    connect(notice, &QMessageBox::buttonClicked, this, [this, again](QAbstractButton *button) {
        if (button == again)
            Q_EMIT sglGoToLoginAgain();
    });
    m_notice = notice;
    notice->show();
}

bool DemoAccount::isUserCenterUrl(const QUrl &url)
{
    const bool loopback = url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
    return url.scheme() == QLatin1String("http") && loopback && url.path().endsWith(QLatin1String("/usercenter/"));
}

QString DemoAccount::userCenterPage(const QUrl &url) const
{
    // The page reads its query from the fragment, as the web page does.
    const QString fragment = url.fragment(QUrl::FullyEncoded);
    // With no '?', indexOf gives -1 and mid(0) takes the whole fragment; "/home?mtoken=abc" yields
    // the query "mtoken=abc".
    const QUrlQuery query(fragment.mid(fragment.indexOf(QLatin1Char('?')) + 1));
    const QString token = query.queryItemValue(QStringLiteral("mtoken"), QUrl::FullyDecoded);
    // An empty token never passes, and neither does one from before the last sign-in or sign-out.
    const bool valid = isSignedIn() && !token.isEmpty() && token == qApp->property("h4token").toString();
    QString html = QStringLiteral("<h2>%1</h2>").arg(tr("User centre").toHtmlEscaped());
    if (!valid)
        return html + QStringLiteral("<p>%1</p>").arg(tr("This sign-in has expired. Sign in again in Quillspan.").toHtmlEscaped());
    const QString avatar = m_account.value(QStringLiteral("userAvatar")).toString();
    if (!avatar.isEmpty())
        html += QStringLiteral("<p><img src=\"%1\" width=\"64\" height=\"64\"></p>").arg(avatar.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                .arg(m_account.value(QStringLiteral("realName")).toString().toHtmlEscaped(),
                     tr("Signed in as %1 on this computer.").arg(m_account.value(QStringLiteral("userName")).toString()).toHtmlEscaped());
    return html;
}

void DemoAccount::openUrl(const QUrl &url)
{
    if (!isUserCenterUrl(url)) {
        // Not ours: the desktop's browser, as without the demo.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::openUrl(url);
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        return;
    }
    const QString html = userCenterPage(url);
    // Listeners get the same HTML the page shows, before the page opens.
    Q_EMIT userCenterOpened(html);
    auto *page = new QDialog(QApplication::activeWindow());
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setObjectName(QStringLiteral("userCenterPage"));
    page->setWindowTitle(tr("User centre"));
    auto *layout = new QVBoxLayout(page);
    auto *browser = new QTextBrowser(page);
    // Links in the page are not followed when clicked.
    browser->setOpenLinks(false);
    browser->setHtml(html);
    layout->addWidget(browser);
    page->resize(420, 300);
    page->show();
}
