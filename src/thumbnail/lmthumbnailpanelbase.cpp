#include "lmthumbnailpanelbase.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmpresentation.h"
#include "lmthumbnaillistbase.h"
#include "lmwidgethelper.h"
#include "thumbnailitem.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QJsonArray>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

namespace {

const char *const selectionCommands[] = {"ID_SLIDE_DELETE", "ID_SLIDE_COPY", "ID_SLIDE_CUT", "ID_SLIDE_UP",
                                         "ID_SLIDE_DOWN",   "ID_SLIDE_TOP",  "ID_SLIDE_BOTTOM"};

const char menuStyleTemplate[] =
    "QMenu{     padding:0x 0px 0px 0px;     background:#fcfdfe;     font-size:%1px;     color: #333333;     "
    "border: 1px solid #cccccc;}QMenu::item{     padding: %2px %3px %2px %3px;}QMenu::item:disabled{color: "
    "#999999;}QMenu::item:selected {     border: 0px solid #335EA8;     background: #d5f1e5;}";

const char addButtonStyle[] =
    "QToolButton{margin-left:%4px;margin-right:%4px;background-repeat:no;background-image:url(%3);"
    "background-position:left;border-style:none;font-size: %1px;color: #666666; background-clip: padding;}"
    "QToolButton:hover{background-repeat:no;background-image:url(%2);background-position:left;border:0px solid "
    "#797979; border-radius:2px;color:#00b266}QToolButton:pressed{background-repeat:no;background-image:url(%2);"
    "background-position:left ;border:0px solid #d6d6d6;border-radius:2px;color:#00b266}";

constexpr int postedEventBatch = 32;

// The add-page key, in the context of each concrete panel: the label is
// translated in the context of the panel at hand (retranslateAddButton).
[[maybe_unused]] const char *const addPageLabels[] = {QT_TRANSLATE_NOOP("LmThumbnailPanel", "ID_SLIDE_FILE_NEW"),
                                                      QT_TRANSLATE_NOOP("WidgetThumbnail", "ID_SLIDE_FILE_NEW")};

} // namespace

LmThumbnailPanelBase::LmThumbnailPanelBase(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QListWidget::item{background:#00000100;outline:0px;}QListWidget::item:selected{"
                                 "background:#00000100;outline:0px;}QListWidget::item:hover{background:#00000100;"
                                 "outline:0px;}"));
}

LmThumbnailPanelBase::~LmThumbnailPanelBase() = default;

void LmThumbnailPanelBase::initPanel(LmThumbnailListBase *list)
{
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    const double s = m_scaleFactor;
    setFixedWidth(LmWidgetHelper::scaled(s, 164));

    m_list = list;
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->viewport()->setBackgroundRole(QPalette::Light);
    m_list->viewport()->setAttribute(Qt::WA_Hover, false);
    m_list->init();

    auto *topBar = new QWidget(this);
    topBar->setStyleSheet(QStringLiteral("QWidget{background-color:#f5f7fd;border:no;}"));

    m_addButton = new QToolButton(this);
    m_addIconPath = LmWidgetHelper::iconPath(QStringLiteral("imageDir:/64_64/"), QStringLiteral("ID_ADD_PAGE"));
    m_addIconHoverPath =
        LmWidgetHelper::iconPath(QStringLiteral("imageDir:/64_64/"), QStringLiteral("ID_ADD_PAGE"), QStringLiteral("_HOVER"));
    m_addButton->setFixedSize(LmWidgetHelper::scaled(s, 164), LmWidgetHelper::scaled(s, 36));
    m_addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_addButton->setIconSize(QSize(LmWidgetHelper::scaled(s, 16), LmWidgetHelper::scaled(s, 16)));
    m_addButton->installEventFilter(this);
    setAddIcon(false);

    const QVariant fontSize = qApp->property("fontSize");
    if (fontSize.isValid())
        m_fontSize = static_cast<int>(fontSize.toDouble());
    m_addButton->setCursor(Qt::PointingHandCursor);

    auto *topLayout = new QVBoxLayout(topBar);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(m_addButton);
    connect(m_addButton, SIGNAL(clicked()), this, SLOT(slt_BtnClicked_AddListItem()));

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("QFrame {background-color:#b7bbc3}"));
    line->setFixedHeight(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(line);
    layout->addWidget(m_list);

    retranslateAddButton();
    QMetaObject::connectSlotsByName(this);
}

LmThumbnailListBase *LmThumbnailPanelBase::thumbnailList() const
{
    return m_list;
}

QToolButton *LmThumbnailPanelBase::addButton() const
{
    return m_addButton;
}

void LmThumbnailPanelBase::setActionsManager(ILmActionsManager *actionsManager)
{
    m_actionsManager = actionsManager;
}

QAction *LmThumbnailPanelBase::commandAction(const char *commandId) const
{
    // A command the host does not offer is skipped, like everywhere else.
    if (!m_actionsManager)
        return nullptr;
    ILmAction *action = m_actionsManager->getAction(QString::fromLatin1(commandId));
    return action ? action->getQAction() : nullptr;
}

