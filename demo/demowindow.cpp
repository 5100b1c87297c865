#include "demowindow.h"

#include "demoabout.h"
#include "democanvas.h"
#include "democloud.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "democontrollers.h"
#include "demodocument.h"
#include "demoexport.h"
#include "demolanguage.h"
#include "demopreferences.h"
#include "demonavigatorpresentation.h"
#include "demopickers.h"
#include "demopopups.h"
#include "demoslide.h"
#include "demoslidebuilder.h"
#include "demowords.h"
#include "demoslidecommands.h"
#include "demotitlebar.h"
#include "demodrawingtools.h"
#include "demofiles.h"
#include "demoshapestyle.h"
#include "demotoolbaritems.h"
#include "demotoolbar.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "lmbottomstatusbar.h"
#include "lmthumbnaillistbase.h"
#include "lmthumbnailpanel.h"
#include "samplepresentation.h"
#include "teachingview.h"
#include "widgetthumbnail.h"

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

DemoWindow::DemoWindow(DemoDocument *document, DemoConfigStore *config, Navigator navigator, QWidget *parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_config(config)
    , m_commands(new DemoCommandRegistry(this))
    , m_canvas(new DemoCanvas(document))
    , m_slideCommands(new DemoSlideCommands(document, m_commands, m_canvas,
                                            [this] { return this->navigator() ? this->navigator()->getSelections() : QVector<int>(); },
                                            this))
    , m_popups(new DemoPopups(this))
    , m_builder(new DemoSlideBuilder(document, this))
    , m_status(new QLabel())
    , m_selection(new QLabel())
    , m_language(new DemoLanguage(this))
{
    // The widgets take their words when they are built: the language first.
    m_language->apply(m_config->getValue(QStringLiteral("language")).toString());

    auto *central = new QWidget(this);
    m_layout = new QHBoxLayout(central);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto *work = new QWidget(central);
    auto *column = new QVBoxLayout(work);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_canvas, 1);
    m_bar = new LmBottomStatusBar(work);
    column->addWidget(m_bar);
    m_layout->addWidget(work, 1);
    setCentralWidget(central);
    statusBar()->addWidget(m_status, 1);
    statusBar()->addPermanentWidget(m_selection);
    m_export = new DemoExport(document, m_bar, statusBar(), this);

    // A command that says what it did keeps its own words.
    connect(m_commands, &DemoCommandRegistry::commandStarted, this, [this] { m_statusSetByCommand = false; });
    connect(m_commands, &DemoCommandRegistry::commandExecuted, this, [this](const QString &id) {
        if (!m_statusSetByCommand)
            showStatus(tr("Ran “%1”").arg(m_commands->command(id)->getQAction()->text()));
    });
    connect(m_slideCommands, &DemoSlideCommands::status, this, &DemoWindow::showStatus);
    connect(m_export, &DemoExport::status, this, &DemoWindow::showStatus);
    connect(m_builder, &DemoSlideBuilder::status, this, [this](const QString &text) {
        showStatus(text);
        // Built by then: the words go, unless newer ones replaced them.
        QTimer::singleShot(DemoSlideBuilder::buildDelay + 500, m_status, [label = m_status, text] {
            if (label->text() == text)
                label->clear();
        });
    });
    // A long lesson built in the background shows the pages in view first.
    m_builder->setRowsInView([this] {
        LmThumbnailListBase *list = this->navigator();
        return list ? list->getCurrent() : QVector<int>();
    });
    connect(m_document, &DemoDocument::presentationChanged, this, &DemoWindow::lessonChanged);
    connect(m_document, &DemoDocument::slideBuilt, this, &DemoWindow::slideBuilt);

    m_document->setFrameProportion(m_config->getValue(QStringLiteral("frameProportion")).toString());
    qApp->setProperty("frameProportion", m_document->getFrameProportion());

    registerViewCommands();
    m_about = new DemoAbout(m_commands, m_config, m_canvas->controllers(), [this] { return language(); }, this);
    connect(m_about, &DemoAbout::status, this, &DemoWindow::showStatus);
    m_cloud = new DemoCloud(this, m_document, m_commands, m_config);
    buildMenus();
    m_about->addMenuEntry(m_cloud->helpMenu());
    buildBottomBar();
    m_pickers = new DemoPickers(this);
    // The title bar takes the host's actions as it is built: every command
    // its menus show must be registered before it.
    m_preferences = new DemoPreferences(this, m_config, m_commands, m_canvas);
    m_titleBar = new DemoTitleBar(this);
    m_toolbar = new DemoToolbar(this, m_config);
    setNavigator(navigator);
    connectServices();
    retranslateUi();
}

