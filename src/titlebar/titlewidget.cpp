/*
 * Builds the title strip and keeps it in step with the host. initWidget lays out the logo, menu
 * bar, title label and window buttons, and loads the style sheet chosen for the scale factor.
 * initAction then fills the four menus with the actions manager's commands, adding inert labelled
 * entries where a command is missing. Later slots retitle the strip, enable Paste from the
 * clipboard, check the tool in force and enable File entries. A language change retranslates menu
 * titles and entries and refits widths; m_defaultTitle, set wherever the title is set, decides
 * whether the shown title is retranslated too.
 */
#include "titlewidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmmodule.h"
#include "lmwidgethelper.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Put in front of every shown title; retranslateUi recovers the name by splitting the tooltip on
// the " - " this prefix ends with.
const QString productPrefix = QStringLiteral("Quillspan - ");

// The entries of each menu, in order; each is also its label's key.
const char *const fileEntries[] = {
    QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_FILE_NEW"),    QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_FILE_OPEN"),
    QT_TRANSLATE_NOOP("TitleWidget", "IDR_LM_FILE_IMPORT"), QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_FILE_SAVE"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_FILE_SAVEAS"), QT_TRANSLATE_NOOP("TitleWidget", "IDR_SETUP"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_SYSTEM_EXIT"),
};
const char *const editEntries[] = {
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_SELECT"), QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_EDIT_UNDO"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_EDIT_REDO1"),      QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_ITEM_EDIT_CUT"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_ITEM_EDIT_COPY"),  QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_ITEM_EDIT_PASTE"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_ITEM_EDIT_DELETE"), QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEMS_SELETE_ALL"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_DELETE_ALL"),
};
const char *const drawEntries[] = {
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_SMOOTH"),      QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_CHALK"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_GEOMETRY_FREEHAND"),  QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_FLUORESCENT"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_BRUSH"),       QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_TEXTURE"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_PAI"),         QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_STROKE_STAMP"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_DELETE_PIXEL"),       QT_TRANSLATE_NOOP("TitleWidget", "ID_ITEM_DELETE_STROKES"),
};
const char *const helpEntries[] = {
    QT_TRANSLATE_NOOP("TitleWidget", "ID_SYSTEM_HELP_FEEDBACK"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_SOFTWARE_HELP_MANUAL"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_SOFTWARE_ABOUT"),
};
// Indexed in the order menus() returns (File, Edit, Draw, Help); initWidget and retranslateUi both
// rely on that order matching.
const char *const menuTitles[] = {
    QT_TRANSLATE_NOOP("TitleWidget", "ID_MENUTITLE_File"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_MENUTITLE_Edit"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_MENUTITLE_Draw"),
    QT_TRANSLATE_NOOP("TitleWidget", "ID_MENUTITLE_Help"),
};
// Key of the new-document name; slt_setTitle appends the document counter to its translation when
// the counter is above zero.
const char *const newDocumentName = QT_TRANSLATE_NOOP("TitleWidget", "ID_LM_FILE_NEW_NAME");

// The new-document name as each shipped catalogue words it: a title showing
// one of them is the default title, whatever language was in force.
const QStringList storedDefaultNames = {
    QStringLiteral("未命名"),
    QStringLiteral("Unnamed"),
    QStringLiteral("Нэргүй"),
};

} // namespace

// Takes strong focus and tracks the mouse with no button pressed; the child widgets exist only
// after initWidget runs.
TitleWidget::TitleWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titleWidget"));
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    setMouseTracking(true);
}

void TitleWidget::setActionsManager(ILmActionsManager *actionsManager)
{
    m_actionsManager = actionsManager;
}

QString TitleWidget::styleSheetFor(double scaleFactor)
{
    if (scaleFactor < 1.0)
        return QStringLiteral(":/qt_titlemini.qss");
    if (scaleFactor > 1.0)
        return QStringLiteral(":/qt_titlemax.qss");
    return QStringLiteral(":/qt_title.qss");
}

