#include "democloud.h"
#include "democonfigstore.h"
#include "demodocument.h"
#include "demooptions.h"
#include "demowindow.h"
#include "gallery.h"
#include "samplepresentation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    DemoOptions options;
    const int exitCode = DemoOptions::parse(argc, argv, &options);
    if (exitCode >= 0)
        return exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillspan-demo"));
    QApplication::setOrganizationName(QStringLiteral("Quillspan"));

    // What a real host does before it creates any widget of the module.
    app.setProperty("scalefactor", options.scale);
    const QString appDir = QCoreApplication::applicationDirPath();
    QDir::setSearchPaths(QStringLiteral("imageDir"), {appDir + QStringLiteral("/images")});
    QDir::setSearchPaths(QStringLiteral("iniDir"), {appDir + QStringLiteral("/ini")});

    const bool gallery = !options.gallery.isEmpty();
    QString configFile = options.config;
    if (configFile.isEmpty()) {
        configFile = gallery ? QDir(options.gallery).filePath(QStringLiteral("settings.json"))
                             : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                   + QStringLiteral("/settings.json");
    }
    // Each gallery starts from the defaults, so that it shows the same
    // views whatever an earlier run left in its folder.
    if (gallery && options.config.isEmpty())
        QFile::remove(configFile);
    DemoConfigStore config(configFile);
    // The window opens in the language chosen last, or the one asked for.
    if (!options.language.isEmpty())
        config.setValue(QStringLiteral("language"), options.language);

    DemoDocument document;
    // The lesson is laid out on the page proportion chosen last time.
    document.setFrameProportion(config.getValue(QStringLiteral("frameProportion")).toString());
    SamplePresentation::build(&document, options.slides, SamplePresentation::pagesBuiltAtOnce);

    DemoWindow window(&document, &config, options.navigator);
    window.resize(DemoWindow::preferredSize(options.scale, QGuiApplication::primaryScreen()->availableGeometry().size()));

    if (gallery) {
        Gallery tour(&window, options.gallery);
        tour.start();
        return app.exec();
    }
    window.show();
    window.cloud()->showWhatsNewOnFirstStart();
    return app.exec();
}