void DemoWindow::connectServices()
{
    // Working offline reaches the update check as well as the cloud.
    connect(m_cloud, &DemoCloud::offlineChanged, m_about, &DemoAbout::setOffline);
    m_about->setOffline(m_cloud->isOffline());

    // Auto-save writes the lesson into its file; a lesson never saved has
    // none, and auto-save does not ask for one.
    DemoFiles *files = m_titleBar->files();
    m_preferences->autoSave()->setSaver([files] {
        if (!files->fileName().isEmpty() && files->isModified())
            files->save();
    });

    // The toolbar runs Tools without the position its page worked out: the
    // pickers ask the toolbar where its Tools button is.
    m_pickers->setToolsButtonRecord([this] { return m_toolbar->buttonRecord(QStringLiteral("ID_TOOLS")); });

    // The save button shows how the file service's saves go.
    connect(files, &DemoFiles::saveStarted, m_toolbar, &DemoToolbar::saveStarted);
    connect(files, &DemoFiles::saveFinished, m_toolbar, &DemoToolbar::saveFinished);

    // New strokes, shapes and text boxes take the drawing defaults of the preferences.
    DemoDrawingDefaults *drawing = m_preferences->drawingDefaults();
    auto applyDrawingDefaults = [drawing] {
        const QPen stroke = drawing->strokePen();
        if (stroke.color().isValid())
            DemoPenSettings::setPen(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), {stroke.color(), stroke.widthF()});
        const QPen border = drawing->shapeBorder();
        if (border.style() != Qt::NoPen && border.color().isValid())
            DemoShapeStyle::setDefaults({border.color(), border.widthF()});
        DemoTextBoxItem::setDefaults(drawing->textFont(), drawing->textColour());
    };
    connect(drawing, &DemoDrawingDefaults::changed, this, applyDrawingDefaults);
    applyDrawingDefaults();
}

DemoWindow::~DemoWindow()
{
    // Before the canvas and the commands they use: as children of the
    // window they would go after this body, when the window is no longer one.
    delete m_pickers;
    m_pickers = nullptr;
    delete m_about;
    // The panels still use the navigator's view of the lesson while they go.
    delete m_onDemand;
    delete m_fullyLoaded;
}

DemoWindow::Navigator DemoWindow::navigatorKind() const { return m_kind; }
DemoNavigatorPresentation *DemoWindow::navigatorPresentation() const { return m_navigatorPresentation.get(); }
DemoCanvas *DemoWindow::canvas() const { return m_canvas; }
DemoAbout *DemoWindow::about() const { return m_about; }
DemoDocument *DemoWindow::document() const { return m_document; }
DemoConfigStore *DemoWindow::config() const { return m_config; }
DemoCommandRegistry *DemoWindow::commands() const { return m_commands; }
DemoSlideCommands *DemoWindow::slideCommands() const { return m_slideCommands; }
DemoExport *DemoWindow::exporter() const { return m_export; }
DemoPopups *DemoWindow::popups() const { return m_popups; }
DemoPickers *DemoWindow::pickers() const { return m_pickers; }
DemoCloud *DemoWindow::cloud() const { return m_cloud; }
LmBottomStatusBar *DemoWindow::bottomBar() const { return m_bar; }
LmBottomScaleWidget *DemoWindow::zoomMenu() const { return m_zoomMenu; }
LmBottomPageScaleWidget *DemoWindow::proportionPicker() const { return m_proportionPicker; }
LmBottomPlayWidget *DemoWindow::playMenu() const { return m_playMenu.data(); }
TeachingView *DemoWindow::teachingView() const { return m_teaching.data(); }
QString DemoWindow::statusText() const { return m_status->text(); }
QString DemoWindow::selectionText() const { return m_selection->text(); }

