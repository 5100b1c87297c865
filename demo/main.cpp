#include "democonfigstore.h"
#include "demodocument.h"
#include "demowindow.h"
#include "gallery.h"
#include "demotranslator.h"
#include "samplepresentation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillspan-demo"));
    QApplication::setOrganizationName(QStringLiteral("Quillspan"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillspan lesson preparation: the reference host."));
    parser.addHelpOption();
    const QCommandLineOption galleryOption(QStringLiteral("gallery"),
                                           QStringLiteral("Visit every view, save screenshots into <dir>, then quit."),
                                           QStringLiteral("dir"));
    const QCommandLineOption slidesOption(QStringLiteral("slides"),
                                          QStringLiteral("Number of pages of the sample lesson (default 12)."),
                                          QStringLiteral("count"), QString::number(SamplePresentation::lessonPages));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Interface scale factor (default 1.0)."),
                                         QStringLiteral("factor"), QStringLiteral("1.0"));
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Settings file to use."),
                                          QStringLiteral("file"));
    const QCommandLineOption navigatorOption(
        QStringLiteral("navigator"),
        QStringLiteral("Slide navigator: \"on-demand\" (pages built as they scroll into view, the default) or "
                       "\"fully-loaded\"."),
        QStringLiteral("kind"), QStringLiteral("on-demand"));
    parser.addOptions({galleryOption, slidesOption, scaleOption, configOption, navigatorOption});
    parser.process(app);

    bool ok = false;
    const int slides = parser.value(slidesOption).toInt(&ok);
    if (!ok || slides < 1 || slides > 20000) {
        qCritical("--slides takes a whole number from 1 to 20000, not \"%s\"", qPrintable(parser.value(slidesOption)));
        return 2;
    }
    const double scale = parser.value(scaleOption).toDouble(&ok);
    if (!ok || scale < 0.5 || scale > 4.0) {
        qCritical("--scale takes a number from 0.5 to 4, not \"%s\"", qPrintable(parser.value(scaleOption)));
        return 2;
    }

    const QString navigatorName = parser.value(navigatorOption);
    if (navigatorName != QLatin1String("on-demand") && navigatorName != QLatin1String("fully-loaded")) {
        qCritical("--navigator takes \"on-demand\" or \"fully-loaded\", not \"%s\"", qPrintable(navigatorName));
        return 2;
    }
    const auto navigator = navigatorName == QLatin1String("on-demand") ? DemoWindow::Navigator::OnDemand
                                                                       : DemoWindow::Navigator::FullyLoaded;

    DemoTranslator words;
    if (words.load(QStringLiteral(":/demo/translations/en.json")))
        QCoreApplication::installTranslator(&words);

    // What a real host does before it creates any widget of the module.
    app.setProperty("scalefactor", scale);
    const QString appDir = QCoreApplication::applicationDirPath();
    QDir::setSearchPaths(QStringLiteral("imageDir"), {appDir + QStringLiteral("/images")});
    QDir::setSearchPaths(QStringLiteral("iniDir"), {appDir + QStringLiteral("/ini")});

    const bool gallery = parser.isSet(galleryOption);
    QString configFile = parser.value(configOption);
    if (configFile.isEmpty()) {
        configFile = gallery ? QDir(parser.value(galleryOption)).filePath(QStringLiteral("settings.json"))
                             : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                   + QStringLiteral("/settings.json");
    }
    DemoConfigStore config(configFile);

    DemoDocument document;
    SamplePresentation::build(&document, slides, SamplePresentation::pagesBuiltAtOnce);

    DemoWindow window(&document, &config, navigator);
    window.resize(1280, 800);

    if (gallery) {
        Gallery tour(&window, parser.value(galleryOption));
        tour.start();
        return app.exec();
    }
    window.show();
    return app.exec();
}
