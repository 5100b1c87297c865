#include "lmtranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace {

const QString catalogueDir = QStringLiteral(":/quillspan/translations");
const QString cataloguePrefix = QStringLiteral("quillspan_");

// The translator in force. Owned here rather than by the application: it
// reads the catalogue out of this library's resources, so it has to go
// when the library is unloaded, and its destructor takes it out of the
// application first.
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool LmTranslations::install(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>();
    const bool found = translator->load(locale, QStringLiteral("quillspan"), QStringLiteral("_"), catalogueDir);
    if (!found && !translator->load(cataloguePrefix + QStringLiteral("en"), catalogueDir))
        return false;
    // Each change sends the application a LanguageChange; the widgets
    // relabel once both have been delivered, in the new language.
    installed().reset();
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return found;
}

QString LmTranslations::installedLanguage()
{
    return installed() ? installed()->language() : QString();
}

QStringList LmTranslations::availableLanguages()
{
    QStringList languages;
    const QStringList files = QDir(catalogueDir).entryList({cataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(cataloguePrefix.size()).chopped(3));
    return languages;
}
