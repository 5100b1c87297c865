#include "demowindow.h"

#include "democanvas.h"
#include "democontrollers.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "demodocument.h"
#include "demoslide.h"
#include "lmthumbnaillistbase.h"
#include "lmthumbnailpanel.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "lmbottomstatusbar.h"
#include "samplepresentation.h"
#include "teachingview.h"
#include "widgetthumbnail.h"

#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {
// What the demo writes to the clipboard for copied slides: the on-demand
// navigator recognises the JSON's "type", the other one the text's start.
const QString clipboardType = QStringLiteral("vqzslide/demo");
const QString clipboardPrefix = QStringLiteral("vqzslide:");
} // namespace

DemoWindow::DemoWindow(DemoDocument *document, DemoConfigStore *config, Navigator navigator, QWidget *parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_config(config)
    , m_commands(new DemoCommandRegistry(this))
    , m_canvas(new DemoCanvas(document))
    , m_status(new QLabel())
{
    setWindowTitle(tr("%1 — Quillspan lesson preparation").arg(document->title()));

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

    connect(m_commands, &DemoCommandRegistry::commandExecuted, this,
            [this](const QString &id) { showStatus(tr("Ran “%1”").arg(m_commands->command(id)->getQAction()->text())); });

    const QString stored = m_config->getValue(QStringLiteral("frameProportion")).toString();
    m_document->setFrameProportion(stored.isEmpty() ? QStringLiteral("16:9") : stored);
    qApp->setProperty("frameProportion", m_document->getFrameProportion());

    registerCommands();
    buildMenus();
    setNavigator(navigator);
    buildBottomBar();
}

LmBottomStatusBar *DemoWindow::bottomBar() const { return m_bar; }
LmBottomScaleWidget *DemoWindow::zoomMenu() const { return m_zoomMenu; }
LmBottomPageScaleWidget *DemoWindow::proportionPicker() const { return m_proportionPicker; }
LmBottomPlayWidget *DemoWindow::playMenu() const { return m_playMenu.data(); }
TeachingView *DemoWindow::teachingView() const { return m_teaching.data(); }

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
    updatePageNumber();
    connect(m_canvas, &DemoCanvas::slideShown, this, &DemoWindow::updatePageNumber);

    m_zoomMenu = new LmBottomScaleWidget(this);
    m_zoomMenu->setILmCanvas(m_canvas);
    m_zoomMenu->init();

    m_proportionPicker = new LmBottomPageScaleWidget(this);
    m_proportionPicker->setConfigManger(m_config);
    m_proportionPicker->initWidget({});
    connect(m_proportionPicker, &LmBottomPageScaleWidget::sigSettingFrameProportionChanged, this,
            [this](const QString &, const QString &proportion, const QString &type) {
                setFrameProportion(proportion);
                showStatus(type == QLatin1String("contentChange") ? tr("Pages are now %1; content fitted to them.").arg(proportion)
                                                                  : tr("Pages are now %1.").arg(proportion));
            });
}

void DemoWindow::setFrameProportion(const QString &proportion)
{
    m_document->setFrameProportion(proportion);
    qApp->setProperty("frameProportion", proportion);
    if (m_onDemand)
        m_onDemand->propertyChanged(proportion);
    if (m_fullyLoaded)
        m_fullyLoaded->propertyChanged(proportion);
    m_bar->updatePageScaleRate(proportion);
    m_canvas->showSlide(m_canvas->currentRow());
}

void DemoWindow::place(QWidget *popup, const QJsonObject &record)
{
    const QRect button(record.value(QStringLiteral("x")).toInt(), record.value(QStringLiteral("y")).toInt(),
                       record.value(QStringLiteral("width")).toInt(), record.value(QStringLiteral("height")).toInt());
    // "top": open above the button, "bottom": below it.
    const bool above = record.value(QStringLiteral("position")).toString() == QLatin1String("top");
    const int x = button.right() - popup->width() + 1;
    const int y = above ? button.top() - popup->height() : button.bottom() + 1;
    popup->move(qMax(0, x), qMax(0, y));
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
    view->setGeometry(rect());
    connect(view, &TeachingView::finished, this, [this](int lastPage) {
        m_teaching->deleteLater();
        if (LmThumbnailPanelBase *panel = navigatorPanel())
            panel->setActiveByIndex(lastPage);
        m_canvas->showSlide(lastPage);
        updatePageNumber();
    });
    view->show();
    view->raise();
    view->setFocus();
}