LmThumbnailPanelBase *DemoWindow::navigatorPanel() const
{
    if (m_kind == Navigator::OnDemand)
        return m_onDemand.data();
    return m_fullyLoaded.data();
}

LmThumbnailListBase *DemoWindow::navigator() const
{
    LmThumbnailPanelBase *panel = navigatorPanel();
    return panel ? panel->thumbnailList() : nullptr;
}

void DemoWindow::buildBottomBar()
{
    // Sized before init: the bar fixes the size it is given.
    m_bar->setActionsManager(m_commands);
    m_bar->setILmCanvas(m_canvas);
    m_bar->setILmPresentationData(m_document);
    m_bar->resize(1280, static_cast<int>(40 * qApp->property("scalefactor").toDouble()));
    m_bar->init({});
    m_bar->setMinimumWidth(0);
    m_bar->setMaximumWidth(QWIDGETSIZE_MAX);
    m_bar->updatePageScaleRate(m_document->getFrameProportion());
    m_bar->updateScaleRate(float(m_canvas->zoomPercent() / 100.0));
    connect(m_canvas, &DemoCanvas::zoomChanged, m_bar, [this](double percent) { m_bar->updateScaleRate(float(percent / 100.0)); });
    connect(m_canvas->controllers(), &DemoControllerManager::moduleSwitched, m_bar, &LmBottomStatusBar::sltSwitchModule);
    // Whatever made the canvas show another page, both lines follow.
    connect(m_canvas, &DemoCanvas::slideShown, this, &DemoWindow::updatePageNumber);
    connect(m_canvas, &DemoCanvas::slideShown, this, &DemoWindow::describeSelection);

    m_zoomMenu = new LmBottomScaleWidget(this);
    m_zoomMenu->setILmCanvas(m_canvas);
    m_zoomMenu->init();

    m_proportionPicker = new LmBottomPageScaleWidget(this);
    m_proportionPicker->setConfigManger(m_config);
    m_proportionPicker->initWidget({});
    connect(m_proportionPicker, &LmBottomPageScaleWidget::sigSettingFrameProportionChanged, this,
            [this](const QString &, const QString &proportion, const QString &type) {
                const bool fit = type == QLatin1String("contentChange");
                setFrameProportion(proportion, fit);
                showStatus(fit ? tr("Pages are now %1; content fitted to them.").arg(proportion)
                               : tr("Pages are now %1.").arg(proportion));
            });
}

void DemoWindow::setFrameProportion(const QString &proportion, bool fitContent)
{
    const QRectF before = m_document->getPageRect();
    m_document->setFrameProportion(proportion);
    if (fitContent) {
        // Pages not built yet are laid out for the new page when they are.
        const QRectF after = m_document->getPageRect();
        for (DemoSlide *slide : m_document->slides()) {
            if (slide->isLoaded())
                slide->fitContent(before, after);
        }
    }
    qApp->setProperty("frameProportion", proportion);
    if (m_onDemand)
        m_onDemand->propertyChanged(proportion);
    if (m_fullyLoaded)
        m_fullyLoaded->propertyChanged(proportion);
    m_bar->updatePageScaleRate(proportion);
    m_canvas->showSlide(m_canvas->currentRow());
}

void DemoWindow::updatePageNumber()
{
    m_bar->sltSetPageNumber(QStringLiteral("%1/%2").arg(m_canvas->currentRow() + 1).arg(m_document->getSlideCount()));
}

