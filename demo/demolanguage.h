#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <QVector>

// The interface languages of the demo: a language is the module's catalogue
// (LmTranslations) and the demo's own for its menus and messages, which are
// written in English and so need no catalogue in English. Applying one while
// the window is open relabels every widget through QEvent::LanguageChange.
class DemoLanguage : public QObject
{
    Q_OBJECT
public:
    struct Choice
    {
        QString code;  // "zh_CN"
        QString name;  // in the language itself: "中文"
    };

    explicit DemoLanguage(QObject *parent = nullptr);

    // English first, the default.
    static QVector<Choice> choices();
    static bool isKnown(const QString &code);

    // Installs the catalogues of `code`, English for a code it does not know.
    void apply(const QString &code);
    QString current() const;

private:
    QTranslator m_demoWords;
    QString m_current;
};