int DemoWindow::exportPages(const QString &directory)
{
    QDir().mkpath(directory);
    const int n = m_document->getSlideCount();
    m_bar->showProgressBar(QStringLiteral("imageexport"));
    int written = 0;
    for (int i = 0; i < n; ++i) {
        DemoSlide *slide = m_document->slide(i);
        SamplePresentation::ensureBuilt(slide);
        const QString file = QDir(directory).filePath(QStringLiteral("page-%1.png").arg(i + 1, 3, 10, QLatin1Char('0')));
        // A file left by an earlier export must not count as written now.
        written += slide->saveImage(file, m_document->getPageRect(), "PNG") ? 1 : 0;
        m_bar->progressChange((i + 1) * 100 / n);
    }
    m_bar->progressEnd();
    showStatus(written == n ? tr("%1 pages exported to %2").arg(n).arg(directory)
                            : tr("Only %1 of %2 pages could be written to %3").arg(written).arg(n).arg(directory));
    return written;
}

DemoWindow::~DemoWindow() = default;

DemoWindow::Navigator DemoWindow::navigatorKind() const { return m_kind; }
DemoCanvas *DemoWindow::canvas() const { return m_canvas; }
DemoDocument *DemoWindow::document() const { return m_document; }
DemoCommandRegistry *DemoWindow::commands() const { return m_commands; }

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

void DemoWindow::setNavigator(Navigator navigator)
{
    delete m_onDemand;
    delete m_fullyLoaded;
    m_kind = navigator;

    if (navigator == Navigator::OnDemand) {
        m_document->setPartialLoad(true);
        auto *panel = new LmThumbnailPanel();
        m_onDemand = panel;
        panel->setActionsManager(m_commands);
        panel->setPresentation(m_document);
        panel->setPresentationData(m_document);
        panel->init();
        connect(m_document, &DemoDocument::presentationChanged, panel, &LmThumbnailPanel::slotPresentationChanged);
        connect(panel, &LmThumbnailPanel::currentChanged, m_canvas, [this](int row) {
            m_canvas->showSlide(row);
            describeSelection();
        });
        connect(panel, &LmThumbnailPanel::SelectChanged, this, &DemoWindow::describeSelection);
        connect(panel, &LmThumbnailPanel::signalGetSlide, this, &DemoWindow::buildRequestedSlides);
        m_layout->insertWidget(0, panel);
        panel->loadPresentationData();
    } else {
        // This navigator asks for nothing: the host builds every slide in the
        // background and the panel's passes pick up the transition marks.
        m_document->setPartialLoad(false);
        auto *panel = new WidgetThumbnail();
        m_fullyLoaded = panel;
        panel->setActionsManager(m_commands);
        panel->setPresentation(m_document);
        panel->init();
        connect(m_document, &DemoDocument::presentationChanged, panel, &WidgetThumbnail::slotPresentationChanged);
        connect(panel, &WidgetThumbnail::currentChanged, m_canvas, [this](int row) {
            m_canvas->showSlide(row);
            describeSelection();
        });
        connect(panel, &WidgetThumbnail::SelectChanged, this, &DemoWindow::describeSelection);
        m_layout->insertWidget(0, panel);
        qApp->setProperty("frameProportion", m_document->getFrameProportion());
        panel->slotPresentationLoaded(0);
        buildRemainingSlides();
    }
    m_canvas->showSlide(0);
    if (m_navigatorChoice)
        m_navigatorChoice->actions().at(navigator == Navigator::OnDemand ? 0 : 1)->setChecked(true);
}

void DemoWindow::openSampleLesson(int pages)
{
    // Teaching shows pages of the lesson that is being closed.
    delete m_teaching;
    m_document->clear();
    SamplePresentation::build(m_document, pages, SamplePresentation::pagesBuiltAtOnce);
    setWindowTitle(tr("%1 — Quillspan lesson preparation").arg(m_document->title()));
    setNavigator(m_kind);
    showStatus(tr("Opened “%1”: %n page(s)", nullptr, pages).arg(m_document->title()));
}

void DemoWindow::buildRequestedSlides(const QStringList &ids)
{
    showStatus(tr("Building %n page(s)…", nullptr, ids.size()));
    QTimer::singleShot(slideBuildDelay, this, [this, ids] {
        for (const QString &id : ids) {
            DemoSlide *slide = m_document->slideById(id);
            if (!slide || slide->isLoaded())
                continue;
            SamplePresentation::ensureBuilt(slide);
            if (m_onDemand)
                m_onDemand->slotSlideLoaded(slide);
        }
        describeSelection();
    });
}

void DemoWindow::buildRemainingSlides()
{
    for (int i = 0; i < m_document->getSlideCount(); ++i) {
        DemoSlide *slide = m_document->slide(i);
        if (!slide->isLoaded()) {
            SamplePresentation::ensureBuilt(slide);
            // One slide per event keeps the window responsive on long decks.
            QTimer::singleShot(0, this, &DemoWindow::buildRemainingSlides);
            return;
        }
    }
}

