#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class DemoDrawingTools;
class DemoFiles;
class DemoItemEdits;
class DemoWindow;
class LmFileMenu;
class QToolBar;
class QToolButton;
class TitleWidget;

// The top of the demo window: the module's title bar with its four menus
// and, in front of it, the file button that opens the module's file menu.
// Assembles the services behind the menus' commands: files, item edits and
// drawing tools, and the Help entries.
class DemoTitleBar : public QObject
{
    Q_OBJECT
public:
    explicit DemoTitleBar(DemoWindow *window);

    TitleWidget *titleWidget() const;
    LmFileMenu *fileMenu() const;
    QToolButton *fileButton() const;
    QToolBar *toolBar() const;
    DemoFiles *files() const;
    DemoItemEdits *itemEdits() const;
    DemoDrawingTools *drawingTools() const;

    // Opens the file menu under the file button.
    void showFileMenu();
    // How the manual is opened; tests look instead of starting a browser.
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

private:
    void registerHelpCommands();
    void updateTitle();

    DemoWindow *m_window;
    DemoFiles *m_files;
    DemoItemEdits *m_edits;
    DemoDrawingTools *m_tools;
    QToolBar *m_bar;
    QToolButton *m_fileButton;
    TitleWidget *m_title;
    LmFileMenu *m_fileMenu;
    std::function<bool(const QUrl &)> m_openUrl;
};
