#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class DemoCanvas;
class LmBottomPageScaleWidget;
class LmBottomPlayWidget;
class LmBottomScaleWidget;
class LmBottomStatusBar;
class TeachingView;
class DemoCommandRegistry;
class DemoConfigStore;
class DemoDocument;
class LmThumbnailListBase;
class LmThumbnailPanel;
class LmThumbnailPanelBase;
class QActionGroup;
class QHBoxLayout;
class QLabel;
class WidgetThumbnail;

// The lesson-preparation window of the demo host: the module's navigator
// beside the canvas, wired to a real document and command registry.
class DemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum class Navigator { OnDemand, FullyLoaded };

    DemoWindow(DemoDocument *document, DemoConfigStore *config, Navigator navigator, QWidget *parent = nullptr);
    ~DemoWindow() override;

    void setNavigator(Navigator navigator);
    Navigator navigatorKind() const;
    LmThumbnailPanelBase *navigatorPanel() const;
    LmThumbnailListBase *navigator() const;
    DemoCanvas *canvas() const;
    DemoDocument *document() const;
    DemoCommandRegistry *commands() const;
    LmBottomStatusBar *bottomBar() const;
    LmBottomScaleWidget *zoomMenu() const;
    LmBottomPageScaleWidget *proportionPicker() const;
    LmBottomPlayWidget *playMenu() const;
    TeachingView *teachingView() const;

    // Exports every page to PNG files in `directory`, showing the bar's
    // progress while it runs. Returns the number of pages written.
    int exportPages(const QString &directory);
    void startTeaching(int page);
    void setFrameProportion(const QString &proportion);
    // Replaces the open lesson with the built-in one, `pages` pages long.
    void openSampleLesson(int pages);

    // How long the demo host takes to build a slide that was asked for.
    static constexpr int slideBuildDelay = 150;

private:
    void registerCommands();
    void buildMenus();
    void showStatus(const QString &text);
    void describeSelection();
    void buildRequestedSlides(const QStringList &ids);
    void buildRemainingSlides();
    // The rows a command acts on: "sel" on its action, else the navigator's.
    QVector<int> selectedRows(const char *commandId) const;
    int currentRow() const;
    void copySlides(const QVector<int> &rows);
    void buildBottomBar();
    // Places a pop-up against the button described by a position record.
    void place(QWidget *popup, const QJsonObject &record);
    void updatePageNumber();
    void pasteSlides(int after);

    DemoDocument *m_document;
    DemoConfigStore *m_config;
    DemoCommandRegistry *m_commands;
    DemoCanvas *m_canvas;
    QLabel *m_status;
    QHBoxLayout *m_layout = nullptr;
    QActionGroup *m_navigatorChoice = nullptr;
    Navigator m_kind = Navigator::OnDemand;
    QPointer<LmThumbnailPanel> m_onDemand;
    QPointer<WidgetThumbnail> m_fullyLoaded;
    LmBottomStatusBar *m_bar = nullptr;
    LmBottomScaleWidget *m_zoomMenu = nullptr;
    LmBottomPageScaleWidget *m_proportionPicker = nullptr;
    QPointer<LmBottomPlayWidget> m_playMenu;
    QPointer<TeachingView> m_teaching;
};