void TitleWidget::initWidget()
{
    // The factor is read through LmWidgetHelper with the current value passed in, and every size
    // below goes through px so the whole bar follows it.
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    const double s = m_scaleFactor;
    auto px = [s](double value) { return LmWidgetHelper::scaled(s, value); };

    m_logo = new QPushButton(this);
    m_logo->setObjectName(QStringLiteral("titleBtn"));
    m_logo->setFixedSize(px(50), px(26));

    auto *menuContainer = new QWidget(this);
    menuContainer->setFixedHeight(px(26));
    auto *menuRow = new QHBoxLayout(menuContainer);
    menuRow->setContentsMargins(0, 0, 0, 0);
    m_menuBar = new QMenuBar(menuContainer);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setFocus();
    m_menuBar->setFixedWidth(px(200));
    menuRow->addWidget(m_menuBar);
    menuRow->addStretch();
    // Highlighting a bar title reaches hoveredMenu, which refreshes Paste as the Edit title is
    // highlighted.
    connect(m_menuBar, &QMenuBar::hovered, this, &TitleWidget::hoveredMenu);

    m_fileMenu = new QMenu(tr(menuTitles[0]), this);
    m_editMenu = new QMenu(tr(menuTitles[1]), this);
    m_drawMenu = new QMenu(tr(menuTitles[2]), this);
    m_helpMenu = new QMenu(tr(menuTitles[3]), this);
    m_helpMenu->setObjectName(QStringLiteral("helpmenu"));
    // The menus are still empty here; initAction fills them, and fitMenus later replaces this
    // width when the entries need more.
    for (QMenu *menu : menus()) {
        menu->setFixedWidth(px(168));
        m_menuBar->addMenu(menu);
    }

    m_titleLabel = new QLabel(this);

    m_minimize = new QPushButton(this);
    m_minimize->setObjectName(QStringLiteral("minimize"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeBtn"));
    // Both buttons share slt_onClicked, which tells them apart by sender().
    for (QPushButton *button : {m_minimize, m_close}) {
        button->setFixedSize(px(46), px(26));
        connect(button, &QPushButton::clicked, this, &TitleWidget::slt_onClicked);
    }

    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_logo);
    row->addWidget(menuContainer);
    row->addWidget(m_titleLabel);
    row->addStretch();
    row->addWidget(m_minimize);
    row->addWidget(m_close);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("border: 1px solid #dadada;background-color: #dadada;"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row);
    column->addWidget(rule);

    // When the resource cannot be opened the widget keeps no sheet; fitMenuBar and the title
    // measuring still run, on the default fonts.
    QFile sheet(styleSheetFor(s));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
    fitMenuBar();

    // After the sheet: it gives the label the font the title is measured in.
    m_defaultTitle = true;
    // m_defaultTitle is set first, so a language change before any slt_setTitle call still
    // retranslates this title.
    showTitle(tr(newDocumentName));
}

QList<QMenu *> TitleWidget::menus() const
{
    return {m_fileMenu, m_editMenu, m_drawMenu, m_helpMenu};
}

// Null when there is no actions manager or it has no command for id; fillMenu then builds a
// placeholder entry.
QAction *TitleWidget::commandAction(const QString &id) const
{
    ILmAction *command = m_actionsManager ? m_actionsManager->getAction(id) : nullptr;
    return command ? command->getQAction() : nullptr;
}

void TitleWidget::fillMenu(QMenu *menu, const char *const *ids, int count, QActionGroup *group)
{
    for (int i = 0; i < count; ++i) {
        // The ids come from the tables above: Latin-1 keys that double as translation sources.
        const QString id = QString::fromLatin1(ids[i]);
        QAction *action = commandAction(id);
        if (!action) {
            // The entry stays, labelled, doing nothing; the menu owns it.
            action = new QAction(menu);
            action->setProperty("ID", id);
            action->setText(tr(ids[i]));
        }
        // Every entry, host or placeholder, gets its key as object name.
        action->setObjectName(id);
        // Only File New carries iDocType 1, and only when it is added to the File menu.
        if (menu == m_fileMenu && id == QLatin1String("ID_LM_FILE_NEW"))
            action->setProperty("iDocType", 1);
        // Edit and Draw pass a QActionGroup, which is exclusive by default, so at most one
        // checkable entry in each is checked at once; File and Help pass null.
        if (group)
            group->addAction(action);
        if (menu == m_helpMenu) {
            // Every Help entry gets the same icon, with a side of scale times 6 (6 pixels at 1.0,
            // 9 at 1.5), kept hidden in the menu; a missing image gives an empty icon.
            const int side = int(m_scaleFactor * 6);
            const QPixmap icon(QStringLiteral("imageDir:/64_64/ID_UPDATE_LOG.png"));
            action->setIcon(icon.isNull() ? QIcon() : QIcon(icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            action->setIconVisibleInMenu(false);
        }
        menu->addAction(action);
    }
}

void TitleWidget::initAction()
{
    fillMenu(m_fileMenu, fileEntries, int(std::size(fileEntries)), nullptr);
    fillMenu(m_editMenu, editEntries, int(std::size(editEntries)), new QActionGroup(m_editMenu));
    fillMenu(m_drawMenu, drawEntries, int(std::size(drawEntries)), new QActionGroup(m_drawMenu));
    fillMenu(m_helpMenu, helpEntries, int(std::size(helpEntries)), nullptr);
    // Runs after the filling, since the widths depend on the entries' texts.
    fitMenus();
}

void TitleWidget::slt_setTitle(QString title)
{
    QString name;
    // An empty title means a new document, and the counter comes from the Counter property of
    // ID_MULTIDOCCOUNTER's object, 0 when absent. With a counter of 2 the name is the translated
    // new-document name plus "2" and m_defaultTitle becomes false; with 0 it is the bare name and
    // true.
    if (title.isEmpty()) {
        int counter = 0;
        ILmAction *command = m_actionsManager ? m_actionsManager->getAction(QStringLiteral("ID_MULTIDOCCOUNTER")) : nullptr;
        if (command && command->getObject())
            counter = command->getObject()->property("Counter").toInt();
        name = tr(newDocumentName);
        if (counter > 0)
            name += QString::number(counter);
        m_defaultTitle = counter <= 0;
    } else {
        // Only the file name is shown: a path ending in lessons/week1.qs shows week1.qs.
        name = QFileInfo(title).fileName();
        m_defaultTitle = false;
    }
    showTitle(name);
}

void TitleWidget::showTitle(const QString &name)
{
    const QString full = productPrefix + name;
    // The tooltip keeps the full, unelided title; retranslateUi reads the name back from it.
    m_titleLabel->clear();
    m_titleLabel->setToolTip(full);
    // The label's own font: its sheet sizes it apart from the bar's font,
    // and a width measured in another font cuts the title without an ellipsis.
    m_titleLabel->ensurePolished();
    const QFontMetrics metrics = m_titleLabel->fontMetrics();
    // Elided at the right to scale times 336 pixels, which is 504 at 1.5. The label is then fixed
    // to the elided text's width, so the stretch after it takes the rest of the row.
    const QString elided = metrics.elidedText(full, Qt::ElideRight, int(m_scaleFactor * 336));
    m_titleLabel->setFixedWidth(metrics.horizontalAdvance(elided));
    m_titleLabel->setText(elided);
}

void TitleWidget::hoveredMenu(QAction *action)
{
    // Only the Edit title matters, compared by its translated text, so the check follows the
    // current language.
    if (!action || action->text() != tr(menuTitles[1]))
        return;
    const QString pasteText = tr("ID_LM_ITEM_EDIT_PASTE");
    QAction *paste = nullptr;
    // The last matching entry wins; with no Paste entry nothing changes.
    for (QAction *entry : m_editMenu->actions()) {
        // Host actions carry their own words; their "ID" names them in any language.
        if (entry->text() == pasteText || entry->property("ID").toString() == QLatin1String("ID_LM_ITEM_EDIT_PASTE"))
            paste = entry;
    }
    // Paste is enabled only while the clipboard holds text; clipboard contents with no text
    // disable it.
    if (paste)
        paste->setEnabled(!QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
}

void TitleWidget::slotSwitchModule(ILmModule *module)
{
    // A null module clears the id, which leaves every entry below unchecked.
    m_currentModuleId = module ? module->getModuleId() : QString();
    QList<QAction *> entries = m_drawMenu->actions();
    // The select entry: the host's, or the menu's own when the host has none.
    QAction *select = commandAction(QStringLiteral("ID_ITEM_STROKE_SELECT"));
    // With no host command, the Edit menu's placeholder carrying that ID stands in, and it is then
    // checked or cleared like a drawing tool.
    if (!select) {
        for (QAction *entry : m_editMenu->actions()) {
            if (entry->property("ID").toString() == QLatin1String("ID_ITEM_STROKE_SELECT"))
                select = entry;
        }
    }
    if (select)
        entries.append(select);
    for (QAction *entry : qAsConst(entries)) {
        // Only the entry whose ID equals the module id becomes checkable and checked; every other
        // entry is made uncheckable, so at most one shows a check.
        const bool current = !m_currentModuleId.isEmpty() && entry->property("ID").toString() == m_currentModuleId;
        entry->setCheckable(current);
        entry->setChecked(current);
    }
}

void TitleWidget::setMenuActionEnable(QMap<QString, QVariant> map)
{
    // Each key is matched against the File entries' ID property, and the last match takes the
    // value's toBool; keys with no match are ignored.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QAction *match = nullptr;
        for (QAction *entry : m_fileMenu->actions()) {
            if (entry->property("ID").toString() == it.key())
                match = entry;
        }
        if (match)
            match->setEnabled(it.value().toBool());
    }
}

void TitleWidget::slt_onClicked()
{
    // The buttons act on the top-level window holding the strip; without one a click does nothing.
    QWidget *top = window();
    if (!top || !top->isWindow())
        return;
    // Minimize emits the signal first, minimizes the window, then runs ID_TOOL_MINIMALITY with the
    // preparing scenario when the host has that command.
    if (sender() == m_minimize) {
        Q_EMIT signalMiniShow();
        top->showMinimized();
        if (ILmAction *command = m_actionsManager ? m_actionsManager->getAction(QStringLiteral("ID_TOOL_MINIMALITY")) : nullptr) {
            command->setParameters(QJsonObject{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")}});
            command->execute();
        }
    } else if (sender() == m_close) {
        // The host's exit command closes the window, after asking to save.
        if (ILmAction *command = m_actionsManager ? m_actionsManager->getAction(QStringLiteral("ID_SYSTEM_EXIT")) : nullptr)
            command->execute();
    }
}

void TitleWidget::fitMenuBar()
{
    const double s = m_scaleFactor;
    // The sheet gives the four titles one width, enough for Chinese and
    // English words; longer ones (Mongolian) widen all four alike rather
    // than be cut, by a rule on the bar itself that overrides that width.
    m_menuBar->setStyleSheet(QString());
    m_menuBar->ensurePolished();
    // A huge fixed width lets every title lay out in one line, so actionGeometry reports the
    // sheet's width for the first title and the true right edge of the last.
    m_menuBar->setFixedWidth(QWIDGETSIZE_MAX / 2);
    const QList<QAction *> titles = m_menuBar->actions();
    // Only the first title is measured, since the sheet gives all four the same width.
    const int sheetWidth = m_menuBar->actionGeometry(titles.first()).width();
    const QFontMetrics metrics(m_menuBar->font());
    int widest = 0;
    for (const QAction *title : titles)
        widest = qMax(widest, metrics.horizontalAdvance(QString(title->text()).remove(QLatin1Char('&'))));
    // If the widest title measures 90 pixels against a sheet width of 70, a rule of 90 plus the
    // scaled 12-pixel margin is set; with a widest of 50 the sheet's width stays.
    const int wanted = widest + LmWidgetHelper::scaled(s, 12);
    if (wanted > sheetWidth)
        m_menuBar->setStyleSheet(QStringLiteral("QMenuBar#menuBar { width: %1px; }").arg(wanted));

    // The large sheet sizes the menu titles for a scale of 2: between 1 and 2
    // they would not fit the bar, and Qt would hide the last ones behind an
    // extension button. The bar grows to hold all four instead.
    const QRect last = m_menuBar->actionGeometry(titles.last());
    // The final width is the larger of the scaled 200 and the last title's right edge plus one;
    // the container's height likewise grows to the title height when that is taller.
    m_menuBar->setFixedWidth(qMax(LmWidgetHelper::scaled(s, 200), last.right() + 1));
    m_menuBar->parentWidget()->setFixedHeight(qMax(LmWidgetHelper::scaled(s, 26), last.height()));
}

void TitleWidget::fitMenus()
{
    // The designed width holds the entries in Chinese and English; longer
    // words (Mongolian, the large sheet's font) widen the menu rather than
    // be cut.
    for (QMenu *menu : menus()) {
        menu->ensurePolished();
        // sizeHint after polishing reflects the sheet's font and the current entries, so each menu
        // is at least the scaled 168 and never narrower than its content.
        menu->setFixedWidth(qMax(LmWidgetHelper::scaled(m_scaleFactor, 168), menu->sizeHint().width()));
    }
}

void TitleWidget::retranslateUi()
{
    // Before initWidget there are no menus, so a language change is ignored.
    if (!m_fileMenu)
        return;
    const QList<QMenu *> all = menus();
    for (int i = 0; i < all.size(); ++i) {
        all.at(i)->setTitle(tr(menuTitles[i]));
        for (QAction *entry : all.at(i)->actions()) {
            // Entries with no ID property keep their text; fillMenu sets that property on its
            // placeholders.
            const QByteArray key = entry->property("ID").toString().toLatin1();
            if (!key.isEmpty())
                entry->setText(tr(key.constData()));
        }
    }
    fitMenuBar();
    fitMenus();
    // Only the plain default title follows the language; a numbered one or
    // a file that happens to carry the same name keeps its words.
    const QString shown = m_titleLabel->toolTip().split(QStringLiteral(" - ")).last();
    if (m_defaultTitle && storedDefaultNames.contains(shown))
        showTitle(tr(newDocumentName));
}

void TitleWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Retranslation runs after the base handling, and only for LanguageChange.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TitleWidget::paintEvent(QPaintEvent *event)
{
    LmWidgetHelper::paintStyledBackground(this);
    QWidget::paintEvent(event);
}

bool TitleWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Resize and window-state changes on any object this widget filters are consumed and never
    // reach that object; every other event passes on to QWidget.
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
        return true;
    return QWidget::eventFilter(watched, event);
}

QLabel *TitleWidget::titleLabel() const { return m_titleLabel; }
QMenuBar *TitleWidget::menuBar() const { return m_menuBar; }
QMenu *TitleWidget::fileMenu() const { return m_fileMenu; }
QMenu *TitleWidget::editMenu() const { return m_editMenu; }
QMenu *TitleWidget::drawMenu() const { return m_drawMenu; }
QMenu *TitleWidget::helpMenu() const { return m_helpMenu; }
QPushButton *TitleWidget::minimizeButton() const { return m_minimize; }
QPushButton *TitleWidget::closeButton() const { return m_close; }
QPushButton *TitleWidget::logoButton() const { return m_logo; }
double TitleWidget::scaleFactor() const { return m_scaleFactor; }
QString TitleWidget::currentModuleId() const { return m_currentModuleId; }
