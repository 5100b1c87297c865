/*
 * Shows one check result and lets the user download and stage its package. The constructor builds
 * the labels, the change log, a progress bar and two buttons, and connects the download's
 * progress, staged and refused signals. `retranslateUi` fills every text from the result and runs
 * again whenever the language changes. `startDownload` disables the button and hands the result to
 * the DemoPackageDownload; only a refusal enables it again. `readCheckResult` loads a result from
 * a hand-over file and deletes that file once it has been opened.
 */
#include "demoupdaterwindow.h"

#include "demopackagedownload.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

DemoUpdaterWindow::DemoUpdaterWindow(const QJsonObject &checkResult, const QString &stagingDirectory, QWidget *parent)
    : QWidget(parent)
    , m_result(checkResult)
    , m_download(new DemoPackageDownload(stagingDirectory, this))
    , m_heading(new QLabel(this))
    , m_package(new QLabel(this))
    , m_log(new QPlainTextEdit(this))
    , m_progress(new QProgressBar(this))
    , m_status(new QLabel(this))
    , m_downloadButton(new QPushButton(this))
    , m_closeButton(new QPushButton(this))
{
    // Words from the feed are shown as written.
    for (QLabel *label : {m_heading, m_package, m_status}) {
        // Plain text, so markup in strings from the feed is never rendered.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    QFont headingFont = m_heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_log->setReadOnly(true);
    m_log->setPlainText(m_result.value(QStringLiteral("Log")).toString());
    m_progress->setVisible(false);
    m_status->setObjectName(QStringLiteral("updaterStatus"));
    m_downloadButton->setObjectName(QStringLiteral("downloadButton"));
    // As the default button, Enter triggers the download.
    m_downloadButton->setDefault(true);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_downloadButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_package);
    layout->addWidget(m_log, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(480, 320);

    connect(m_downloadButton, &QPushButton::clicked, this, &DemoUpdaterWindow::startDownload);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_download, &DemoPackageDownload::progress, this, [this](qint64 received, qint64 total) {
        // Scaled to 0..1000 so that large sizes fit an int: 256 MiB received of 512 MiB gives 500.
        // An unknown total (0 or -1) sets the range to 0..0, which shows a busy bar.
        m_progress->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            m_progress->setValue(int(received * 1000 / total));
    });
    connect(m_download, &DemoPackageDownload::staged, this, [this](const QString &path) {
        m_progress->setVisible(false);
        // `m_statusText` is kept next to the label for statusText(); the download button stays
        // disabled once the package is staged.
        m_statusText = tr("Checksum verified. The package is staged as %1 and will be installed when Quillspan starts next.").arg(path);
        m_status->setText(m_statusText);
    });
    connect(m_download, &DemoPackageDownload::refused, this, [this](const QString &message) {
        m_progress->setVisible(false);
        m_statusText = message;
        m_status->setText(m_statusText);
        // Only a refusal allows another try.
        m_downloadButton->setEnabled(true);
    });
    retranslateUi();
}

QPushButton *DemoUpdaterWindow::downloadButton() const { return m_downloadButton; }
QString DemoUpdaterWindow::statusText() const { return m_statusText; }
DemoPackageDownload *DemoUpdaterWindow::download() const { return m_download; }

QString DemoUpdaterWindow::defaultStagingDirectory()
{
    // For example "<app local data>/staged-updates".
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/staged-updates");
}

QJsonObject DemoUpdaterWindow::readCheckResult(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("Cannot read the update details: %1").arg(file.errorString());
        return {};
    }
    // The hand-over is small; anything larger is not ours.
    const QByteArray text = file.read(1024 * 1024 + 1);
    file.close();
    // Once the file has been opened it is removed whatever the outcome, so each hand-over is read
    // only once.
    file.remove();
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // Every failure returns an empty object, and callers tell it apart by `error`.
    if (text.size() > 1024 * 1024 || parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = tr("The update details are not readable.");
        return {};
    }
    return document.object();
}

void DemoUpdaterWindow::startDownload()
{
    m_downloadButton->setEnabled(false);
    // A busy bar until the first progress report with a known total.
    m_progress->setRange(0, 0);
    m_progress->setVisible(true);
    m_statusText = tr("Downloading…");
    m_status->setText(m_statusText);
    m_download->start(m_result);
}

void DemoUpdaterWindow::retranslateUi()
{
    setWindowTitle(tr("Quillspan updater"));
    const bool newer = m_result.value(QStringLiteral("bUpdate")).toBool();
    const QString version = m_result.value(QStringLiteral("Version")).toString();
    const QString installed = m_result.value(QStringLiteral("installedVersion")).toString();
    // When nothing newer is offered, the heading shows the installed version, or the offered
    // version if the installed one is empty.
    m_heading->setText(newer ? tr("Quillspan %1 is available (installed: %2).").arg(version, installed)
                             : tr("Quillspan %1 is up to date.").arg(installed.isEmpty() ? version : installed));
    const QUrl package(m_result.value(QStringLiteral("packageUrl")).toString());
    // The size is a JSON number; a missing one gives 0, which is shown as a zero size.
    const qint64 size = qint64(m_result.value(QStringLiteral("size")).toDouble());
    m_package->setText(package.isEmpty() ? tr("The update names no package.")
                                         : tr("Package: %1 (%2), SHA-256 %3")
                                               .arg(package.fileName(), QLocale().formattedDataSize(size),
                                                    m_result.value(QStringLiteral("sha256")).toString()));
    m_downloadButton->setText(tr("Download and stage"));
    // Download is offered only for a newer version that names a package address.
    m_downloadButton->setVisible(newer && !package.isEmpty());
    m_closeButton->setText(tr("Close"));
}

void DemoUpdaterWindow::changeEvent(QEvent *event)
{
    // The base class runs first; a LanguageChange event arrives when a translator is installed or
    // removed.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
