/*
 * Builds the function toolbar row under the window's title bar and backs its buttons with commands
 * in the window's command registry. The constructor wires the toolbar's page to the commands,
 * controllers and account, keeps its undo/redo counts and module in step with the slide history
 * and controllers, and creates the media and mind-map panels it pops up. Insert commands make
 * graphics items and hand them to addToPage, which places and stacks them and pushes one undoable
 * step. Text edits come back through editEnded, which turns a finished, changed edit into an edit
 * step; gallerySteps drives these same paths for screenshots.
 */
#include "demotoolbar.h"


#include "demobasicitems.h"

#include "definemenuwidget.h"
#include "demoaccount.h"
#include "democanvas.h"
#include "democommandregistry.h"
#include "democontrollers.h"
#include "demodocument.h"
#include "demoitemcommands.h"
#include "demopopups.h"
#include "demoquickitems.h"
#include "demoslide.h"
#include "demoslidecommands.h"
#include "demowindow.h"
#include "lmmindmapwidget.h"
#include "lmpreparefunctiontoolbar.h"
#include "lmwidgethelper.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

namespace {
// The words each media command asks for, and the files it offers.
struct MediaKind
{
    // Command id under which the insert command is registered.
    const char *id;
    // Type handed to insertMedia and compared with DemoMediaItem::typeOf; "picture" takes its own
    // path there.
    const char *type;
    // Title and filter are only marked for translation in the DemoToolbar context; insertMedia
    // translates them when the dialog is asked for.
    const char *title;
    const char *filter;
};

// insertMedia finds a kind by its type, keeping the last match.
const MediaKind mediaKinds[] = {
    {"ID_MEDIA_INSERT_IMG", "picture", QT_TRANSLATE_NOOP("DemoToolbar", "Insert a picture"),
     QT_TRANSLATE_NOOP("DemoToolbar", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)")},
    {"ID_MEDIA_INSERT_AUDIO", "audio", QT_TRANSLATE_NOOP("DemoToolbar", "Insert a sound"),
     QT_TRANSLATE_NOOP("DemoToolbar", "Sounds (*.mp3 *.wav *.ogg *.oga *.m4a *.flac *.aac *.opus)")},
    {"ID_MEDIA_INSERT_VIDEO", "video", QT_TRANSLATE_NOOP("DemoToolbar", "Insert a video"),
     QT_TRANSLATE_NOOP("DemoToolbar", "Videos (*.mp4 *.webm *.mkv *.avi *.mov *.ogv *.m4v *.wmv)")},
    {"ID_MEDIA_INSERT_DOC", "document", QT_TRANSLATE_NOOP("DemoToolbar", "Insert a document"),
     QT_TRANSLATE_NOOP("DemoToolbar", "Documents (*.pdf *.txt *.odt *.ods *.odp *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.rtf *.csv)")},
};

// Pictures are kept in the lesson: no larger than this on their long side.
constexpr int largestPicture = 1600;
} // namespace

// The text tool gets two callbacks: one adds a finished box to the page as an undoable step, the
// other, on the next event-loop turn, drops the tool if it is still the canvas's and turns roaming
// off.
DemoToolbar::DemoToolbar(DemoWindow *window, ILmConfigManager *settings)
    : QObject(window)
    , m_window(window)
    , m_toolbar(new LmprepareFunctionToolbar())
    , m_canvas(window->canvas())
    , m_area(new QToolBar(window))
    , m_textTool([this](DemoTextBoxItem *box) { addToPage(box, tr("Add a text box")); },
                 [this] {
                     // The canvas is still handing the tool its press: let go after it.
                     QTimer::singleShot(0, this, [this] {
                         // Another tool may have been chosen in the meantime; only the text tool
                         // itself is dropped.
                         if (m_window->canvas()->tool() == &m_textTool)
                             m_window->canvas()->setTool(nullptr);
                         m_window->canvas()->controllers()->setRoaming(false);
                     });
                 })
{
    registerDemoItemKinds();
    // Sizes below are given at scale 1 and multiplied by this factor: at 1.5 the toolbar is 60
    // pixels high and first sized 1920 wide.
    const double scale = LmWidgetHelper::scaleFactor(1.0);
    m_account = new DemoAccount(settings, this);

    // A fixed, borderless row holding only the function toolbar; the object-name selector keeps
    // these style rules off other toolbars.
    m_area->setObjectName(QStringLiteral("functionToolbarArea"));
    m_area->setMovable(false);
    m_area->setFloatable(false);
    m_area->setContextMenuPolicy(Qt::PreventContextMenu);
    m_area->layout()->setContentsMargins(0, 0, 0, 0);
    m_area->setStyleSheet(QStringLiteral("QToolBar#functionToolbarArea{border:0px;padding:0px;spacing:0px;}"));
    m_toolbar->setObjectName(QStringLiteral("functionToolbar"));
    // The managers through which the page's buttons reach commands, module controllers and the
    // account are all set before init.
    m_toolbar->setActionsManager(window->commands());
    m_toolbar->setControllerManager(window->canvas()->controllers());
    m_toolbar->setCloudManager(m_account);
    // Sized before init: the page takes the size it is given, and follows
    // the window's width afterwards.
    m_toolbar->resize(int(1280 * scale), int(40 * scale));
    m_toolbar->setFixedHeight(int(40 * scale));
    m_toolbar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_toolbar->setMinimumWidth(0);
    m_toolbar->init({});
    m_toolbar->setOpenSavingStatus({{QStringLiteral("open"), true}, {QStringLiteral("save"), true}});
    m_area->addWidget(m_toolbar);
    // A row of its own, under the title bar.
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, m_area);

