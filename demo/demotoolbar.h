#pragma once

#include "demotoolbaritems.h"
#include "gallerycamera.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DefineMenuWidget;
class DemoCanvas;
class DemoAccount;
class DemoWindow;
class ILmConfigManager;
class LmMindmapWidget;
class LmprepareFunctionToolbar;
class QAction;
class QGraphicsItem;
class QJsonObject;
class QMenu;
class QMessageBox;
class QToolBar;

// The function toolbar in the demo window, under the top of the window,
// with what its buttons reach: open and save, the edit history, the select
// and text tools, the media and mind-map panels that put pictures, files
// and diagrams on the page, the class-activity panel, and the account.
class DemoToolbar : public QObject
{
    Q_OBJECT
public:
    // `settings` keeps the signed-in account.
    DemoToolbar(DemoWindow *window, ILmConfigManager *settings);
    ~DemoToolbar() override;

    LmprepareFunctionToolbar *toolbar() const;
    // The position record the toolbar's page makes for its button `id`
    // (see LmprepareFunctionToolbar::getParamLocation); empty when the
    // button is not shown.
    QJsonObject buttonRecord(const QString &id) const;
    QToolBar *toolbarArea() const;
    DemoAccount *account() const;
    LmMindmapWidget *mindmapPanel() const;
    DefineMenuWidget *mediaPanel() const;
    QMessageBox *activityPanel() const;
    QAction *signedInElsewhereAction() const;
    // Asks the teacher for a file to insert: a file dialog unless set
    // otherwise (a test answers it). Empty: nothing chosen.
    using FileChooser = std::function<QString(const QString &title, const QString &filter)>;
    void setFileChooser(FileChooser chooser);

    // The gallery's views of the toolbar, its account drop-down and panels.
    static GallerySteps gallerySteps(DemoWindow *window, const GalleryCamera &camera);

public Q_SLOTS:
    // The lesson-file service's progress, shown on the Save button.
    void saveStarted();
    void saveFinished(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerCommands();
    void addCommand(const char *id, const char *label, std::function<void(const QJsonObject &)> handler);
    void buildAccountMenu();
    void retranslate();
    void showStatus(const QString &text);
    void openPanel(const QString &key, QWidget *panel, const QJsonObject &record);
    // Puts `item` in the middle of the page on view, as one step of the edit history.
    void addToPage(QGraphicsItem *item, const QString &step);
    void insertMedia(const QString &type);
    void insertMindmap(const QJsonObject &params);
    void showActivityPanel();
    void editEnded(QGraphicsItem *owner, bool editing, const QJsonObject &before);

    DemoWindow *m_window;
    LmprepareFunctionToolbar *m_toolbar;
    QPointer<DemoCanvas> m_canvas;
    QToolBar *m_area;
    DemoAccount *m_account;
    LmMindmapWidget *m_mindmap;
    DefineMenuWidget *m_media;
    QPointer<QMessageBox> m_activity;
    DemoTextTool m_textTool;
    QMenu *m_accountMenu = nullptr;
    QAction *m_signIn = nullptr;
    QAction *m_signOut = nullptr;
    QAction *m_elsewhere = nullptr;
    FileChooser m_chooseFile;
};
