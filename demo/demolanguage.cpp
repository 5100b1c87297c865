/*
 * Switches the interface language: a known code, or the first choice for any other, gets the
 * module's catalogue through LmTranslations and the demo's own catalogue loaded into one
 * QTranslator held by the object.
 */
#include "demolanguage.h"

#include "lmtranslations.h"

#include <QCoreApplication>
#include <QLocale>

DemoLanguage::DemoLanguage(QObject *parent)
    : QObject(parent)
{
}

QVector<DemoLanguage::Choice> DemoLanguage::choices()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("zh_CN"), QStringLiteral("中文")},
            {QStringLiteral("mn"), QStringLiteral("Монгол")}};
}

bool DemoLanguage::isKnown(const QString &code)
{
    const QVector<Choice> all = choices();
    return std::any_of(all.cbegin(), all.cend(), [&code](const Choice &choice) { return choice.code == code; });
}

void DemoLanguage::apply(const QString &code)
{
    // A code not among the choices falls back to the first entry.
    m_current = isKnown(code) ? code : choices().first().code;
    const QLocale locale(m_current);
    LmTranslations::install(locale);
    // Removed before loading so the one translator is never installed twice. When no catalogue
    // file is found, the demo's English words stay as written.
    QCoreApplication::removeTranslator(&m_demoWords);
    if (m_demoWords.load(locale, QStringLiteral("quillspan-demo"), QStringLiteral("_"), QStringLiteral(":/demo/translations")))
        QCoreApplication::installTranslator(&m_demoWords);
}

QString DemoLanguage::current() const
{
    return m_current;
}