void DemoWindow::startTeaching(int page)
{
    delete m_teaching;
    auto *view = new TeachingView(m_document, page, this);
    m_teaching = view;
    connect(view, &TeachingView::finished, this, [this, view](int lastPage) {
        view->deleteLater();
        // Back to preparing, at the page the class reached (on a second
        // screen the lesson may have been edited meanwhile).
        const int row = qBound(0, lastPage, m_document->getSlideCount() - 1);
        if (LmThumbnailPanelBase *panel = navigatorPanel())
            panel->setActiveByIndex(row);
        m_canvas->showSlide(row);
        activateWindow();
    });
    QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    view->showOn(screen);
}

int DemoWindow::exportPages(const QString &directory)
{
    return m_export->run(directory).written;
}

void DemoWindow::setNavigator(Navigator navigator)
{
    const int keep = qMax(0, m_canvas->currentRow());
    delete m_onDemand;
    delete m_fullyLoaded;
    m_kind = navigator;
    m_navigatorPresentation = std::make_unique<DemoNavigatorPresentation>(navigator, m_document, m_slideCommands);
    m_navigatorPresentation->setCurrentRow(keep);
    m_slideCommands->clipboard()->setForm(navigator);

    LmThumbnailPanelBase *panel = nullptr;
    if (navigator == Navigator::OnDemand) {
        m_document->setPartialLoad(true);
        auto *onDemand = new LmThumbnailPanel();
        m_onDemand = onDemand;
        panel = onDemand;
        onDemand->setPresentation(m_navigatorPresentation.get());
        onDemand->setPresentationData(m_navigatorPresentation.get());
        connect(onDemand, &LmThumbnailPanel::currentChanged, this, &DemoWindow::currentChanged);
        connect(onDemand, &LmThumbnailPanel::signalGetSlide, m_builder, &DemoSlideBuilder::buildLater);
    } else {
        // This navigator asks for nothing: the host builds every slide in the
        // background and the panel's passes pick up the transition marks.
        m_document->setPartialLoad(false);
        auto *fullyLoaded = new WidgetThumbnail();
        m_fullyLoaded = fullyLoaded;
        panel = fullyLoaded;
        fullyLoaded->setPresentation(m_navigatorPresentation.get());
        connect(fullyLoaded, &WidgetThumbnail::currentChanged, this, &DemoWindow::currentChanged);
    }
    panel->setActionsManager(m_commands);
    if (m_onDemand)
        m_onDemand->init();
    else
        m_fullyLoaded->init();
    // One rule for a multi-selection: it survives the focus going to the
    // canvas or a menu, so the commands act on what the teacher selected.
    panel->thumbnailList()->setNeedHandlerLoseFoucs(false);
    connect(panel, &LmThumbnailPanelBase::SelectChanged, this, &DemoWindow::describeSelection);
    m_layout->insertWidget(0, panel);

    if (m_onDemand) {
        m_builder->stopBackground();
        m_onDemand->loadPresentationData();
    } else {
        qApp->setProperty("frameProportion", m_document->getFrameProportion());
        m_fullyLoaded->slotPresentationLoaded(0);
        m_builder->buildAllInBackground();
    }
    // A load may deliver events that replace the navigator again.
    if (navigatorPanel() != panel)
        return;
    const int row = qMin(keep, m_document->getSlideCount() - 1);
    panel->setActiveByIndex(row);
    m_navigatorPresentation->setCurrentRow(row);
    m_canvas->showSlide(row);
    if (m_navigatorChoice)
        m_navigatorChoice->actions().at(navigator == Navigator::OnDemand ? 0 : 1)->setChecked(true);
}

void DemoWindow::currentChanged(int row)
{
    if (m_navigatorPresentation)
        m_navigatorPresentation->setCurrentRow(row);
    m_canvas->showSlide(row);
}

