#include "demowindow.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "demodocument.h"
#include "demoslide.h"
#include "lmthumbnaillist.h"
#include "samplepresentation.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include <numeric>

DemoWindow::DemoWindow(DemoDocument *document, DemoConfigStore *config, QWidget *parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_config(config)
    , m_commands(new DemoCommandRegistry(this))
    , m_navigator(new LmThumbnailList())
    , m_canvas(new DemoCanvas(document))
    , m_status(new QLabel())
{
    setWindowTitle(tr("%1 — Quillspan lesson preparation").arg(document->title()));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_navigator);
    layout->addWidget(m_canvas, 1);
    setCentralWidget(central);
    statusBar()->addWidget(m_status, 1);

    // The list is as wide as its rows: the host keeps it from scrolling sideways.
    m_navigator->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_navigator->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_navigator->setFrameShape(QFrame::NoFrame);
    m_navigator->init();
    m_navigator->setPresentation(m_document);

    connect(m_document, &DemoDocument::presentationChanged, m_navigator, &LmThumbnailList::slotPresentationChanged);
    connect(m_navigator, &LmThumbnailList::currentChanged, m_canvas, &DemoCanvas::showSlide);
    auto describeSelection = [this] {
        const int n = m_navigator->getSelections().size();
        showStatus(n > 1 ? tr("%1 pages selected").arg(n)
                         : tr("Page %1 of %2").arg(m_navigator->currentRow() + 1).arg(m_document->getSlideCount()));
    };
    connect(m_navigator, &LmThumbnailList::SelectChanged, this, describeSelection);
    connect(m_navigator, &LmThumbnailList::currentChanged, this, describeSelection);
    connect(m_commands, &DemoCommandRegistry::commandExecuted, this,
            [this](const QString &id) { showStatus(tr("Ran %1").arg(m_commands->command(id)->getQAction()->text())); });

    registerCommands();
    buildMenus();
    loadDocument();
}

DemoWindow::~DemoWindow() = default;

LmThumbnailList *DemoWindow::navigator() const { return m_navigator; }
DemoCanvas *DemoWindow::canvas() const { return m_canvas; }
DemoDocument *DemoWindow::document() const { return m_document; }
DemoCommandRegistry *DemoWindow::commands() const { return m_commands; }

void DemoWindow::loadDocument()
{
    QVector<int> rows(m_document->getSlideCount());
    std::iota(rows.begin(), rows.end(), 0);
    m_navigator->slotPresentationChanged(1, rows);
    m_navigator->slotPresentationChanged(3, rows);
    m_navigator->setCurrentRow(0);
}

void DemoWindow::registerCommands()
{
    m_commands->add(QStringLiteral("ID_SLIDE_NEW"), tr("New page"), [this](const QJsonObject &) {
        const int at = m_navigator->currentRow() + 1;
        SamplePresentation::drawPage(m_document->insertSlide(at), at + 1);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_DELETE"), tr("Delete pages"),
                    [this](const QJsonObject &) { m_document->removeSlides(m_navigator->getSelections()); });
    m_commands->add(QStringLiteral("ID_SLIDE_UP"), tr("Move up"), [this](const QJsonObject &) {
        const QVector<int> rows = m_navigator->getSelections();
        if (!rows.isEmpty() && rows.first() > 0)
            m_document->moveSlides(rows, rows.first() - 1);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_DOWN"), tr("Move down"), [this](const QJsonObject &) {
        const QVector<int> rows = m_navigator->getSelections();
        if (!rows.isEmpty() && rows.last() < m_document->getSlideCount() - 1)
            m_document->moveSlides(rows, rows.last() + 2);
    });
    m_commands->add(QStringLiteral("ID_SLIDE_EFFECT_TOGGLE"), tr("Toggle fade transition"),
                    [this](const QJsonObject &) {
                        for (int row : m_navigator->getSelections()) {
                            const bool none = m_document->slide(row)->getTransitionEffect() == "EFFECT_NO";
                            m_document->setTransitionEffect(row, none ? "ID_SLIDE_EFFECT_FADE" : "EFFECT_NO");
                        }
                    });
}

void DemoWindow::buildMenus()
{
    QMenu *pages = menuBar()->addMenu(tr("&Pages"));
    const struct
    {
        const char *id;
        QKeySequence keys;
    } entries[] = {
        {"ID_SLIDE_NEW", QKeySequence(Qt::CTRL + Qt::Key_M)},
        {"ID_SLIDE_DELETE", QKeySequence::Delete},
        {"ID_SLIDE_UP", QKeySequence(Qt::CTRL + Qt::Key_Up)},
        {"ID_SLIDE_DOWN", QKeySequence(Qt::CTRL + Qt::Key_Down)},
        {"ID_SLIDE_EFFECT_TOGGLE", QKeySequence(Qt::CTRL + Qt::Key_T)},
    };
    for (const auto &entry : entries) {
        QAction *action = m_commands->command(QString::fromLatin1(entry.id))->getQAction();
        action->setShortcut(entry.keys);
        pages->addAction(action);
        addAction(action);
    }
}

void DemoWindow::showStatus(const QString &text)
{
    m_status->setText(text);
}
