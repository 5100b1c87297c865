/*
 * Builds the window's fixed top bar and the helpers around it. The constructor makes the file,
 * item-edit and drawing-tool handlers, all on the slide commands' undo stack and all relaying
 * status to the window, and then registers the help commands. It then adds a file button and the
 * title widget to a toolbar and fills the file menu from a fixed list of command identifiers. Menu
 * clicks go to the registry's action of the same identifier, the title follows file-name changes,
 * and the title widget follows module switches. The manual is opened through a replaceable URL
 * opener.
 */
#include "demotitlebar.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "democontrollers.h"
#include "demodocument.h"
#include "demodrawingtools.h"
#include "demofiles.h"
#include "demoitemedits.h"
#include "demoslidecommands.h"
#include "demowindow.h"
#include "lmfilemenu.h"
#include "titlewidget.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

DemoTitleBar::DemoTitleBar(DemoWindow *window)
    : QObject(window)
    , m_window(window)
{
    // The demo is a static library: its resources are registered by hand.
    Q_INIT_RESOURCE(demotitlebar);
    // One shared history gives file, item, drawing and page edits a single undo order.
    DemoCommandRegistry *registry = window->commands();
    QUndoStack *history = window->slideCommands()->history();
    m_files = new DemoFiles(window, registry, history, this);
    m_edits = new DemoItemEdits(window->canvas(), registry, history, this);
    m_tools = new DemoDrawingTools(window->canvas(), registry, history, this);
    registerHelpCommands();
    connect(m_files, &DemoFiles::status, window, &DemoWindow::showStatus);
    connect(m_edits, &DemoItemEdits::status, window, &DemoWindow::showStatus);
    connect(m_tools, &DemoDrawingTools::status, window, &DemoWindow::showStatus);

    // A bar of its own at the top that cannot be moved or hidden.
    m_bar = new QToolBar(window);
    m_bar->setObjectName(QStringLiteral("demoTitleBar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->toggleViewAction()->setVisible(false);
    m_bar->setContentsMargins(0, 0, 0, 0);
    m_bar->layout()->setContentsMargins(0, 0, 0, 0);
    m_bar->layout()->setSpacing(0);
    // The object name limits the style sheet to this bar.
    m_bar->setStyleSheet(QStringLiteral("QToolBar#demoTitleBar { border: none; background: #f9f9f9; padding: 0px; spacing: 0px; }"));
    window->addToolBar(Qt::TopToolBarArea, m_bar);

    // The scale is an application-wide property with a default of 1. Example: at 1.5, icons are 30
    // pixels and the button is 60 by 39.
    const double scale = qApp->property("scalefactor").isValid() ? qApp->property("scalefactor").toDouble() : 1.0;
    m_fileButton = new QToolButton(m_bar);
    m_fileButton->setObjectName(QStringLiteral("demoFileButton"));
    m_fileButton->setIcon(QIcon(QStringLiteral(":/Image/titleimage/svg/open.png")));
    m_fileButton->setIconSize(QSize(int(20 * scale), int(20 * scale)));
    m_fileButton->setFixedSize(int(40 * scale), int(26 * scale));
    m_fileButton->setAutoRaise(true);
    m_bar->addWidget(m_fileButton);

    m_title = new TitleWidget(m_bar);
    m_title->setActionsManager(registry);
    m_title->initWidget();
    m_title->initAction();
    m_bar->addWidget(m_title);

    // The file menu's icons: the button size of the bar, at the scale.
    if (!qApp->property("buttonSize").isValid())
        qApp->setProperty("buttonSize", QSize(int(20 * scale), int(20 * scale)));
    m_fileMenu = new LmFileMenu(window);
    m_fileMenu->setObjectName(QStringLiteral("demoFileMenu"));
    m_fileMenu->setILmApplication(window->config());
    // Export alone has sub-entries: images and PDF.
    const QList<MenuItem_> records = {
        {QStringLiteral("ID_LM_FILE_NEW"), QString(), {}},
        {QStringLiteral("ID_TOOL_OPEN_FILE"), QString(), {}},
        {QStringLiteral("ID_LM_FILE_SAVE"), QString(), {}},
        {QStringLiteral("ID_LM_FILE_SAVEAS"), QString(), {}},
        {QStringLiteral("IDR_LM_FILE_IMPORT"), QString(), {}},
        {QStringLiteral("IDR_LM_FILE_EXPORT"), QString(),
         {{QStringLiteral("ID_EXPORT_IMAGES"), QString()}, {QStringLiteral("ID_EXPORT_PDF"), QString()}}},
        {QStringLiteral("ID_SUBJECT_NAMES"), QString(), {}},
        {QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"), QString(), {}},
        {QStringLiteral("ID_SYSTEM_EXIT"), QString(), {}},
    };
    m_fileMenu->init(records, true, false);
    // Until the preferences choose one, the lesson is a science lesson.
    if (window->config()->getValue(QStringLiteral("frameSubject")).toString().isEmpty())
        window->config()->setValue(QStringLiteral("frameSubject"), QStringLiteral("ID_SUBJECT_SCIENCE"));
    m_fileMenu->selectedSubjectName(window->config()->getValue(QStringLiteral("frameSubject")).toString());
    connect(m_fileButton, &QToolButton::clicked, this, &DemoTitleBar::showFileMenu);
    // Identifiers with no registered action are ignored, and the handler returns true either way.
    connect(m_fileMenu, &LmFileMenu::signalClickButton, this, [registry](const QString &id, const QVariantMap &params) {
        if (ILmAction *command = registry->getAction(id))
            command->execute(QJsonObject::fromVariantMap(params));
        return true;
    });

    // The title follows the lesson's file, and the menus the tool in force.
    connect(m_files, &DemoFiles::fileNameChanged, this, &DemoTitleBar::updateTitle);
    connect(window->canvas()->controllers(), &DemoControllerManager::moduleSwitched, m_title, &TitleWidget::slotSwitchModule);
    // Matches the title widget to the module already in force, because the signal reports only
    // later switches.
    m_title->slotSwitchModule(window->canvas()->controllers()->getCurrentModule());
    // Sets the first title before any file change.
    updateTitle();

    // The default opener hands the URL to the desktop. setUrlOpener can replace it.
    m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

TitleWidget *DemoTitleBar::titleWidget() const { return m_title; }
LmFileMenu *DemoTitleBar::fileMenu() const { return m_fileMenu; }
QToolButton *DemoTitleBar::fileButton() const { return m_fileButton; }
QToolBar *DemoTitleBar::toolBar() const { return m_bar; }
DemoFiles *DemoTitleBar::files() const { return m_files; }
DemoItemEdits *DemoTitleBar::itemEdits() const { return m_edits; }
DemoDrawingTools *DemoTitleBar::drawingTools() const { return m_tools; }

void DemoTitleBar::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    m_openUrl = std::move(opener);
}

void DemoTitleBar::showFileMenu()
{
    // A second click on the button closes the open menu.
    if (m_fileMenu->isVisible()) {
        m_fileMenu->hide();
        return;
    }
    // Opens the menu just below the button's bottom-left corner.
    m_fileMenu->popup(m_fileButton->mapToGlobal(QPoint(0, m_fileButton->height())));
}

void DemoTitleBar::updateTitle()
{
    // A lesson from a file shows its file; a sample lesson its title; a new
    // one the title bar's own "Unnamed" and number.
    const QString file = m_files->fileName();
    const QString title = m_window->document()->title();
    // Example: no file, one new lesson, and a title that starts with the translated "Unnamed" send
    // an empty string, so the title widget shows its own name.
    const bool isNew = file.isEmpty() && m_files->newLessonCount() > 0 && title.startsWith(tr("Unnamed"));
    m_title->slt_setTitle(!file.isEmpty() ? file : isNew ? QString() : title);
}

void DemoTitleBar::registerHelpCommands()
{
    DemoCommandRegistry *registry = m_window->commands();
    // Feedback, About and the preferences are the cloud's, the update
    // service's and the preferences' own commands.
    registry->add(QStringLiteral("ID_SOFTWARE_HELP_MANUAL"), QT_TRANSLATE_NOOP("DemoCommand", "User manual"), [this](const QJsonObject &) {
        // The page travels inside the program; a browser needs it as a file.
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(QStringLiteral("quillspan-manual.html"));
        // Removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(path);
        const bool copied = QFile::copy(QStringLiteral(":/demo/manual.html"), path);
        if (copied)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // An unset opener counts as a failure to open.
        const bool opened = copied && m_openUrl && m_openUrl(QUrl::fromLocalFile(path));
        m_window->showStatus(opened ? tr("The manual opened in your browser.") : tr("Could not open the manual."));
    });
    registry->add(QStringLiteral("ID_SUBJECT_NAMES"), QT_TRANSLATE_NOOP("DemoCommand", "Subject"), [this](const QJsonObject &) {
        m_window->showStatus(tr("The lesson's subject is set in the preferences."));
    });
    // The title bar minimises the window itself; the host only takes note.
    registry->add(QStringLiteral("ID_TOOL_MINIMALITY"), QT_TRANSLATE_NOOP("DemoCommand", "Minimise"), nullptr);
}