    // Both panels are built and sized now, so openPanel can place them by their size, but stay
    // hidden until opened.
    m_mindmap = new LmMindmapWidget(window->commands(), window);
    m_mindmap->setObjectName(QStringLiteral("mindmapPanel"));
    m_mindmap->initUi();
    m_mindmap->adjustSize();
    m_media = new DefineMenuWidget(window->commands(), window);
    m_media->setObjectName(QStringLiteral("mediaPanel"));
    m_media->init({});
    m_media->adjustSize();

    QUndoStack *history = window->slideCommands()->history();
    // The page gets how many steps can be undone and how many redone: with 5 steps of which 3 are
    // done (index 3), it gets 3 and 2.
    auto followHistory = [this, history] { m_toolbar->slotUndoRedoChanged(history->index(), history->count() - history->index()); };
    connect(history, &QUndoStack::indexChanged, this, followHistory);
    // Run once now so the page matches a history that may already hold steps.
    followHistory();
    connect(window->canvas()->controllers(), &DemoControllerManager::moduleSwitched, m_toolbar,
            &LmprepareFunctionToolbar::slotSwitchModule);
    // No signal has told the page the current module yet, so it is given it directly.
    m_toolbar->slotSwitchModule(window->canvas()->controllers()->getCurrentModule());
    // Every editable text reports edit start and end here; the destructor clears the handler,
    // since it captures this.
    DemoEditableText::setEditHandler(
        [this](QGraphicsItem *owner, bool editing, const QJsonObject &before) { editEnded(owner, editing, before); });

    // The default chooser opens in the home folder; setFileChooser replaces it.
    m_chooseFile = [this](const QString &title, const QString &filter) {
        return QFileDialog::getOpenFileName(m_window, title, QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
                                            filter);
    };
    registerCommands();
    buildAccountMenu();
    // The filter watches the window for language changes so the account menu's texts follow.
    window->installEventFilter(this);
    // First fill of the account menu's texts; buildAccountMenu must have made its actions before
    // this.
    retranslate();
}

DemoToolbar::~DemoToolbar()
{
    // Cleared first so no text edit reaches a toolbar being destroyed.
    DemoEditableText::setEditHandler(nullptr);
    // The window may have taken the canvas down first.
    if (m_canvas && m_canvas->tool() == &m_textTool)
        m_canvas->setTool(nullptr);
}

LmprepareFunctionToolbar *DemoToolbar::toolbar() const { return m_toolbar; }
QToolBar *DemoToolbar::toolbarArea() const { return m_area; }
DemoAccount *DemoToolbar::account() const { return m_account; }
LmMindmapWidget *DemoToolbar::mindmapPanel() const { return m_mindmap; }
DefineMenuWidget *DemoToolbar::mediaPanel() const { return m_media; }
// Null until the activity panel is first shown, and again if it is destroyed.
QMessageBox *DemoToolbar::activityPanel() const { return m_activity.data(); }
QAction *DemoToolbar::signedInElsewhereAction() const { return m_elsewhere; }
void DemoToolbar::setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

void DemoToolbar::showStatus(const QString &text)
{
    // The message clears itself after 8 seconds.
    m_window->statusBar()->showMessage(text, 8000);
}