void DemoWindow::lessonChanged(int type, const QVector<int> &rows)
{
    const QPointer<LmThumbnailPanelBase> panel = navigatorPanel();
    if (panel)
        panel->slotPresentationChanged(type, rows);
    // The navigator may have delivered events that replaced it meanwhile.
    if (panel && panel == navigatorPanel())
        followCurrentRow();
    updatePageNumber();
}

void DemoWindow::followCurrentRow()
{
    LmThumbnailPanelBase *panel = navigatorPanel();
    LmThumbnailListBase *list = navigator();
    const int count = m_document->getSlideCount();
    if (!panel || !list || count == 0)
        return;
    int row = list->currentRow();
    if (row < 0 || row >= count)
        row = qBound(0, m_canvas->currentRow(), count - 1);
    // The page on the canvas is always a selected one.
    if (!list->getSelections().contains(row))
        panel->setActiveByIndex(row);
    m_navigatorPresentation->setCurrentRow(row);
    if (m_canvas->currentSlide() != m_document->slide(row))
        m_canvas->showSlide(row);
    describeSelection();
}

void DemoWindow::openSampleLesson(int pages)
{
    replaceLesson([pages](DemoDocument *document) {
        SamplePresentation::build(document, pages, SamplePresentation::pagesBuiltAtOnce);
    });
    showStatus(tr("Opened “%1”: %2").arg(m_document->title(), DemoWords::pages(pages)));
}

void DemoWindow::replaceLesson(const std::function<void(DemoDocument *)> &fill)
{
    // Teaching shows pages of the lesson that is being closed, and the edit
    // history holds pages of it.
    delete m_teaching;
    m_slideCommands->clearHistory();
    m_document->clear();
    fill(m_document);
    setWindowTitle(tr("%1 — Quillspan lesson preparation").arg(m_document->title()));
    setNavigator(m_kind);
    Q_EMIT lessonReplaced();
}

void DemoWindow::slideBuilt(DemoSlide *slide)
{
    // Whoever built it (a request, the canvas, teaching, an export): the
    // navigator's row stops waiting for it.
    if (m_onDemand)
        m_onDemand->slotSlideLoaded(slide);
}

void DemoWindow::registerViewCommands()
{
    m_commands->add(QStringLiteral("ID_SLIDE_PAGE_SCALE"), QT_TRANSLATE_NOOP("DemoCommand", "Zoom"), [this](const QJsonObject &record) {
        if (m_popups->closesInstead(QStringLiteral("zoom"), m_zoomMenu))
            return;
        m_zoomMenu->setCurScaleInfo(QStringLiteral("%1%").arg(qRound(m_canvas->zoomPercent())), m_canvas->isFitting());
        m_popups->open(QStringLiteral("zoom"), m_zoomMenu, record);
    });
    m_commands->add(QStringLiteral("ID_SETTING_SCALE"), QT_TRANSLATE_NOOP("DemoCommand", "Page proportion"), [this](const QJsonObject &record) {
        if (m_popups->closesInstead(QStringLiteral("proportion"), m_proportionPicker))
            return;
        m_proportionPicker->setCurScaleInfo(record.value(QStringLiteral("slidescale")).toString());
        m_popups->open(QStringLiteral("proportion"), m_proportionPicker, record);
    });
    m_commands->add(QStringLiteral("ID_MODE_TEACHING_SELECT_PAGE"), QT_TRANSLATE_NOOP("DemoCommand", "Start teaching from…"),
                    [this](const QJsonObject &record) {
                        if (m_popups->closesInstead(QStringLiteral("teaching-start"), m_playMenu))
                            return;
                        // The menu deletes itself when it loses activation: a new one each time.
                        delete m_playMenu;
                        auto *menu = new LmBottomPlayWidget(this);
                        menu->setAttribute(Qt::WA_DeleteOnClose);
                        m_playMenu = menu;
                        menu->setILmActionsManager(m_commands);
                        menu->setILmCanvas(m_canvas);
                        menu->setILmPresentationData(m_document);
                        menu->init({});
                        m_popups->open(QStringLiteral("teaching-start"), menu, record);
                    });
    m_commands->add(QStringLiteral("ID_SCENARIO_TEACHING"), QT_TRANSLATE_NOOP("DemoCommand", "Teach"), [this](const QJsonObject &params) {
        startTeaching(params.value(QStringLiteral("index")).toInt(m_canvas->currentRow()));
    });
    m_commands->add(QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE"), QT_TRANSLATE_NOOP("DemoCommand", "Roaming"), [this](const QJsonObject &) {
        m_canvas->controllers()->setRoaming(true);
        m_canvas->setDragMode(QGraphicsView::ScrollHandDrag);
        showStatus(tr("Roaming: drag the page to move around it."));
    });
    m_commands->add(QStringLiteral("ID_SHOW_ROAMING"), QT_TRANSLATE_NOOP("DemoCommand", "Roaming view"), [this](const QJsonObject &) {
        m_canvas->controllers()->setRoaming(false);
        m_canvas->setDragMode(QGraphicsView::RubberBandDrag);
        showStatus(tr("Roaming off."));
    });
}

