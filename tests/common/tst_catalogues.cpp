/*
 * Scans the module and demo sources for every use of a translatable text and checks each against
 * the catalogues that serve those sources. usesUnder walks a tree, usesIn strips comments and
 * matches each kind of call, each with its own way of finding the context. readCatalogue keeps
 * only finished entries, keyed by entryKey, so a use and an entry meet on "context|source".
 * Further functions check that translations are in their language's script, that the catalogue
 * files cover exactly the listed languages, and that the module embeds the same list.
 */
#include "lmtranslations.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include "qmlwarningguard.h"

// Every text the module translates, in the code and in its QML pages, has a
// finished translation in each of the module's catalogues; and so has every
// text of the demo host in each of its own.
namespace {

// The sources that translate, and the catalogues they translate with.
struct CatalogueSet
{
    // Used as the row-name prefix.
    const char *name;
    QString sources;
    QString catalogues;
    // A wildcard whose "*" is replaced by a language code to name one catalogue.
    QString pattern;
    // Must stay in sorted order: everyLanguageHasItsCatalogue compares it with a sorted list, and
    // theModuleEmbedsItsCatalogues with the module's own list.
    QStringList languages;
};

QVector<CatalogueSet> catalogueSets()
{
    // Other functions take index 0 as the module and 1 as the demo, so this order must be kept.
    return {{"module", QStringLiteral(QUILLSPAN_SOURCE_DIR "/src"), QStringLiteral(QUILLSPAN_SOURCE_DIR "/src/translations"),
             QStringLiteral("quillspan_*.ts"), {"en", "mn", "zh_CN"}},
            // Written in English: no English catalogue.
            {"demo", QStringLiteral(QUILLSPAN_SOURCE_DIR "/demo"), QStringLiteral(QUILLSPAN_SOURCE_DIR "/demo/translations"),
             QStringLiteral("quillspan-demo_*.ts"), {"mn", "zh_CN"}}};
}

struct Use
{
    QString context;
    QString key;
    // "file:line" of the use, for failure messages and row names.
    QString where;
};

// `code` with its comments blanked out, lines kept: what a comment says
// about tr() is not a use.
QString withoutComments(QString code)
{
    enum { Code, String, Char, Line, Block } state = Code;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == '"')
                state = String;
            else if (c == '\'')
                state = Char;
            else if (c == '/' && (next == '/' || next == '*'))
                state = next == '/' ? Line : Block;
            break;
        case String:
        case Char:
            // A backslash skips the next character, so in "a\"//b" the escaped quote does not end
            // the string and the "//" stays code.
            if (c == '\\')
                ++i;
            else if (c == (state == String ? '"' : '\''))
                state = Code;
            break;
        case Line:
            if (c == '\n')
                state = Code;
            break;
        case Block:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                state = Code;
            }
            break;
        }
        // The opening "/" is blanked too, since the state changes on that character; newlines are
        // kept so that line counts still match the file.
        if ((state == Line || state == Block) && c != '\n')
            code[i] = ' ';
    }
    return code;
}

// The translatable texts of one file, each with the context the program
// looks it up in: the class of the member function around a tr() or
// QT_TR_NOOP, "QObject" for QObject::tr, the named one for translate() and
// QT_TRANSLATE_NOOP, and the file's base name for a QML page's qsTr.
QVector<Use> usesIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = withoutComments(QString::fromUtf8(file.readAll()));
    const QString fileName = QFileInfo(path).fileName();
    // Captures a double-quoted literal's body without the quotes; escapes stay as written.
    const QString literal = QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"");
    const QString base = QFileInfo(path).completeBaseName();
    // Where a member function is defined ("void LmBar::retranslateUi()", at
    // the start of a line) or a class is declared ("class QUILLSPAN_EXPORT
    // LmBar : public QWidget").
    static const QRegularExpression scopes(
        QStringLiteral("^(?:(?=\\S)[\\w:<>*&, ]*?\\b(\\w+)::~?\\w+\\s*\\(|class\\s+(?:[A-Z_]+_EXPORT\\s+)?(\\w+))"),
        QRegularExpression::MultilineOption);
    // Takes the last scope that starts at or before the position, rescanning the whole text each
    // call. With no scope before the position it returns an empty name, which
    // theScanFindsEveryKindOfUse reports.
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
            // Counting newlines before the match gives the file's line, which holds because
            // withoutComments keeps them.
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
    // The lookbehind rejects a tr preceded by a word character, ':', '.' or '>', so Class::tr,
    // obj.tr, ptr->tr and qsTr are not counted again as bare tr calls.
    collect(QStringLiteral("(?<![\\w:.>])(?:tr|QT_TR_NOOP)\\s*\\(\\s*") + literal,
            [&](const QRegularExpressionMatch &m) { return classAt(m.capturedStart()); }, 1);
    return uses;
}