void DemoToolbar::addCommand(const char *id, const char *label, std::function<void(const QJsonObject &)> handler)
{
    // A host service that already answers the command keeps it.
    const QString key = QString::fromLatin1(id);
    // Registering the same id twice therefore keeps the first handler.
    if (!m_window->commands()->command(key))
        m_window->commands()->add(key, label, std::move(handler));
}

void DemoToolbar::registerCommands()
{
    // Labels are only marked for translation here, in the DemoCommand context.
    QUndoStack *history = m_window->slideCommands()->history();
    // Open and Save are the file service's.
    addCommand("ID_LM_EDIT_UNDO", QT_TRANSLATE_NOOP("DemoCommand", "Undo"), [history](const QJsonObject &) { history->undo(); });
    addCommand("ID_LM_EDIT_REDO1", QT_TRANSLATE_NOOP("DemoCommand", "Redo"), [history](const QJsonObject &) { history->redo(); });
    // Select drops any pending tool and leaves roaming, as the text tool does when its box is
    // done.
    addCommand("ID_ITEM_STROKE_SELECT", QT_TRANSLATE_NOOP("DemoCommand", "Select"), [this](const QJsonObject &) {
        m_window->canvas()->setTool(nullptr);
        m_window->canvas()->controllers()->setRoaming(false);
    });
    addCommand("ID_ITEM_TEXT_KEYBOARD", QT_TRANSLATE_NOOP("DemoCommand", "Text"), [this](const QJsonObject &) {
        // The module stays as it is until the box is placed: the page keeps
        // the text button pressed while its tool is pending.
        m_window->canvas()->setTool(&m_textTool);
        showStatus(tr("Click on the page where the text goes."));
    });
    // Shapes and Tools open the pickers' own commands.
    addCommand("ID_RESOURCE_COMPUTER", QT_TRANSLATE_NOOP("DemoCommand", "Insert media"),
               [this](const QJsonObject &record) { openPanel(QStringLiteral("media"), m_media, record); });
    addCommand("ID_ITEM_MINDMAP_WIDGET", QT_TRANSLATE_NOOP("DemoCommand", "Mind-map types"),
               [this](const QJsonObject &record) { openPanel(QStringLiteral("mindmap"), m_mindmap, record); });
    addCommand("ID_ITEM_MINDMAP", QT_TRANSLATE_NOOP("DemoCommand", "Insert a mind map"),
               [this](const QJsonObject &params) { insertMindmap(params); });
    addCommand("ID_ITEM_ACTIVITY", QT_TRANSLATE_NOOP("DemoCommand", "Class activity"),
               [this](const QJsonObject &) { showActivityPanel(); });
    // One insert command per media kind, each handler holding its own copy of the type.
    for (const MediaKind &kind : mediaKinds) {
        const QString type = QString::fromLatin1(kind.type);
        addCommand(kind.id, kind.title, [this, type](const QJsonObject &) { insertMedia(type); });
    }
    addCommand("ID_USER_LOGIN", QT_TRANSLATE_NOOP("DemoCommand", "Signed in"), [this](const QJsonObject &) {
        showStatus(tr("Signed in as %1.").arg(m_account->getUserInfo(QStringLiteral("realName"))));
    });
}

QJsonObject DemoToolbar::buttonRecord(const QString &id) const
{
    QQuickItem *root = m_toolbar->quickWidget()->rootObject();
    QQuickItem *button = DemoQuickItems::find(root, id);
    // Empty when the button is not found, or it or the whole toolbar is hidden.
    if (!button || !button->isVisible() || !m_toolbar->isVisible())
        return {};
    // As the page does for Tools: the place one button width to the left,
    // whose right edge ("btn_x") is the button's left.
    const QPointF at = button->mapToItem(root, QPointF(0, 0));
    const int width = int(button->width());
    return QJsonObject::fromVariantMap(m_toolbar->getParamLocation(int(at.x()) - width, int(at.y()), width, int(button->height())));
}

void DemoToolbar::openPanel(const QString &key, QWidget *panel, const QJsonObject &record)
{
    // When the popups service takes the request as closing the panel, nothing is opened.
    if (m_window->popups()->closesInstead(key, panel))
        return;
    m_window->popups()->open(key, panel, DemoPopups::underToolbarButton(record, panel));
}

