#pragma once

#include <QJsonObject>
#include <QWidget>

class DemoPackageDownload;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The demo's updater program: it shows what a check found, downloads the
// package and stages it once its checksum is right. Installing the staged
// package is left to the next start of the application.
class DemoUpdaterWindow : public QWidget
{
    Q_OBJECT
public:
    DemoUpdaterWindow(const QJsonObject &checkResult, const QString &stagingDirectory, QWidget *parent = nullptr);

    // Reads a check result handed over in a file, and removes the file.
    static QJsonObject readCheckResult(const QString &path, QString *error);
    static QString defaultStagingDirectory();

    QPushButton *downloadButton() const;
    QString statusText() const;
    DemoPackageDownload *download() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void startDownload();

    QJsonObject m_result;
    DemoPackageDownload *m_download;
    QLabel *m_heading;
    QLabel *m_package;
    QPlainTextEdit *m_log;
    QProgressBar *m_progress;
    QLabel *m_status;
    QPushButton *m_downloadButton;
    QPushButton *m_closeButton;
    QString m_statusText;
};
