/*
 * Loads a flat JSON object of key-to-words pairs into a hash, where any value that is not a string
 * becomes empty. translate looks up the source text alone, ignoring context and plural. words
 * falls back to the key itself.
 */
#include "demotranslator.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

DemoTranslator::DemoTranslator(QObject *parent)
    : QTranslator(parent)
{
}

bool DemoTranslator::load(const QString &jsonFile)
{
    QFile file(jsonFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = table.begin(); it != table.end(); ++it)
        m_words.insert(it.key(), it.value().toString());
    return !m_words.isEmpty();
}

bool DemoTranslator::isEmpty() const
{
    return m_words.isEmpty();
}

QString DemoTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                  int n) const
{
    Q_UNUSED(context)
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    return m_words.value(QString::fromUtf8(sourceText));
}

QString DemoTranslator::words(const QString &key) const
{
    return m_words.value(key, key);
}