void DemoToolbar::addToPage(QGraphicsItem *item, const QString &step)
{
    DemoSlide *page = m_window->canvas()->currentSlide();
    // addToPage owns `item` from the call on; with no page on view nothing else would take it, so
    // it is deleted.
    if (!page) {
        delete item;
        return;
    }
    const QRectF area = page->sceneRect();
    const QRectF box = item->mapRectToScene(item->boundingRect());
    // Only items still at the origin are centred; a set position is kept. The (pos − topLeft) term
    // covers a bounding box that does not start at the item's origin: a 200×100 box at origin on
    // an 800×600 page lands at (300, 250).
    if (item->pos().isNull())
        item->setPos(area.center() - QPointF(box.width() / 2, box.height() / 2) + (item->pos() - box.topLeft()));
    // Goes on top: one above the highest z among the page's items, or 0 on an empty page; the item
    // is not on the page yet, so it is not counted.
    item->setZValue(page->items().isEmpty() ? 0 : page->items(Qt::DescendingOrder).first()->zValue() + 1);
    // QUndoStack::push runs the command's redo, so the item goes onto the page here, and undo
    // takes it off.
    m_window->slideCommands()->history()->push(new DemoAddItemsCommand(page, {item}, step));
    // Only the new item stays selected; the gallery's place() moves whatever is selected.
    page->clearSelection();
    item->setSelected(true);
}

void DemoToolbar::insertMedia(const QString &type)
{
    const MediaKind *kind = nullptr;
    for (const MediaKind &k : mediaKinds) {
        if (type == QLatin1String(k.type))
            kind = &k;
    }
    // Title and filter are translated at the moment of asking.
    const QString path = m_chooseFile(tr(kind->title), tr(kind->filter));
    // An empty path means nothing was chosen; the page is left as it is.
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (type == QLatin1String("picture")) {
        QImage image(path);
        if (image.isNull()) {
            showStatus(tr("“%1” is not a picture this demo can read.").arg(name));
            return;
        }
        // Over 1600 on either side, the picture is scaled to fit 1600×1600 keeping its shape:
        // 3200×1800 becomes 1600×900.
        if (image.width() > largestPicture || image.height() > largestPicture)
            image = image.scaled(largestPicture, largestPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *picture = new DemoPictureItem(QPixmap::fromImage(image));
        // No larger than half the page.
        const QRectF page = m_window->document()->getPageRect();
        // At most half the page each way, never enlarged: a 1600×900 picture on a 1920×1080 page
        // gets min(1, 0.6, 0.6) = 0.6.
        const qreal fit = qMin(1.0, qMin(page.width() / 2 / image.width(), page.height() / 2 / image.height()));
        picture->setScale(fit);
        // Centres the scaled picture on the page; the position is no longer the origin, so
        // addToPage keeps it.
        picture->setPos(page.center() - QPointF(image.width() * fit / 2, image.height() * fit / 2));
        addToPage(picture, tr("Insert picture “%1”").arg(name));
        showStatus(tr("Inserted the picture “%1”.").arg(name));
        return;
    }
    // The chosen file is checked against the kind the command asked for, whatever the dialog's
    // filter offered.
    if (DemoMediaItem::typeOf(path) != type) {
        showStatus(tr("“%1” is not a file of that kind.").arg(name));
        return;
    }
    auto *media = new DemoMediaItem();
    // The item is built from a record carrying its own kind, the absolute path and the type.
    media->applyJson({{QStringLiteral("kind"), media->kind()}, {QStringLiteral("path"), QFileInfo(path).absoluteFilePath()},
                      {QStringLiteral("type"), type}});
    addToPage(media, tr("Insert “%1”").arg(name));
    showStatus(tr("Inserted “%1”: double-click it to open it.").arg(name));
}

void DemoToolbar::insertMindmap(const QJsonObject &params)
{
    // The diagram type sits at property.infoProperty in the command's parameters; an unknown type
    // inserts nothing.
    const QString type = params.value(QStringLiteral("property")).toObject().value(QStringLiteral("infoProperty")).toString();
    if (!DemoMindmapItem::isDiagramType(type))
        return;
    auto *diagram = new DemoMindmapItem();
    diagram->setDiagram(type, DemoMindmapItem::starterTexts(type));
    addToPage(diagram, tr("Insert a mind map"));
    showStatus(tr("Inserted a mind map: double-click a box to change its words."));
}

void DemoToolbar::showActivityPanel()
{
    // Made once and reused; if it has been destroyed, the QPointer is null and a new one is made.
    if (!m_activity) {
        m_activity = new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Close, m_window);
        m_activity->setObjectName(QStringLiteral("classActivityPanel"));
        // Non-modal, so the page stays usable while the panel is open.
        m_activity->setWindowModality(Qt::NonModal);
        m_activity->setTextFormat(Qt::PlainText);
    }
    m_activity->setWindowTitle(tr("Class activity"));
    // The page number is 1-based: row 0 is shown as page 1.
    m_activity->setText(
        tr("A class activity would start here on page %1: a quick quiz, a vote or a group race, with the class's answers shown as they come in. The demo has no class to ask.")
            .arg(m_window->canvas()->currentRow() + 1));
    m_activity->show();
    m_activity->raise();
}

