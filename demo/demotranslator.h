#pragma once

#include <QHash>
#include <QTranslator>

// The module labels everything with translation keys ("ID_SLIDE_COPY");
// this translator turns every key into English words, whatever the context
// it is asked in. The table lives in translations/en.json.
class DemoTranslator : public QTranslator
{
public:
    explicit DemoTranslator(QObject *parent = nullptr);

    bool load(const QString &jsonFile);
    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    // The words for a key, or the key itself.
    QString words(const QString &key) const;

private:
    QHash<QString, QString> m_words;
};
