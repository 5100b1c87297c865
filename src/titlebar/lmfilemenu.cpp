/*
 * Builds the file menu's entries from item records, loads each icon by the entry's identifier, and
 * draws the entries with a per-menu style sized from the host's "buttonSize" property. Triggers
 * from sub-menus reach this menu's triggered signal, so slotActionTriggerd can close everything
 * and emit the entry's "ID" property as a command. Labels are translation keys; on a language
 * change retranslateUi reads them again from the "ID" and "titleKey" properties. An event filter
 * hides the menu when it loses activation, and slotEnterMenu lifts that filter while the pointer
 * is inside.
 */
#include "lmfilemenu.h"

#include "ilmapplication.h"
#include "ilmconfigmanager.h"
#include "lmwidgethelper.h"
#include "qtmyiconstyle.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFontInfo>
#include <QIcon>

namespace {

// Compared against each action's "ID" property to find the subject entry, in both
// selectedSubjectName and retranslateUi.
const char subjectId[] = "ID_SUBJECT_NAMES";
// The entries hosts build the menu from; each identifier is its label's key.
const char *const entryKeys[] = {
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_SYSTEM_EXIT"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_CUSTOMIZE_CONFIGURATION_INTERFACE"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_TOOL_OPEN_FILE"),
    QT_TRANSLATE_NOOP("LmFileMenu", "IDR_LM_FILE_IMPORT"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_MODE_PREPARE"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_TOOL_MINIMALITY"),
    QT_TRANSLATE_NOOP("LmFileMenu", "IDR_LM_FILE_EXPORT"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_LM_FILE_SAVEAS"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_SUBJECT_NAMES"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_LM_FILE_NEW"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_LM_FILE_SAVE"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_EXPORT_IMAGES"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_EXPORT_PDF"),
    QT_TRANSLATE_NOOP("LmFileMenu", "ID_SUBJECT_SCIENCE"),
};
// Sub-menus carry no "ID"; this names the key of their title.
const char titleKeyProperty[] = "titleKey";

// The application font's size at the interface scale: the words grow with
// the icons, which the host sizes for the scale ("buttonSize").
int applicationFontPixelSize()
{
    // Clamped to at least 1 so a zero or negative scaled size never reaches QFont::setPixelSize.
    return qMax(1, LmWidgetHelper::scaled(LmWidgetHelper::scaleFactor(1.0), QFontInfo(QApplication::font()).pixelSize()));
}

} // namespace

LmFileMenu::LmFileMenu(QWidget *parent)
    : QMenu(parent)
    , m_menuFontPixelSize(applicationFontPixelSize())
{
    // entryKeys exists only so QT_TRANSLATE_NOOP marks these keys for translation extraction;
    // Q_UNUSED silences the unused-variable warning.
    Q_UNUSED(entryKeys);
    // The menu filters its own events so eventFilter can hide it when it is deactivated; the
    // titled constructor does the same.
    installEventFilter(this);
}

LmFileMenu::LmFileMenu(QString title, QWidget *parent)
    : QMenu(title, parent)
    , m_menuFontPixelSize(applicationFontPixelSize())
{
    installEventFilter(this);
}

void LmFileMenu::setILmApplication(ILmApplication *application)
{
    m_application = application;
}

QString LmFileMenu::iconDirectory() const { return m_iconDir; }
QSize LmFileMenu::iconSize() const { return m_iconSize; }

QString LmFileMenu::topLevelIconDirectory() const
{
    // A directory outside any "images" folder has no part before it.
    const int at = m_iconDir.indexOf(QLatin1String("images"));
    // Example: search path "/app/images/" gives m_iconDir "/app/images/64_64"; "images" is found
    // at index 5, so the result is "/app/" + "images/64_64". For "/app/res/64_64" the result is
    // just the relative "images/64_64".
    return (at < 0 ? QString() : m_iconDir.left(at)) + QStringLiteral("images/64_64");
}

void LmFileMenu::init(const QList<MenuItem_> &items, bool bIcon, bool bCheckable)
{
    m_iconSuffix = QStringLiteral("png");
    const QStringList searchPaths = QDir::searchPaths(QStringLiteral("imageDir"));
    // The first "imageDir" search path is used as it stands, so it needs its own trailing
    // separator; with no such path only "64_64" remains, relative to the working directory.
    m_iconDir = (searchPaths.isEmpty() ? QString() : searchPaths.first()) + QStringLiteral("64_64");

    QSize size = qApp->property("buttonSize").toSize();
    // Icons are two pixels larger each way than the host's button size; an unset property gives
    // QSize(-1,-1), which becomes 1x1.
    m_iconSize = QSize(size.width() + 2, size.height() + 2);
    // Only this top menu gets the icon style and scaled font; sub-menus keep their default style.
    setMenuIconSize(this, m_iconSize.height());

    const QString topLevel = topLevelIconDirectory();
    for (const MenuItem_ &item : items) {
        if (item.children.isEmpty()) {
            // Top-level leaf entries take icons from the top-level folder, while sub-menu entries
            // use m_iconDir itself; the records' name field is never read here.
            addEntry(this, item.id, topLevel, bIcon, bCheckable);
            continue;
        }
        // The title is translated now, and its key is stored under "titleKey" so retranslateUi can
        // translate it again later.
        QMenu *sub = addMenu(tr(item.id.toUtf8().constData()));
        sub->setProperty(titleKeyProperty, item.id);
        for (const MenuChildItem_ &child : item.children)
            addEntry(sub, child.id, m_iconDir, bIcon, bCheckable);
    }
    // Sub-menus pass their triggers on to this menu, so one connection hears
    // every entry; a second init must not make it two.
    connect(this, &QMenu::triggered, this, &LmFileMenu::slotActionTriggerd, Qt::UniqueConnection);
}