QVector<int> DemoWindow::selectedRows(const char *commandId) const
{
    QVector<int> rows;
    const QJsonArray sel = m_commands->command(QString::fromLatin1(commandId))->getQAction()->property("sel").toJsonArray();
    for (const QJsonValue &row : sel)
        rows.append(row.toInt());
    if (rows.isEmpty() && navigator())
        rows = navigator()->getSelections();
    return rows;
}

int DemoWindow::currentRow() const
{
    return m_canvas->currentRow();
}

void DemoWindow::copySlides(const QVector<int> &rows)
{
    QJsonArray ids;
    for (int row : rows) {
        if (DemoSlide *slide = m_document->slide(row))
            ids.append(slide->getSlideId());
    }
    const QJsonObject copied{{QStringLiteral("type"), clipboardType}, {QStringLiteral("slides"), ids}};
    const QString json = QString::fromUtf8(QJsonDocument(copied).toJson(QJsonDocument::Compact));
    QApplication::clipboard()->setText(m_kind == Navigator::OnDemand ? json : clipboardPrefix + json);
}

void DemoWindow::pasteSlides(int after)
{
    QString text = QApplication::clipboard()->text();
    if (text.startsWith(clipboardPrefix))
        text = text.mid(clipboardPrefix.size());
    const QJsonObject copied = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!copied.value(QStringLiteral("type")).toString().startsWith(QLatin1String("vqzslide"))) {
        showStatus(tr("The clipboard holds no pages to paste."));
        return;
    }
    int at = after + 1;
    int pasted = 0;
    for (const QJsonValue &id : copied.value(QStringLiteral("slides")).toArray()) {
        if (DemoSlide *source = m_document->slideById(id.toString())) {
            SamplePresentation::insertCopy(m_document, at++, source);
            ++pasted;
        }
    }
    if (pasted == 0)
        showStatus(tr("The copied pages are no longer in this lesson."));
}

void DemoWindow::registerCommands()
{
    auto label = [](const char *id) { return QCoreApplication::translate("DemoWindow", id); };
    m_commands->add(QStringLiteral("ID_LM_SLIDER_NEW_PAGE"), label("ID_LM_SLIDER_NEW_PAGE"), [this](const QJsonObject &) {
        const int at = currentRow() + 1;
        SamplePresentation::insertPage(m_document, at, at + 1);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_COPY"), label("ID_SLIDE_COPY"),
                    [this](const QJsonObject &) { copySlides(selectedRows("ID_SLIDE_COPY")); });
    m_commands->add(QStringLiteral("ID_SLIDE_CUT"), label("ID_SLIDE_CUT"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_CUT");
        if (rows.size() >= m_document->getSlideCount()) {
            showStatus(tr("A lesson keeps at least one page: copy instead."));
            return;
        }
        copySlides(rows);
        m_document->removeSlides(rows);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_PASTE"), label("ID_SLIDE_PASTE"), [this](const QJsonObject &) {
        const QVariant cur = m_commands->command(QStringLiteral("ID_SLIDE_PASTE"))->getQAction()->property("cur");
        pasteSlides(cur.isValid() ? cur.toInt() : currentRow());
    });
    m_commands->add(QStringLiteral("ID_SLIDE_DELETE"), label("ID_SLIDE_DELETE"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_DELETE");
        if (rows.size() >= m_document->getSlideCount()) {
            showStatus(tr("A lesson keeps at least one page."));
            return;
        }
        m_document->removeSlides(rows);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_UP"), label("ID_SLIDE_UP"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_UP");
        if (!rows.isEmpty() && rows.first() > 0)
            m_document->moveSlides(rows, rows.first() - 1);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_DOWN"), label("ID_SLIDE_DOWN"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_DOWN");
        if (!rows.isEmpty() && rows.last() < m_document->getSlideCount() - 1)
            m_document->moveSlides(rows, rows.last() + 2);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_TOP"), label("ID_SLIDE_TOP"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_TOP");
        if (!rows.isEmpty())
            m_document->moveSlides(rows, 0);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_BOTTOM"), label("ID_SLIDE_BOTTOM"), [this](const QJsonObject &) {
        const QVector<int> rows = selectedRows("ID_SLIDE_BOTTOM");
        if (!rows.isEmpty())
            m_document->moveSlides(rows, m_document->getSlideCount());
    });
    m_commands->add(QStringLiteral("ID_SLIDE_PAGE_SCALE"), label("ID_SLIDE_PAGE_SCALE"), [this](const QJsonObject &record) {
        const int percent = qRound(m_canvas->zoomPercent());
        m_zoomMenu->setCurScaleInfo(QStringLiteral("%1%").arg(percent), m_canvas->isFitting());
        place(m_zoomMenu, record);
        m_zoomMenu->show();
        m_zoomMenu->activateWindow();
    });
    m_commands->add(QStringLiteral("ID_SETTING_SCALE"), label("ID_SETTING_SCALE"), [this](const QJsonObject &record) {
        m_proportionPicker->setCurScaleInfo(record.value(QStringLiteral("slidescale")).toString());
        place(m_proportionPicker, record);
        m_proportionPicker->show();
        m_proportionPicker->activateWindow();
    });
    m_commands->add(QStringLiteral("ID_MODE_TEACHING_SELECT_PAGE"), label("ID_MODE_TEACHING_SELECT_PAGE"),
                    [this](const QJsonObject &record) {
                        // The menu deletes itself when it loses activation: a new one each time.
                        auto *menu = new LmBottomPlayWidget(this);
                        m_playMenu = menu;
                        menu->setILmActionsManager(m_commands);
                        menu->setILmCanvas(m_canvas);
                        menu->setILmPresentationData(m_document);
                        menu->init({});
                        place(menu, record);
                        menu->show();
                    });
    m_commands->add(QStringLiteral("ID_SCENARIO_TEACHING"), label("ID_MODE_TEACHING"), [this](const QJsonObject &params) {
        startTeaching(params.value(QStringLiteral("index")).toInt(m_canvas->currentRow()));
    });
    m_commands->add(QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE"), label("ID_SLIDE_TRANSFORMER_ROVE"),
                    [this](const QJsonObject &) {
                        m_canvas->controllers()->setRoaming(true);
                        m_canvas->setDragMode(QGraphicsView::ScrollHandDrag);
                        showStatus(tr("Roaming: drag the page to move around it."));
                    });
    m_commands->add(QStringLiteral("ID_SHOW_ROAMING"), label("ID_SHOW_ROAMING"), [this](const QJsonObject &) {
        m_canvas->controllers()->setRoaming(false);
        m_canvas->setDragMode(QGraphicsView::RubberBandDrag);
        showStatus(tr("Roaming off."));
    });
    m_commands->add(QStringLiteral("ID_SLIDE_EFFECT_TOGGLE"), label("ID_SLIDE_EFFECT_TOGGLE"),
                    [this](const QJsonObject &) {
                        for (int row : navigator()->getSelections()) {
                            const bool none = m_document->slide(row)->getTransitionEffect() == "EFFECT_NO";
                            m_document->setTransitionEffect(row, none ? "ID_SLIDE_EFFECT_FADE" : "EFFECT_NO");
                        }
                    });
}

void DemoWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    connect(file->addAction(tr("Open the sample lesson")), &QAction::triggered, this,
            [this] { openSampleLesson(SamplePresentation::lessonPages); });
    connect(file->addAction(tr("Open the long sample lesson (%1 pages)").arg(SamplePresentation::longLessonPages)),
            &QAction::triggered, this, [this] { openSampleLesson(SamplePresentation::longLessonPages); });
    file->addSeparator();
    QAction *exportAction = file->addAction(tr("Export pages as images…"));
    connect(exportAction, &QAction::triggered, this, [this] {
        const QString directory = QFileDialog::getExistingDirectory(
            this, tr("Export pages to"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        if (!directory.isEmpty())
            exportPages(directory);
    });

    QMenu *pages = menuBar()->addMenu(tr("&Pages"));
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
            pages->addSeparator();
            continue;
        }
        QAction *action = m_commands->command(QString::fromLatin1(entry.id))->getQAction();
        action->setShortcut(entry.keys);
        pages->addAction(action);
        addAction(action);
    }

    QMenu *view = menuBar()->addMenu(tr("&View"));
    m_navigatorChoice = new QActionGroup(this);
    QAction *onDemand = view->addAction(tr("Navigator for pages built on demand"));
    QAction *fullyLoaded = view->addAction(tr("Navigator for fully built lessons"));
    for (QAction *a : {onDemand, fullyLoaded}) {
        a->setCheckable(true);
        m_navigatorChoice->addAction(a);
    }
    connect(onDemand, &QAction::triggered, this, [this] { setNavigator(Navigator::OnDemand); });
    connect(fullyLoaded, &QAction::triggered, this, [this] { setNavigator(Navigator::FullyLoaded); });
}

void DemoWindow::describeSelection()
{
    LmThumbnailListBase *list = navigator();
    if (!list)
        return;
    const int n = list->getSelections().size();
    showStatus(n > 1 ? tr("%1 pages selected").arg(n)
                     : tr("Page %1 of %2").arg(list->currentRow() + 1).arg(m_document->getSlideCount()));
}

void DemoWindow::showStatus(const QString &text)
{
    m_status->setText(text);
}