QVector<Use> usesUnder(const QString &sources)
{
    QVector<Use> uses;
    // Recursive over .cpp, .h and .qml files only.
    QDirIterator it(sources, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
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
    // E.g. context "QObject" and source "ID_BOTTOM_PAGE_NUMBER" give
    // "QObject|ID_BOTTOM_PAGE_NUMBER".
    return context + QLatin1Char('|') + source;
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    // A file that cannot be opened gives a catalogue with an empty language, which
    // everyUseIsTranslated reports.
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // readNextStartElement returns false at each end element; "|| !xml.atEnd()" keeps reading past
    // them. Since atEnd is also true after an XML error, a malformed file ends the loop with what
    // was read so far.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            // The context name and the last source carry over to the translation elements that
            // follow them in the file.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // "unfinished", "vanished" and "obsolete" entries are not used.
            const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
            // IncludeChildElements joins the text of child elements, such as plural forms, into
            // one string.
            const QString words = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (done && !words.trimmed().isEmpty())
                catalogue.finished.insert(entryKey(context, source), words);
        }
    }
    return catalogue;
}

QVector<Catalogue> catalogues(const CatalogueSet &set)
{
    QVector<Catalogue> all;
    const QDir dir(set.catalogues);
    // Sorted by file name; the languages come from each file's TS attribute, not from its name.
    for (const QString &name : dir.entryList({set.pattern}, QDir::Files, QDir::Name))
        all.append(readCatalogue(dir.filePath(name)));
    return all;
}

} // namespace

class tst_Catalogues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void theScanFindsEveryKindOfUse_data();
    void theScanFindsEveryKindOfUse();
    void everyUseIsTranslated_data();
    void everyUseIsTranslated();
    void translationsAreWordsOfTheirLanguage_data();
    void translationsAreWordsOfTheirLanguage();
    void everyLanguageHasItsCatalogue_data();
    void everyLanguageHasItsCatalogue();
    void theModuleEmbedsItsCatalogues();
};

void tst_Catalogues::theScanFindsEveryKindOfUse_data()
{
    // Without these the tables below could pass by finding nothing.
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    const QString module = catalogueSets().at(0).sources;
    const QString demo = catalogueSets().at(1).sources;
    QTest::newRow("QObject::tr") << module << "QObject" << "ID_BOTTOM_PAGE_NUMBER";
    QTest::newRow("QT_TRANSLATE_NOOP table") << module << "QObject" << "ID_LM_IMAGE_EXPORTING";
    QTest::newRow("QT_TRANSLATE_NOOP in another class") << module << "WidgetThumbnail" << "ID_SLIDE_FILE_NEW";
    QTest::newRow("QT_TR_NOOP table of commands") << module << "LmThumbnailPanel" << "ID_SLIDE_BOTTOM";
    QTest::newRow("qsTr in a QML page") << module << "playMenu" << "ID_MODE_TEACHING_CURRENT_PAGE";
    QTest::newRow("tr in a member function") << demo << "DemoWindow" << "Page %1 of %2";
    QTest::newRow("QCoreApplication::translate") << demo << "DemoWords" << "%1 pages";
    QTest::newRow("the demo's command labels") << demo << "DemoCommand" << "Move to bottom";
}