void LmThumbnailPanelBase::setCurrentOnPaste(int row)
{
    // Both say where what they add goes: after this row.
    for (const char *id : {"ID_SLIDE_PASTE", "ID_LM_SLIDER_NEW_PAGE"}) {
        if (QAction *action = commandAction(id))
            action->setProperty("cur", row);
    }
}

float LmThumbnailPanelBase::addScaleFor(const QString &proportion, bool knowsSixteenTen)
{
    if (proportion == QLatin1String("4:3"))
        return 1.3333334f;
    if (knowsSixteenTen && proportion == QLatin1String("16:10"))
        return 1.12f;
    return 1.0f;
}

bool LmThumbnailPanelBase::fillRows(float addScale)
{
    // The batches below deliver posted events; should one of them fill the
    // rows anew, that fill is complete and this one stops; should one of
    // them close the panel, nothing is left to fill.
    const QPointer<LmThumbnailPanelBase> alive(this);
    const int fill = ++m_fillGeneration;
    m_currentRowCache = -1;
    m_addScale = addScale;
    m_list->clear();
    m_list->setAddScale(addScale);
    ILmPresentation *presentation = m_list->getPresentation();
    const int n = presentation ? presentation->getSlideCount() : 0;
    if (n < 1)
        return true;
    // Rows of a fresh load are a little shorter than their widgets (64 rather
    // than 68 design pixels of picture); the next proportion change evens
    // them out.
    const QSize hint(LmWidgetHelper::scaled(m_scaleFactor, 164),
                     static_cast<int>(m_scaleFactor * 64 * static_cast<double>(addScale) + 20));
    m_list->beginBulkInsert();
    for (int i = 0; i < n; ++i) {
        auto *row = new QListWidgetItem();
        row->setSizeHint(hint);
        m_list->insertItem(m_list->count(), row);
        if (m_list->count() == 1)
            m_list->setCurrentRow(0);
        // Every new widget posts a polish request and every new layout a
        // layout request, and Qt compares each post to a receiver that
        // already has one with every entry of the queue. Delivered events
        // only leave that queue when all of it is delivered: delivering
        // everything in small batches keeps it short, where sending only
        // some kinds would let it grow with every row.
        if (i % postedEventBatch == postedEventBatch - 1) {
            QCoreApplication::sendPostedEvents();
            if (!alive)
                return false;
            if (fill != m_fillGeneration)
                break;
        }
    }
    m_list->endBulkInsert();
    return true;
}

QVector<int> LmThumbnailPanelBase::getCurrent()
{
    return m_list->getCurrent();
}

QVector<int> LmThumbnailPanelBase::getSelections()
{
    return m_list->getSelections();
}

void LmThumbnailPanelBase::selectAll()
{
    m_list->selectAll();
}

void LmThumbnailPanelBase::slotPresentationChanged(int nType, QVector<int> indexs)
{
    // After a removal the row that is current is news to the host even when
    // its number is the one it had: another page stands there now.
    if (nType == 2)
        m_currentRowCache = forgottenRow;
    m_list->slotPresentationChanged(nType, indexs);
}

void LmThumbnailPanelBase::slt_BtnClicked_AddListItem()
{
    if (!m_actionsManager)
        return;
    if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_LM_SLIDER_NEW_PAGE")))
        action->execute();
}

void LmThumbnailPanelBase::on_myTListWidget_SelectChanged()
{
    QJsonArray rows;
    for (int row : getSelections())
        rows.append(row);
    for (const char *id : selectionCommands) {
        if (QAction *action = commandAction(id))
            action->setProperty("sel", rows);
    }
    Q_EMIT SelectChanged();
}

void LmThumbnailPanelBase::setActiveByIndex(int index)
{
    m_currentRowCache = index;
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    const Qt::MouseButtons buttons = QApplication::mouseButtons();
    if ((modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier) && buttons == Qt::LeftButton)
        command = QItemSelectionModel::Toggle;
    if (modifiers == Qt::ControlModifier && buttons == Qt::NoButton)
        command = QItemSelectionModel::ClearAndSelect;
    setCurrentOnPaste(index);
    m_list->setCurrentRow(index, command);
}

