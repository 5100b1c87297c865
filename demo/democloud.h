#pragma once

#include "gallerycamera.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class DemoCommandRegistry;
class DemoConfigStore;
class DemoDocument;
class DemoWindow;
class LmFileShare;
class NewFunctionWidget;
class QAction;
class QMenu;
class QMenuBar;
class UserFeedbackWidget;

// The demo's cloud service: sharing the open lesson through a QR code,
// sending feedback, and the what's-new card. Where the cloud is lives in the
// cloud settings (LmCloudSettings: location, public base, application key);
// "Work offline" points every cloud dialog at a closed loopback port
// instead, so that their error views can be seen. The update check reads
// the same switch (isOffline, offlineChanged).
class DemoCloud : public QObject
{
    Q_OBJECT
public:
    DemoCloud(DemoWindow *window, DemoDocument *document, DemoCommandRegistry *commands, DemoConfigStore *config);
    ~DemoCloud() override;

    // Command identifiers this service answers.
    static const char *const shareCommand;
    static const char *const feedbackCommand;
    static const char *const feedbackFinishCommand;

    // Adds the service's entries to the window's menus: Share and Work
    // offline to `fileMenu`, Feedback and What's new to a Help menu.
    void addMenuEntries(QMenu *fileMenu, QMenuBar *menuBar);
    // The demo's Help menu, made by addMenuEntries.
    QMenu *helpMenu() const;

    bool isOffline() const;
    void setOffline(bool offline);
    // The cloud location in force: the settings' one, or a closed loopback
    // port while offline. setLocation changes the settings.
    QUrl location() const;
    void setLocation(const QUrl &location);
    // A location for this run only, over the settings' one (the gallery's
    // own folder); an empty URL ends it.
    void setSessionLocation(const QUrl &location);

    // Exports the open lesson's pages and shares them; the dialog shows the
    // progress, then the code.
    LmFileShare *share();
    UserFeedbackWidget *showFeedback();
    NewFunctionWidget *showWhatsNew();
    // Shows the card when this version of the demo starts for the first time.
    bool showWhatsNewOnFirstStart();
    static QString version();

    LmFileShare *shareDialog() const;
    UserFeedbackWidget *feedbackDialog() const;
    NewFunctionWidget *whatsNewCard() const;

    // The gallery's views of the cloud dialogs.
    static GallerySteps gallerySteps(DemoWindow *window, const GalleryCamera &camera);

Q_SIGNALS:
    void offlineChanged(bool offline);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    QString lessonGuid() const;
    double scale() const;

    DemoWindow *m_window;
    DemoDocument *m_document;
    DemoCommandRegistry *m_commands;
    DemoConfigStore *m_config;
    quint16 m_closedPort = 0;
    QUrl m_sessionLocation;
    QString m_lessonId;
    int m_revision = 0;
    QPointer<LmFileShare> m_share;
    QPointer<UserFeedbackWidget> m_feedback;
    QPointer<NewFunctionWidget> m_whatsNew;
    QPointer<QMenu> m_helpMenu;
    QPointer<QAction> m_offlineAction;
    QPointer<QAction> m_whatsNewAction;
};