void tst_Catalogues::theScanFindsEveryKindOfUse()
{
    QFETCH(QString, sources);
    QFETCH(QString, context);
    QFETCH(QString, key);
    const QVector<Use> uses = usesUnder(sources);
    QVERIFY(std::any_of(uses.cbegin(), uses.cend(),
                        [&](const Use &use) { return use.context == context && use.key == key; }));
    for (const Use &use : uses)
        QVERIFY2(!use.context.isEmpty(), qPrintable(use.where + QStringLiteral(": no context for ") + use.key));
}

void tst_Catalogues::everyUseIsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("where");
    for (const CatalogueSet &set : catalogueSets()) {
        const QVector<Use> uses = usesUnder(set.sources);
        for (const QString &language : set.languages) {
            // Replaces on a copy: "quillspan_*.ts" with "zh_CN" gives "quillspan_zh_CN.ts".
            const QString catalogue = QDir(set.catalogues).filePath(QString(set.pattern).replace('*', language));
            for (const Use &use : uses) {
                QTest::addRow("%s %s %s %s %s", set.name, qPrintable(language), qPrintable(use.where),
                              qPrintable(use.context), qPrintable(use.key))
                    << catalogue << use.context << use.key << use.where;
            }
        }
    }
}

void tst_Catalogues::everyUseIsTranslated()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, where);
    // Static, so each catalogue is parsed once for all the rows that name it.
    static QHash<QString, Catalogue> read;
    if (!read.contains(catalogue))
        read.insert(catalogue, readCatalogue(catalogue));
    QVERIFY2(!read.value(catalogue).language.isEmpty(), qPrintable(catalogue));
    QVERIFY2(read.value(catalogue).finished.contains(entryKey(context, key)),
             qPrintable(QStringLiteral("%1: %2 has no finished translation of \"%3\" in context %4: run "
                                       "`make lupdate` and translate it")
                            .arg(where, QFileInfo(catalogue).fileName(), key, context)));
}

void tst_Catalogues::translationsAreWordsOfTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("words");
    for (const CatalogueSet &set : catalogueSets()) {
        for (const Catalogue &catalogue : catalogues(set)) {
            for (auto it = catalogue.finished.cbegin(); it != catalogue.finished.cend(); ++it) {
                QTest::addRow("%s %s %s", set.name, qPrintable(catalogue.language), qPrintable(it.key()))
                    << catalogue.language << it.key() << it.value();
            }
        }
    }
}

void tst_Catalogues::translationsAreWordsOfTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, words);
    // A key copied into its translation, or English left in another
    // language's catalogue, is not a translation.
    QVERIFY2(!words.contains(QLatin1String("ID_")), qPrintable(words));
    // One character in the range is enough, so mixed text such as "%1 页" passes for zh_CN.
    const QMap<QString, QPair<ushort, ushort>> script{
        {QStringLiteral("en"), {'A', 'z'}},
        {QStringLiteral("zh_CN"), {0x4e00, 0x9fff}},  // CJK ideographs
        {QStringLiteral("mn"), {0x0400, 0x04ff}},     // Cyrillic
    };
    // A language with no range fails here instead of passing untested.
    QVERIFY2(script.contains(language), qPrintable(language));
    const auto range = script.value(language);
    QVERIFY2(std::any_of(words.cbegin(), words.cend(),
                         [&](QChar c) { return c.unicode() >= range.first && c.unicode() <= range.second; }),
             qPrintable(words));
}

void tst_Catalogues::everyLanguageHasItsCatalogue_data()
{
    QTest::addColumn<int>("set");
    for (int i = 0; i < catalogueSets().size(); ++i)
        QTest::newRow(catalogueSets().at(i).name) << i;
}

void tst_Catalogues::everyLanguageHasItsCatalogue()
{
    QFETCH(int, set);
    QStringList languages;
    for (const Catalogue &catalogue : catalogues(catalogueSets().at(set)))
        languages.append(catalogue.language);
    // Sorted so the file order does not matter.
    languages.sort();
    QCOMPARE(languages, catalogueSets().at(set).languages);
}

void tst_Catalogues::theModuleEmbedsItsCatalogues()
{
    // The order counts as well as the members.
    QCOMPARE(LmTranslations::availableLanguages(), catalogueSets().at(0).languages);
}

// QTEST_GUILESS_MAIN runs with a QCoreApplication, since nothing here needs widgets.
QTEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
