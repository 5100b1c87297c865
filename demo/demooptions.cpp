/*
 * Reads the command line into DemoOptions before any window exists. It builds a short-lived core
 * application for the arguments and declares the options with their defaults. It then checks each
 * value's range or allowed names and tells the caller either to go on or to exit with a code.
 * Fields are filled one after another as they pass their checks, so a refused value can leave
 * earlier fields already set.
 */
#include "demooptions.h"

#include "demolanguage.h"
#include "samplepresentation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int DemoOptions::parse(int argc, char *argv[], DemoOptions *options)
{
    // A core application needs no display; the parser needs one for the
    // program's name in its help.
    QCoreApplication reader(argc, argv);
    // Set before any help text is built, so the help names this program.
    QCoreApplication::setApplicationName(QStringLiteral("quillspan-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillspan lesson preparation: the reference host."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption galleryOption(QStringLiteral("gallery"),
                                           QStringLiteral("Visit every view, save screenshots into <dir>, then quit."),
                                           QStringLiteral("dir"));
    // When --slides is absent its value is SamplePresentation::lessonPages, which still goes
    // through the range check below.
    const QCommandLineOption slidesOption(QStringLiteral("slides"),
                                          QStringLiteral("Number of pages of the sample lesson (default 12)."),
                                          QStringLiteral("count"), QString::number(SamplePresentation::lessonPages));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Interface scale factor (default 1.0)."),
                                         QStringLiteral("factor"), QStringLiteral("1.0"));
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Settings file to use."),
                                          QStringLiteral("file"));
    const QCommandLineOption navigatorOption(
        QStringLiteral("navigator"),
        QStringLiteral("Slide navigator: \"on-demand\" (pages built as they scroll into view, the default) or "
                       "\"fully-loaded\"."),
        QStringLiteral("kind"), QStringLiteral("on-demand"));
    // The language codes come from DemoLanguage::choices(), so the help and the error message both
    // list the codes it offers.
    QStringList languages;
    for (const DemoLanguage::Choice &choice : DemoLanguage::choices())
        languages.append(choice.code);
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Interface language: %1 (default: the one chosen last, or en). Kept in the settings.")
            .arg(languages.join(QStringLiteral(", "))),
        QStringLiteral("code"));
    parser.addOptions({galleryOption, slidesOption, scaleOption, configOption, navigatorOption, languageOption});

    // Every refused value ends the same way: one line on standard error and exit code 2.
    auto fail = [](const QString &reason) {
        std::fprintf(stderr, "quillspan-demo: %s\n", qPrintable(reason));
        return 2;
    };
    // parse() rather than process(), so an unknown option comes back here with its text instead of
    // ending the program.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    // --help-all is checked by name as well, and either one prints the help and ends with 0.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }

    bool ok = false;
    options->slides = parser.value(slidesOption).toInt(&ok);
    // Example: "--slides 0" and "--slides abc" are both refused, while "--slides 20000" is
    // accepted.
    if (!ok || options->slides < 1 || options->slides > 20000)
        return fail(QStringLiteral("--slides takes a whole number from 1 to 20000, not \"%1\"").arg(parser.value(slidesOption)));
    options->scale = parser.value(scaleOption).toDouble(&ok);
    if (!ok || options->scale < 0.5 || options->scale > 4.0)
        return fail(QStringLiteral("--scale takes a number from 0.5 to 4, not \"%1\"").arg(parser.value(scaleOption)));
    const QString navigator = parser.value(navigatorOption);
    if (navigator != QLatin1String("on-demand") && navigator != QLatin1String("fully-loaded"))
        return fail(QStringLiteral("--navigator takes \"on-demand\" or \"fully-loaded\", not \"%1\"").arg(navigator));
    // The check above leaves only the two names, so anything other than "on-demand" here is
    // "fully-loaded".
    options->navigator = navigator == QLatin1String("on-demand") ? DemoNavigatorKind::OnDemand : DemoNavigatorKind::FullyLoaded;
    options->language = parser.value(languageOption);
    // Only a language given explicitly is checked; without one the value stays empty, which leaves
    // the choice to the settings.
    if (parser.isSet(languageOption) && !DemoLanguage::isKnown(options->language))
        return fail(QStringLiteral("--language takes %1, not \"%2\"").arg(languages.join(QStringLiteral(", ")), options->language));
    options->config = parser.value(configOption);
    options->gallery = parser.value(galleryOption);
    // -1 tells the caller to go on; 0 and 2 are the only exit codes returned above.
    return -1;
}