void DemoToolbar::saveStarted()
{
    // The Save button's image states are named by these strings; the gallery also sets "normal".
    m_toolbar->setSaveBtnStateImage(QStringLiteral("saving"));
}

void DemoToolbar::saveFinished(bool ok)
{
    m_toolbar->setSaveBtnStateImage(ok ? QStringLiteral("success") : QStringLiteral("failed"));
}

void DemoToolbar::editEnded(QGraphicsItem *owner, bool editing, const QJsonObject &before)
{
    // The canvas may be gone when a text reports an edit during teardown.
    if (!m_canvas)
        return;
    // The controllers learn both the start and the end of an edit.
    m_canvas->controllers()->setEditing(editing);
    const DemoLessonItem *lessonItem = DemoLessonItem::of(owner);
    // Only an ended edit of a lesson item still in a scene can become a step.
    if (editing || !lessonItem || !owner->scene())
        return;
    const QJsonObject after = lessonItem->toJson();
    // Compared with the record `before` as the handler was given it; unchanged text adds no step.
    if (after != before)
        m_window->slideCommands()->history()->push(new DemoEditItemCommand(owner, before, after, tr("Edit text")));
}

void DemoToolbar::buildAccountMenu()
{
    // Title and action texts are left empty here; retranslate fills them.
    m_accountMenu = m_window->menuBar()->addMenu(QString());
    m_signIn = m_accountMenu->addAction(QString(), this, [this] { m_toolbar->slotGotoLogin(); });
    m_signOut = m_accountMenu->addAction(QString(), this, [this] { m_toolbar->sloLogout(); });
    m_accountMenu->addSeparator();
    m_elsewhere = m_accountMenu->addAction(QString(), m_account, &DemoAccount::signInElsewhere);
    m_elsewhere->setObjectName(QStringLiteral("signedInElsewhere"));
    // Sign in is enabled only when signed out, Sign out and Signed in elsewhere only when signed
    // in; run on each login state change and once now.
    auto follow = [this] {
        const bool in = m_account->isSignedIn();
        m_signIn->setEnabled(!in);
        m_signOut->setEnabled(in);
        m_elsewhere->setEnabled(in);
    };
    connect(m_account, &DemoAccount::sigLoginStateChanged, this, follow);
    follow();
}

void DemoToolbar::retranslate()
{
    m_accountMenu->setTitle(tr("&Account"));
    m_signIn->setText(tr("Sign in…"));
    m_signOut->setText(tr("Sign out"));
    m_elsewhere->setText(tr("Signed in elsewhere"));
}

bool DemoToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window's LanguageChange retranslates; the base filter returns false, so every event
    // still goes on.
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

namespace {
// A click on the item `name` of the toolbar's page, as the mouse gives it.
void clickOnPage(LmprepareFunctionToolbar *toolbar, const QString &name)
{
    QQuickWidget *page = toolbar->quickWidget();
    DemoQuickItems::click(page, DemoQuickItems::find(page->rootObject(), name));
}
} // namespace

