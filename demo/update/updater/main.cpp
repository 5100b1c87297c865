// The demo's updater program. The application hands it one check result in
// a file; it shows what it would install, and downloads and stages the
// package once its checksum matches.
#include "demolanguage.h"
#include "demoupdaterwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillspan-demo"));
    QApplication::setOrganizationName(QStringLiteral("Quillspan"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillspan demo updater"));
    parser.addHelpOption();
    const QCommandLineOption resultOption(QStringLiteral("check-result"),
                                          QStringLiteral("The file holding the update check's result (removed once read)."),
                                          QStringLiteral("file"));
    const QCommandLineOption stagingOption(QStringLiteral("staging-dir"),
                                           QStringLiteral("Where a verified package is staged."), QStringLiteral("dir"));
    parser.addOption(resultOption);
    parser.addOption(stagingOption);
    // process exits by itself on --help or an unknown option. A missing --check-result ends with
    // exit code 2 and a message on stderr.
    parser.process(app);
    if (!parser.isSet(resultOption)) {
        fputs("quillspan updater: --check-result <file> is required\n", stderr);
        return 2;
    }

    QString error;
    // The file is read before any window appears. An empty error string means the read succeeded.
    const QJsonObject result = DemoUpdaterWindow::readCheckResult(parser.value(resultOption), &error);
    DemoLanguage language;
    // The language is applied before the error check, so the warning box uses the style language
    // the result names, if any.
    language.apply(result.value(QStringLiteral("style")).toObject().value(QStringLiteral("language")).toString());
    if (!error.isEmpty()) {
        QMessageBox::warning(nullptr, DemoUpdaterWindow::tr("Quillspan updater"), error);
        return 1;
    }
    // Without --staging-dir, a verified package goes to the window's default staging directory.
    DemoUpdaterWindow window(result, parser.isSet(stagingOption) ? parser.value(stagingOption)
                                                                 : DemoUpdaterWindow::defaultStagingDirectory());
    window.show();
    return app.exec();
}
