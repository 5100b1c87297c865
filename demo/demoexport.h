#pragma once

#include <QObject>
#include <QPointer>

class DemoDocument;
class LmBottomStatusBar;
class QPushButton;
class QShortcut;
class QStatusBar;

// Exports the pages of the lesson as PNG files, with the bottom bar's
// progress. The progress calls deliver events, so the teacher keeps working
// while it runs: pages may be deleted, moved or added under the export.
// It writes the pages the lesson had when it started, skips those that have
// left it since, and stops when the teacher cancels (the Cancel button in
// the window's status bar, or Escape).
class DemoExport : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        int pages = 0;     // pages the lesson had when the export started
        int written = 0;   // files written
        int gone = 0;      // pages that left the lesson before their turn
        bool cancelled = false;
        bool refused = false; // another export was still running
    };

    DemoExport(DemoDocument *document, LmBottomStatusBar *bar, QStatusBar *statusBar, QObject *parent = nullptr);

    Result run(const QString &directory);
    bool isRunning() const;
    // The Cancel button while an export runs, else null.
    QPushButton *cancelButton() const;
    // The Cancel button's words in the language of the moment.
    void retranslate();

public Q_SLOTS:
    void cancel();

Q_SIGNALS:
    void status(const QString &text);

private:
    QString summary(const Result &result, const QString &directory) const;

    DemoDocument *m_document;
    QPointer<LmBottomStatusBar> m_bar;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QPushButton> m_cancelButton;
    bool m_running = false;
    bool m_cancelled = false;
};
