/*
 * Writes each page the lesson had when run began as a numbered PNG file, with progress on the
 * bottom bar. Progress updates deliver events, so pages are held through QPointer and checked
 * against the document before each one is written. A second run is refused while one is going. A
 * Cancel button and an Escape shortcut set a flag that the loop tests before each page. The
 * outcome comes back as a Result and as a status summary.
 */
#include "demoexport.h"

#include "demodocument.h"
#include "demoslide.h"
#include "demowords.h"
#include "lmbottomstatusbar.h"
#include "samplepresentation.h"

#include <QDir>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

#include <memory>

DemoExport::DemoExport(DemoDocument *document, LmBottomStatusBar *bar, QStatusBar *statusBar, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_bar(bar)
    , m_statusBar(statusBar)
{
}

bool DemoExport::isRunning() const
{
    return m_running;
}

QPushButton *DemoExport::cancelButton() const
{
    return m_cancelButton.data();
}

void DemoExport::retranslate()
{
    if (m_cancelButton)
        m_cancelButton->setText(tr("Cancel export"));
}

void DemoExport::cancel()
{
    // Ignored when no export runs, so a late click cannot cancel the next export.
    m_cancelled = m_running;
}

DemoExport::Result DemoExport::run(const QString &directory)
{
    Result result;
    // Progress updates deliver events, so a command may start run again mid-export; that call
    // returns at once, refused.
    if (m_running) {
        result.refused = true;
        Q_EMIT status(tr("An export is already running."));
        return result;
    }
    m_running = true;
    m_cancelled = false;
    QDir().mkpath(directory);

    // The lesson as it stands now; a page deleted later is skipped, not
    // looked up by a row that has come to mean another page.
    const QVector<DemoSlide *> current = m_document->slides();
    QVector<QPointer<DemoSlide>> pages;
    pages.reserve(current.size());
    for (DemoSlide *slide : current)
        pages.append(slide);
    result.pages = pages.size();

    std::unique_ptr<QShortcut> escape;
    if (m_statusBar) {
        m_cancelButton = new QPushButton(m_statusBar);
        m_cancelButton->setObjectName(QStringLiteral("cancelExport"));
        retranslate();
        connect(m_cancelButton.data(), &QPushButton::clicked, this, &DemoExport::cancel);
        m_statusBar->addPermanentWidget(m_cancelButton);
        escape = std::make_unique<QShortcut>(QKeySequence(Qt::Key_Escape), m_statusBar->window());
        connect(escape.get(), &QShortcut::activated, this, &DemoExport::cancel);
    }
    if (m_bar)
        m_bar->showProgressBar(QStringLiteral("imageexport"));
    Q_EMIT status(tr("Exporting %1… (Escape cancels)").arg(DemoWords::pages(result.pages)));

    for (int i = 0; i < pages.size() && !m_cancelled; ++i) {
        DemoSlide *slide = pages.at(i).data();
        // A deleted page is null; a page taken out of the lesson but still alive has no row.
        if (!slide || m_document->rowOf(slide) < 0) {
            ++result.gone;
            continue;
        }
        SamplePresentation::ensureBuilt(slide);
        // Numbered by position at the start, in three digits: the fifth page becomes page-005.png.
        // Skipped pages leave gaps in the numbering.
        const QString file = QDir(directory).filePath(QStringLiteral("page-%1.png").arg(i + 1, 3, 10, QLatin1Char('0')));
        // A file left by an earlier export must not count as written now.
        result.written += slide->saveImage(file, m_document->getPageRect(), "PNG") ? 1 : 0;
        // Delivers events: anything may have changed when this returns.
        if (m_bar)
            m_bar->progressChange((i + 1) * 100 / pages.size());
    }
    result.cancelled = m_cancelled;

    if (m_bar)
        m_bar->progressEnd();
    // Deleting through the QPointer also clears it, so cancelButton() returns null again. The
    // Escape shortcut is destroyed with its unique_ptr on return.
    delete m_cancelButton;
    m_running = false;
    m_cancelled = false;
    Q_EMIT status(summary(result, directory));
    return result;
}

QString DemoExport::summary(const Result &result, const QString &directory) const
{
    if (result.cancelled)
        return tr("Export cancelled: %1 of %2 pages written to %3.").arg(result.written).arg(result.pages).arg(directory);
    // The first case means every page still present was written. Otherwise the count is out of the
    // pages present: 10 pages, 2 gone and 7 written reads as 7 of 8.
    QString text = result.written + result.gone == result.pages
                       ? tr("%1 exported to %2.").arg(DemoWords::pages(result.written), directory)
                       : tr("Only %1 of %2 pages could be written to %3.")
                             .arg(result.written)
                             .arg(result.pages - result.gone)
                             .arg(directory);
    if (result.gone > 0)
        text += QLatin1Char(' ') + tr("%1 left the lesson during the export and were skipped.").arg(DemoWords::pages(result.gone));
    return text;
}