GallerySteps DemoToolbar::gallerySteps(DemoWindow *window, const GalleryCamera &camera)
{
    // Looked up when each step runs.
    auto bar = [window] { return window->findChild<DemoToolbar *>(); };
    GallerySteps steps;
    auto add = [&steps](const QString &what, std::function<void()> step) { steps.append(qMakePair(what, std::move(step))); };

    add(QStringLiteral("the function toolbar, signed out"), [bar, camera] {
        bar()->account()->logout(QString(), QString());
        camera.shoot(bar()->toolbarArea(), QStringLiteral("toolbar-signed-out"));
    });
    add(QStringLiteral("the function toolbar, signed in"), [bar, camera] {
        bar()->account()->signIn(QStringLiteral("Zhang Wei"));
        camera.shoot(bar()->toolbarArea(), QStringLiteral("toolbar-signed-in"));
    });
    add(QStringLiteral("the account drop-down"), [bar, camera] {
        clickOnPage(bar()->toolbar(), QStringLiteral("accountArea"));
        // After 300 ms the drop-down window under the page's root should be showing; a failure is
        // reported, but the screen is still shot and any drop-down found is closed.
        QTimer::singleShot(300, bar(), [bar, camera] {
            QQuickItem *root = bar()->toolbar()->quickWidget()->rootObject();
            auto *drop = root ? root->findChild<QWindow *>(QStringLiteral("loginDrop")) : nullptr;
            if (!drop || !drop->isVisible())
                camera.fail(QStringLiteral("the account drop-down did not open"));
            camera.shootScreen(QStringLiteral("account-drop-down"));
            if (drop)
                drop->close();
        });
    });
    // One step per Save state, each shot 100 ms after the image is set.
    for (const char *saveState : {"saving", "success", "failed"}) {
        const QString state = QString::fromLatin1(saveState);
        const QString name = QStringLiteral("save-") + state;
        add(QStringLiteral("the Save button, ") + state, [bar, camera, state, name] {
            bar()->toolbar()->setSaveBtnStateImage(state);
            QTimer::singleShot(100, bar(), [bar, camera, name] { camera.shoot(bar()->toolbarArea(), name); });
        });
    }
    add(QStringLiteral("the media panel"), [bar, camera] {
        // The Save button goes back to normal so the panel shots do not show a save state.
        bar()->toolbar()->setSaveBtnStateImage(QStringLiteral("normal"));
        clickOnPage(bar()->toolbar(), QStringLiteral("ID_RESOURCE_COMPUTER"));
        QTimer::singleShot(300, bar(), [bar, camera] {
            if (!bar()->mediaPanel()->isVisible())
                camera.fail(QStringLiteral("the media panel did not open"));
            camera.shootScreen(QStringLiteral("media-panel"));
            bar()->mediaPanel()->hide();
        });
    });
    add(QStringLiteral("the mind-map panel"), [bar, camera] {
        clickOnPage(bar()->toolbar(), QStringLiteral("ID_ITEM_MINDMAP"));
        QTimer::singleShot(300, bar(), [bar, camera] {
            if (!bar()->mindmapPanel()->isVisible())
                camera.fail(QStringLiteral("the mind-map panel did not open"));
            camera.shootScreen(QStringLiteral("mindmap-panel"));
            bar()->mindmapPanel()->hide();
        });
    });
    add(QStringLiteral("a page with a picture and a mind map"), [bar, camera, window] {
        // Row 1 is the page the picture and diagram are put on.
        window->canvas()->showSlide(1);
        // A picture of the gallery's own making, chosen as from a file dialog.
        const QString picture = QDir::temp().filePath(QStringLiteral("quillspan-gallery-rain.png"));
        QImage image(480, 320, QImage::Format_RGB32);
        image.fill(QColor(0xcf, 0xe8, 0xf6));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x2b, 0x6c, 0xb0), 6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 40; ++i) {
            // Forty strokes spread by multiples of 97 and 53: stroke 1 starts at (107, 63), stroke
            // 5 at (35, 275).
            const int x = (i * 97) % 460 + 10;
            const int y = (i * 53) % 280 + 10;
            painter.drawLine(x, y, x - 8, y + 24);
        }
        painter.end();
        image.save(picture);
        // The chooser answers with that file, so no dialog opens.
        bar()->setFileChooser([picture](const QString &, const QString &) { return picture; });
        // Each new item is the one selected: the picture goes left, the diagram right.
        auto place = [window](qreal byWidth) {
            if (DemoSlide *page = window->canvas()->currentSlide()) {
                for (QGraphicsItem *item : page->selectedItems())
                    item->moveBy(page->sceneRect().width() * byWidth, page->sceneRect().height() / 8);
            }
        };
        // Clicks the panel button whose ID property is the picture command.
        for (QToolButton *button : bar()->mediaPanel()->panelButtons()) {
            if (button->property("ID").toString() == QLatin1String("ID_MEDIA_INSERT_IMG"))
                button->click();
        }
        // Moves the picture left by 22% of the page width and down an eighth of its height.
        place(-0.22);
        for (QToolButton *button : bar()->mindmapPanel()->panelButtons()) {
            if (button->property("ID").toString() == QLatin1String("ID_MINDMAP_LOGIC"))
                button->click();
        }
        place(0.24);
        // Removed once the picture item holds its image in memory.
        QFile::remove(picture);
        // The window is shot 300 ms later, once both items have been drawn.
        QTimer::singleShot(300, bar(), [window, camera] { camera.shoot(window, QStringLiteral("page-picture-and-mindmap")); });
    });
    return steps;
}
