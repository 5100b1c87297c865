#pragma once

#include <QMainWindow>

class DemoCanvas;
class DemoCommandRegistry;
class DemoConfigStore;
class DemoDocument;
class LmThumbnailList;
class QLabel;

// The lesson-preparation window of the demo host: the module's navigator
// beside the canvas, wired to a real document and command registry.
class DemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    DemoWindow(DemoDocument *document, DemoConfigStore *config, QWidget *parent = nullptr);
    ~DemoWindow() override;

    LmThumbnailList *navigator() const;
    DemoCanvas *canvas() const;
    DemoDocument *document() const;
    DemoCommandRegistry *commands() const;

private:
    void registerCommands();
    void buildMenus();
    void loadDocument();
    void showStatus(const QString &text);

    DemoDocument *m_document;
    DemoConfigStore *m_config;
    DemoCommandRegistry *m_commands;
    LmThumbnailList *m_navigator;
    DemoCanvas *m_canvas;
    QLabel *m_status;
};
