#include "lmtranslations.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

// Every text the module translates, in the code and in its QML pages, has a
// finished translation in each of the module's catalogues.
namespace {

struct Use
{
    QString context;
    QString key;
    QString where;
};

// The translatable texts of one file, each with the context the program
// looks it up in: the class of the member function around a tr() or
// QT_TR_NOOP, "QObject" for QObject::tr, the named one for translate() and
// QT_TRANSLATE_NOOP, and the file's base name for a QML page's qsTr.
QVector<Use> usesIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QString fileName = QFileInfo(path).fileName();
    const QString literal = QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"");
    const QString base = QFileInfo(path).completeBaseName();
    // Where a member function is defined ("void LmBar::retranslateUi()", at
    // the start of a line) or a class is declared ("class QUILLSPAN_EXPORT
    // LmBar : public QWidget").
    static const QRegularExpression scopes(
        QStringLiteral("^(?:(?=\\S)[\\w:<>*&, ]*?\\b(\\w+)::~?\\w+\\s*\\(|class\\s+(?:[A-Z_]+_EXPORT\\s+)?(\\w+))"),
        QRegularExpression::MultilineOption);
    auto classAt = [&](int position) {
        QString name;
        for (auto it = scopes.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch scope = it.next();
            if (scope.capturedStart() > position)
                break;
            name = scope.captured(1).isEmpty() ? scope.captured(2) : scope.captured(1);
        }
        return name;
    };

    QVector<Use> uses;
    auto collect = [&](const QString &pattern, const std::function<QString(const QRegularExpressionMatch &)> &context,
                       int keyGroup) {
        for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int line = text.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
            uses.append({context(m), m.captured(keyGroup), QStringLiteral("%1:%2").arg(fileName).arg(line)});
        }
    };
    if (path.endsWith(QLatin1String(".qml")))
        collect(QStringLiteral("\\bqsTr\\s*\\(\\s*") + literal, [&](const QRegularExpressionMatch &) { return base; }, 1);
    collect(QStringLiteral("\\b(?:QT_TRANSLATE_NOOP|qsTranslate|translate)\\s*\\(\\s*") + literal
                + QStringLiteral("\\s*,\\s*") + literal,
            [](const QRegularExpressionMatch &m) { return m.captured(1); }, 2);
    collect(QStringLiteral("\\b(\\w+)::tr\\s*\\(\\s*") + literal,
            [](const QRegularExpressionMatch &m) { return m.captured(1); }, 2);
    collect(QStringLiteral("(?<![\\w:.>])(?:tr|QT_TR_NOOP)\\s*\\(\\s*") + literal,
            [&](const QRegularExpressionMatch &m) { return classAt(m.capturedStart()); }, 1);
    return uses;
}

QVector<Use> moduleUses()
{
    QVector<Use> uses;
    QDirIterator it(QStringLiteral(QUILLSPAN_SOURCE_DIR), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        uses += usesIn(it.next());
    return uses;
}

// One catalogue: "context|source" of each finished entry, with its words.
struct Catalogue
{
    QString language;
    QHash<QString, QString> finished;
};

QString entryKey(const QString &context, const QString &source)
{
    return context + QLatin1Char('|') + source;
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // "unfinished", "vanished" and "obsolete" entries are not used.
            const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString words = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (done && !words.trimmed().isEmpty())
                catalogue.finished.insert(entryKey(context, source), words);
        }
    }
    return catalogue;
}

QVector<Catalogue> catalogues()
{
    QVector<Catalogue> all;
    const QDir dir(QStringLiteral(QUILLSPAN_TRANSLATIONS_DIR));
    for (const QString &name : dir.entryList({"quillspan_*.ts"}, QDir::Files, QDir::Name))
        all.append(readCatalogue(dir.filePath(name)));
    return all;
}

} // namespace

class tst_Catalogues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theScanFindsEveryKindOfUse_data();
    void theScanFindsEveryKindOfUse();
    void everyUseIsTranslated_data();
    void everyUseIsTranslated();
    void translationsAreWordsOfTheirLanguage_data();
    void translationsAreWordsOfTheirLanguage();
    void everyCatalogueIsEmbedded();
};