void LmThumbnailPanelBase::on_myTListWidget_customContextMenuRequested(QPoint pos)
{
    QListWidgetItem *clicked = m_list->itemAt(pos);
    const int position = menuPosition(clicked);
    const int count = m_list->count();

    // The menu acts on the whole multi-selection: opening it must not
    // collapse the selection to the current row. The host's own choice is
    // back once the menu has closed.
    const bool handledLoseFocus = m_list->getNeedHandlerLoseFoucs();
    m_list->setNeedHandlerLoseFoucs(false);

    QMenu menu;
    QString &style = menuStyleCache();
    if (style.isEmpty()) {
        style = QString::fromLatin1(menuStyleTemplate)
                    .arg(m_scaleFactor * 12)
                    .arg(m_scaleFactor * 6)
                    .arg(m_scaleFactor * 10);
    }
    menu.setStyleSheet(style);
    menu.installEventFilter(this);
    QFont font(QApplication::font().family());
    font.setPixelSize(qMax(1, static_cast<int>(m_fontSize * m_scaleFactor)));
    menu.setFont(font);

    // The host's menus and shortcuts share these actions: what the menu
    // enables for the row it was opened on must not outlast it.
    QVector<QPair<QPointer<QAction>, bool>> enabledBefore;
    auto add = [this, &menu](const char *id) {
        if (QAction *action = commandAction(id))
            menu.addAction(action);
    };
    auto enable = [this, &enabledBefore](const char *id, bool enabled) {
        if (QAction *action = commandAction(id)) {
            enabledBefore.append({action, action->isEnabled()});
            action->setEnabled(enabled);
        }
    };

    if (!clicked) {
        add("ID_LM_SLIDER_NEW_PAGE");
        add("ID_SLIDE_PASTE");
        // Below the last row, what is added goes at the end.
        setCurrentOnPaste(count - 1);
    } else {
        enable("ID_SLIDE_UP", position != 1);
        enable("ID_SLIDE_TOP", position != 1);
        enable("ID_SLIDE_DOWN", position != count);
        enable("ID_SLIDE_BOTTOM", position != count);
        add("ID_LM_SLIDER_NEW_PAGE");
        add("ID_SLIDE_COPY");
        add("ID_SLIDE_CUT");
        add("ID_SLIDE_PASTE");
        add("ID_SLIDE_DELETE");
        menu.addSeparator();
        add("ID_SLIDE_UP");
        add("ID_SLIDE_DOWN");
        add("ID_SLIDE_TOP");
        add("ID_SLIDE_BOTTOM");
    }
    enable("ID_SLIDE_PASTE", clipboardHoldsSlides());

    const QPointer<LmThumbnailPanelBase> alive(this);
    // Where it was asked for: under the pointer for a click, over the
    // current row for the keyboard.
    menu.exec(m_list->viewport()->mapToGlobal(pos));
    // A command run from the menu may have closed the panel.
    if (!alive)
        return;
    for (const auto &state : qAsConst(enabledBefore)) {
        if (state.first)
            state.first->setEnabled(state.second);
    }
    if (!clicked)
        setCurrentOnPaste(m_list->currentRow());
    m_list->setNeedHandlerLoseFoucs(handledLoseFocus);
}

void LmThumbnailPanelBase::setAddIcon(bool hover)
{
    if (!m_addButton)
        return;
    const QPixmap pixmap(hover ? m_addIconHoverPath : m_addIconPath);
    if (!pixmap.isNull()) {
        m_addButton->setIcon(
            pixmap.scaled(m_addButton->iconSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    }
}

void LmThumbnailPanelBase::retranslateAddButton()
{
    // Translated in the concrete panel's own context.
    const QString text = QCoreApplication::translate(metaObject()->className(), "ID_SLIDE_FILE_NEW");
    // The button grows with the interface; its words do too. The icon and
    // the words stand between margins of 36 design pixels, narrower ones
    // when longer words need the room.
    auto setMargin = [this](double margin) {
        m_addButton->setStyleSheet(QString::fromLatin1(addButtonStyle)
                                       .arg(LmWidgetHelper::scaled(m_scaleFactor, m_fontSize))
                                       .arg(QStringLiteral("imageDir:/other/ID_PROANDT_ADD_HOVER.png"),
                                            QStringLiteral("imageDir:/other/ID_PROANDT_ADD.png"))
                                       .arg(margin));
    };
    const double margin = m_scaleFactor * 36;
    setMargin(margin);
    m_addButton->setText(text);
    m_addButton->ensurePolished();
    const int over = m_addButton->sizeHint().width() - m_addButton->width();
    if (over > 0 && !LmWidgetHelper::isUntranslatedKey(text))
        setMargin(qMax(0.0, margin - (over + 1) / 2));
    m_addButton->setText(m_addButton->fontMetrics().elidedText(text, Qt::ElideRight, m_addButton->width() - 2));
    // What the elision cut off, a screen reader still says.
    m_addButton->setAccessibleName(text);
}

void LmThumbnailPanelBase::retranslateUi()
{
    retranslateAddButton();
}

bool LmThumbnailPanelBase::eventFilter(QObject *watched, QEvent *event)
{
    // In the context menu Space chooses the entry reached, as Enter does;
    // most styles leave Space to do nothing there.
    if (event->type() == QEvent::KeyPress && qobject_cast<QMenu *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &enter);
            return true;
        }
    }
    if (watched == m_addButton) {
        if (event->type() == QEvent::Enter)
            setAddIcon(true);
        else if (event->type() == QEvent::Leave)
            setAddIcon(false);
    }
    return QWidget::eventFilter(watched, event);
}

void LmThumbnailPanelBase::paintEvent(QPaintEvent *event)
{
    LmWidgetHelper::paintStyledBackground(this);
    QWidget::paintEvent(event);
}

void LmThumbnailPanelBase::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_addButton)
        retranslateUi();
}