void DemoWindow::buildMenus()
{
    // The words come in retranslateUi, in the language of the moment.
    m_fileMenu = menuBar()->addMenu(QString());
    m_openLesson = m_fileMenu->addAction(QString());
    m_openLesson->setObjectName(QStringLiteral("openSampleLesson"));
    // Another lesson replaces this one: unsaved changes are asked about first.
    connect(m_openLesson, &QAction::triggered, this, [this] {
        if (m_titleBar->files()->maySwitchLesson())
            openSampleLesson(SamplePresentation::lessonPages);
    });
    m_openLongLesson = m_fileMenu->addAction(QString());
    connect(m_openLongLesson, &QAction::triggered, this, [this] {
        if (m_titleBar->files()->maySwitchLesson())
            openSampleLesson(SamplePresentation::longLessonPages);
    });
    m_fileMenu->addSeparator();
    m_exportAction = m_fileMenu->addAction(QString());
    // The same command as the title bar's export: one dialog, one memory of
    // the folder chosen.
    connect(m_exportAction, &QAction::triggered, this,
            [this] { m_commands->command(QStringLiteral("ID_EXPORT_IMAGES"))->execute(); });

    // Window shortcuts of this window: while teaching, whose window is
    // active, they do nothing.
    m_editMenu = menuBar()->addMenu(QString());
    for (QAction *action : {m_slideCommands->undoAction(), m_slideCommands->redoAction()}) {
        m_editMenu->addAction(action);
        addAction(action);
    }

    m_pagesMenu = menuBar()->addMenu(QString());
    const struct
    {
        const char *id;
        QKeySequence keys;
    } entries[] = {
        {"ID_LM_SLIDER_NEW_PAGE", QKeySequence(Qt::CTRL + Qt::Key_M)},
        {"ID_SLIDE_COPY", QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_C)},
        {"ID_SLIDE_CUT", QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_X)},
        {"ID_SLIDE_PASTE", QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_V)},
        {"ID_SLIDE_DELETE", QKeySequence::Delete},
        {nullptr, {}},
        {"ID_SLIDE_UP", QKeySequence(Qt::CTRL + Qt::Key_Up)},
        {"ID_SLIDE_DOWN", QKeySequence(Qt::CTRL + Qt::Key_Down)},
        {"ID_SLIDE_TOP", QKeySequence(Qt::CTRL + Qt::Key_Home)},
        {"ID_SLIDE_BOTTOM", QKeySequence(Qt::CTRL + Qt::Key_End)},
        {nullptr, {}},
        {"ID_SLIDE_EFFECT_TOGGLE", QKeySequence(Qt::CTRL + Qt::Key_T)},
    };
    for (const auto &entry : entries) {
        if (!entry.id) {
            m_pagesMenu->addSeparator();
            continue;
        }
        QAction *action = m_commands->command(QString::fromLatin1(entry.id))->getQAction();
        action->setShortcut(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        m_pagesMenu->addAction(action);
        addAction(action);
    }

    m_viewMenu = menuBar()->addMenu(QString());
    m_navigatorChoice = new QActionGroup(this);
    QAction *onDemand = m_viewMenu->addAction(QString());
    QAction *fullyLoaded = m_viewMenu->addAction(QString());
    for (QAction *a : {onDemand, fullyLoaded}) {
        a->setCheckable(true);
        m_navigatorChoice->addAction(a);
    }
    connect(onDemand, &QAction::triggered, this, [this] { setNavigator(Navigator::OnDemand); });
    connect(fullyLoaded, &QAction::triggered, this, [this] { setNavigator(Navigator::FullyLoaded); });

    // Each language by its own name, so that anyone finds theirs.
    m_viewMenu->addSeparator();
    m_languageMenu = m_viewMenu->addMenu(QString());
    m_languageChoice = new QActionGroup(this);
    for (const DemoLanguage::Choice &choice : DemoLanguage::choices()) {
        QAction *action = m_languageMenu->addAction(choice.name);
        action->setCheckable(true);
        action->setChecked(choice.code == m_language->current());
        action->setData(choice.code);
        m_languageChoice->addAction(action);
        const QString code = choice.code;
        connect(action, &QAction::triggered, this, [this, code] { setLanguage(code); });
    }
    m_cloud->addMenuEntries(m_fileMenu, menuBar());
}

