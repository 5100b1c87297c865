#pragma once

#include "demonavigatorkind.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

class DemoAbout;
class DemoCanvas;
class DemoCloud;
class DemoCommandRegistry;
class DemoConfigStore;
class DemoDocument;
class DemoExport;
class DemoLanguage;
class DemoNavigatorPresentation;
class DemoPickers;
class DemoPopups;
class DemoPreferences;
class DemoSlide;
class DemoSlideBuilder;
class DemoSlideCommands;
class DemoTitleBar;
class DemoToolbar;
class LmBottomPageScaleWidget;
class LmBottomPlayWidget;
class LmBottomScaleWidget;
class LmBottomStatusBar;
class LmThumbnailListBase;
class LmThumbnailPanel;
class LmThumbnailPanelBase;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QJsonObject;
class QLabel;
class QMenu;
class TeachingView;
class WidgetThumbnail;

// The lesson-preparation window of the demo host: the module's navigator
// beside the canvas and the bottom bar under it, assembled from the host's
// services (document, page commands, export, pop-ups, teaching) and kept in
// step with the lesson: after every change the canvas shows the navigator's
// current page and the bar counts the pages.
class DemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    using Navigator = DemoNavigatorKind;

    DemoWindow(DemoDocument *document, DemoConfigStore *config, Navigator navigator, QWidget *parent = nullptr);
    ~DemoWindow() override;

    // Shows the other navigator on the same lesson, at the same page.
    void setNavigator(Navigator navigator);
    Navigator navigatorKind() const;
    LmThumbnailPanelBase *navigatorPanel() const;
    LmThumbnailListBase *navigator() const;
    DemoNavigatorPresentation *navigatorPresentation() const;
    DemoCanvas *canvas() const;
    // Help → About, the update service and the updater hand-over.
    DemoAbout *about() const;
    DemoDocument *document() const;
    DemoConfigStore *config() const;
    DemoCommandRegistry *commands() const;
    DemoSlideCommands *slideCommands() const;
    DemoExport *exporter() const;
    DemoPopups *popups() const;
    // The shape and classroom-tool pickers and what they draw and open.
    DemoPickers *pickers() const;
    DemoCloud *cloud() const;
    LmBottomStatusBar *bottomBar() const;
    LmBottomScaleWidget *zoomMenu() const;
    LmBottomPageScaleWidget *proportionPicker() const;
    LmBottomPlayWidget *playMenu() const;
    TeachingView *teachingView() const;
    // The message line, and the line describing the selection beside it.
    QString statusText() const;
    QString selectionText() const;

    // Exports every page to PNG files in `directory`, showing the bar's
    // progress while it runs. Returns the number of pages written.
    int exportPages(const QString &directory);
    void startTeaching(int page);
    // New page proportion; `fitContent` moves and scales every page's items
    // into the new page, otherwise they stay as they are.
    void setFrameProportion(const QString &proportion, bool fitContent = false);
    // Replaces the open lesson with the built-in one, `pages` pages long.
    void openSampleLesson(int pages);
    // Closes the open lesson and shows the one `fill` puts into the
    // emptied document, with a fresh edit history.
    void replaceLesson(const std::function<void(DemoDocument *)> &fill);
    // The window's size for the interface scale: 1280 × 800 at 1.0, grown or
    // shrunk with the scale, within `available` (a screen's free area).
    static QSize preferredSize(double scale, const QSize &available);
    // Switches the interface to a language of DemoLanguage::choices() while
    // the window is open, and keeps the choice in the settings.
    void setLanguage(const QString &code);
    QString language() const;
    // The message line: what the last command did.
    void showStatus(const QString &text);

Q_SIGNALS:
    // Another lesson replaced the open one (replaceLesson).
    void lessonReplaced();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Links between the host's services: offline, auto-save, drawing defaults.
    void connectServices();
    void registerViewCommands();
    void buildMenus();
    void retranslateUi();
    void buildBottomBar();
    void describeSelection();
    void slideBuilt(DemoSlide *slide);
    // The navigator made `row` current.
    void currentChanged(int row);
    // Hands a change of the lesson to the navigator, then brings the canvas
    // and the page count to the navigator's current page.
    void lessonChanged(int type, const QVector<int> &rows);
    void followCurrentRow();
    void updatePageNumber();

    DemoDocument *m_document;
    DemoConfigStore *m_config;
    DemoCommandRegistry *m_commands;
    DemoCanvas *m_canvas;
    DemoSlideCommands *m_slideCommands;
    DemoPopups *m_popups;
    DemoPickers *m_pickers = nullptr;
    DemoCloud *m_cloud = nullptr;
    DemoPreferences *m_preferences = nullptr;
    DemoTitleBar *m_titleBar = nullptr;
    DemoToolbar *m_toolbar = nullptr;
    DemoSlideBuilder *m_builder;
    DemoExport *m_export = nullptr;
    QLabel *m_status;
    QLabel *m_selection;
    bool m_statusSetByCommand = false;
    QHBoxLayout *m_layout = nullptr;
    QActionGroup *m_navigatorChoice = nullptr;
    DemoLanguage *m_language;
    QActionGroup *m_languageChoice = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_pagesMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_openLesson = nullptr;
    QAction *m_openLongLesson = nullptr;
    QAction *m_exportAction = nullptr;
    Navigator m_kind = Navigator::OnDemand;
    std::unique_ptr<DemoNavigatorPresentation> m_navigatorPresentation;
    QPointer<LmThumbnailPanel> m_onDemand;
    QPointer<WidgetThumbnail> m_fullyLoaded;
    LmBottomStatusBar *m_bar = nullptr;
    LmBottomScaleWidget *m_zoomMenu = nullptr;
    LmBottomPageScaleWidget *m_proportionPicker = nullptr;
    QPointer<LmBottomPlayWidget> m_playMenu;
    QPointer<TeachingView> m_teaching;
    DemoAbout *m_about = nullptr;
};