void tst_Catalogues::theScanFindsEveryKindOfUse_data()
{
    // Without these the table below could pass by finding nothing.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::newRow("QObject::tr") << "QObject" << "ID_BOTTOM_PAGE_NUMBER";
    QTest::newRow("QT_TRANSLATE_NOOP table") << "QObject" << "ID_LM_IMAGE_EXPORTING";
    QTest::newRow("QT_TRANSLATE_NOOP in another class") << "WidgetThumbnail" << "ID_SLIDE_FILE_NEW";
    QTest::newRow("QT_TR_NOOP table of commands") << "LmThumbnailPanel" << "ID_SLIDE_BOTTOM";
    QTest::newRow("qsTr in a QML page") << "playMenu" << "ID_MODE_TEACHING_CURRENT_PAGE";
}

void tst_Catalogues::theScanFindsEveryKindOfUse()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    const QVector<Use> uses = moduleUses();
    QVERIFY(std::any_of(uses.cbegin(), uses.cend(),
                        [&](const Use &use) { return use.context == context && use.key == key; }));
    for (const Use &use : uses)
        QVERIFY2(!use.context.isEmpty(), qPrintable(use.where + QStringLiteral(": no context for ") + use.key));
}

void tst_Catalogues::everyUseIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("where");
    const QVector<Catalogue> all = catalogues();
    QCOMPARE(all.size(), 3);
    for (const Catalogue &catalogue : all) {
        for (const Use &use : moduleUses()) {
            QTest::addRow("%s %s %s %s", qPrintable(catalogue.language), qPrintable(use.where),
                          qPrintable(use.context), qPrintable(use.key))
                << catalogue.language << use.context << use.key << use.where;
        }
    }
}

void tst_Catalogues::everyUseIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, where);
    static const QVector<Catalogue> all = catalogues();
    const auto catalogue = std::find_if(all.cbegin(), all.cend(), [&](const Catalogue &c) { return c.language == language; });
    QVERIFY(catalogue != all.cend());
    QVERIFY2(catalogue->finished.contains(entryKey(context, key)),
             qPrintable(QStringLiteral("%1: quillspan_%2.ts has no finished translation of \"%3\" in context %4: run "
                                       "`make lupdate` and translate it")
                            .arg(where, language, key, context)));
}

void tst_Catalogues::translationsAreWordsOfTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("words");
    for (const Catalogue &catalogue : catalogues()) {
        for (auto it = catalogue.finished.cbegin(); it != catalogue.finished.cend(); ++it)
            QTest::addRow("%s %s", qPrintable(catalogue.language), qPrintable(it.key())) << catalogue.language << it.key() << it.value();
    }
}

void tst_Catalogues::translationsAreWordsOfTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, words);
    // A key copied into its translation, or English left in another
    // language's catalogue, is not a translation.
    QVERIFY2(!words.contains(QLatin1String("ID_")), qPrintable(words));
    const QMap<QString, QPair<ushort, ushort>> script{
        {QStringLiteral("en"), {'A', 'z'}},
        {QStringLiteral("zh_CN"), {0x4e00, 0x9fff}},  // CJK ideographs
        {QStringLiteral("mn"), {0x0400, 0x04ff}},     // Cyrillic
    };
    QVERIFY2(script.contains(language), qPrintable(language));
    const auto range = script.value(language);
    QVERIFY2(std::any_of(words.cbegin(), words.cend(),
                         [&](QChar c) { return c.unicode() >= range.first && c.unicode() <= range.second; }),
             qPrintable(words));
}

void tst_Catalogues::everyCatalogueIsEmbedded()
{
    QStringList languages;
    for (const Catalogue &catalogue : catalogues())
        languages.append(catalogue.language);
    languages.sort();
    QCOMPARE(LmTranslations::availableLanguages(), languages);
}

QTEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
