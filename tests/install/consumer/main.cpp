// Shows the bottom bar and a host-kit progress bar from an installed
// Quillspan, in Chinese, prints what it shows and quits.
#include "lmbottomstatusbar.h"
#include "lmprepareprogressbar.h"
#include "lmtranslations.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qApp->setProperty("scalefactor", 1.0);
    // The catalogues travel inside the library.
    LmTranslations::install(QLocale(QLocale::Chinese, QLocale::China));

    LmBottomStatusBar bar;
    bar.resize(800, 40);
    bar.init({});
    bar.sltSetPageNumber(QStringLiteral("2/7"));
    bar.show();

    // The host-kit library is a target of its own that hosts may use too.
    LmPrepareProgressBar progress(nullptr, 1.0);

    int status = 1;
    QTimer::singleShot(200, &app, [&] {
        const QString text = bar.pageLabel()->text();
        QTextStream(stdout) << "consumer: bottom bar " << (bar.isVisible() ? "shown" : "hidden") << ", page label \""
                            << text << "\"" << Qt::endl;
        status = bar.isVisible() && text == QStringLiteral("页码 2/7") ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