void DemoWindow::retranslateUi()
{
    if (!m_fileMenu)
        return;
    setWindowTitle(tr("%1 — Quillspan lesson preparation").arg(m_document->title()));
    m_fileMenu->setTitle(tr("&File"));
    m_openLesson->setText(tr("Open the sample lesson"));
    m_openLongLesson->setText(tr("Open the long sample lesson (%1 pages)").arg(SamplePresentation::longLessonPages));
    m_exportAction->setText(tr("Export pages as images…"));
    m_editMenu->setTitle(tr("&Edit"));
    m_pagesMenu->setTitle(tr("&Pages"));
    m_viewMenu->setTitle(tr("&View"));
    m_navigatorChoice->actions().at(0)->setText(tr("Navigator for pages built on demand"));
    m_navigatorChoice->actions().at(1)->setText(tr("Navigator for fully built lessons"));
    m_languageMenu->setTitle(tr("&Language"));
    m_commands->retranslate();
    m_slideCommands->retranslate();
    m_export->retranslate();
    // Room for the longest description, so the status bar never cuts it
    // while it catches up with a new text.
    m_selection->setMinimumWidth(m_selection->fontMetrics().horizontalAdvance(tr("Page %1 of %2").arg(20000).arg(20000)) + 8);
    describeSelection();
}

void DemoWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QSize DemoWindow::preferredSize(double scale, const QSize &available)
{
    // The widgets grow with the scale: so must the room they are given, or
    // the bottom bar cannot hold the progress beside its buttons.
    return (QSize(1280, 800) * scale).boundedTo(available);
}

void DemoWindow::setLanguage(const QString &code)
{
    m_language->apply(code);
    m_config->setValue(QStringLiteral("language"), m_language->current());
    if (m_preferences)
        m_preferences->storeWindowLanguage();
    for (QAction *action : m_languageChoice->actions())
        action->setChecked(action->data().toString() == m_language->current());
}

QString DemoWindow::language() const
{
    return m_language->current();
}

void DemoWindow::describeSelection()
{
    LmThumbnailListBase *list = navigator();
    if (!list)
        return;
    const int n = list->getSelections().size();
    m_selection->setText(n > 1 ? tr("%1 pages selected").arg(n)
                               : tr("Page %1 of %2").arg(m_canvas->currentRow() + 1).arg(m_document->getSlideCount()));
}

void DemoWindow::showStatus(const QString &text)
{
    m_status->setText(text);
    m_statusSetByCommand = true;
}