QAction *LmFileMenu::addEntry(QMenu *menu, const QString &id, const QString &iconFolder, bool bIcon, bool bCheckable)
{
    // The label is the identifier's translation; the icon path is "<folder>/<id>.png", for example
    // "/app/images/64_64/ID_LM_FILE_NEW.png".
    QAction *action = menu->addAction(tr(id.toUtf8().constData()));
    action->setProperty("ID", id);
    if (bIcon)
        action->setIcon(QIcon(QStringLiteral("%1/%2.%3").arg(iconFolder, id, m_iconSuffix)));
    if (bCheckable)
        action->setCheckable(true);
    return action;
}

void LmFileMenu::setMenuIconSize(QMenu *menu, int size)
{
    // The menu owns its style: one per call, gone with the menu.
    auto *style = new QTMyIconStyle();
    style->setParent(menu);
    style->setIconSize(size);
    QStyle *previous = menu->style();
    menu->setStyle(style);
    // The old style is released only when this menu owns it, so a shared or application-wide style
    // is left alone.
    if (previous && previous->parent() == menu && previous != style)
        previous->deleteLater();
    QFont font = QApplication::font();
    font.setPixelSize(m_menuFontPixelSize);
    menu->setFont(font);
}

void LmFileMenu::slotActionTriggerd(QAction *actionFrom)
{
    if (!actionFrom)
        return;
    // An action without an "ID" property emits an empty command.
    const QString id = actionFrom->property("ID").toString();
    // Sub-menus are hidden first so an open one does not stay on screen after this menu closes.
    hideSubMenus();
    hide();
    Q_EMIT signalClickButton(id, QVariantMap());
}

void LmFileMenu::hideSubMenus()
{
    for (QMenu *sub : findChildren<QMenu *>())
        sub->hide();
}

void LmFileMenu::slotEnterMenu(bool bEnter)
{
    if (bEnter) {
        // While the pointer is inside, the filter is off, so a deactivation does not close the
        // menu.
        removeEventFilter(this);
        return;
    }
    // Only for signals sent by a menu: the pointer is tested against this menu's position and size
    // hint; outside, the menu and its sub-menus close, and inside it stays shown. The filter is
    // restored in either case.
    if (qobject_cast<QMenu *>(sender())) {
        const QPoint cursor = QCursor::pos();
        const QRect area(QPoint(x(), y()), sizeHint());
        const bool inside = area.contains(cursor);
        if (!inside)
            hideSubMenus();
        setVisible(inside);
    }
    installEventFilter(this);
}

bool LmFileMenu::eventFilter(QObject *watched, QEvent *event)
{
    // When the helper reports this menu's deactivation, the menu hides and the event is consumed.
    if (LmWidgetHelper::isDeactivationOf(this, watched, event)) {
        hide();
        return true;
    }
    return QMenu::eventFilter(watched, event);
}

void LmFileMenu::selectedSubjectName(QString name)
{
    m_subjectName = name;
    // Every action carrying the subject ID is relabelled, sub-menu entries included; the name is
    // also kept for retranslateUi to use when there is no config manager.
    for (QAction *action : findChildren<QAction *>()) {
        if (action->property("ID").toString() == QLatin1String(subjectId))
            action->setText(tr(subjectId) + tr(name.toUtf8().constData()));
    }
}

void LmFileMenu::refresh(QString) {}
void LmFileMenu::customize(bool) {}

void LmFileMenu::retranslateUi()
{
    // Sub-menus without a "titleKey" keep their current title.
    for (QMenu *sub : findChildren<QMenu *>()) {
        const QString key = sub->property(titleKeyProperty).toString();
        if (!key.isEmpty())
            sub->setTitle(tr(key.toUtf8().constData()));
    }
    for (QAction *action : findChildren<QAction *>()) {
        const QString id = action->property("ID").toString();
        // A sub-menu's own action carries no "ID" and is skipped here; its title comes from the
        // loop above.
        if (id.isEmpty())
            continue;
        if (id == QLatin1String(subjectId)) {
            // Without the application the entry keeps the subject it was last
            // given, in the new language.
            ILmConfigManager *config = m_application ? m_application->getConfigManager() : nullptr;
            // The config's "frameSubject" takes precedence over the remembered name, and an empty
            // subject adds nothing after the key's words.
            const QString subject = config ? config->getValue(QStringLiteral("frameSubject")).toString() : m_subjectName;
            action->setText(tr(subjectId) + (subject.isEmpty() ? QString() : tr(subject.toUtf8().constData())));
            continue;
        }
        action->setText(tr(id.toUtf8().constData()));
    }
}

void LmFileMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    // The base handling runs first; on a language change every title and label is rebuilt.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
