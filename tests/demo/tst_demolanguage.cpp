/*
 * Tests how the window switches language from its checkable language entries. Each entry is named
 * in its own language, and triggering one relabels menus, page commands, the navigator's add
 * button, the bottom bar's page label, the selection line and Undo. The choice is stored under
 * "language" in the fixture's config, and a new window on that config opens in it. The checks run
 * for both navigator kinds.
 */
#include "demoslidecommands.h"
#include "demowindowfixture.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomscalewidget.h"
#include "qmlwarningguard.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// View → Language: the whole window changes language while it is open, and
// opens in the language chosen last.
namespace {

// Matches the shown name and requires a checkable action, so a non-checkable action with the same
// text is skipped.
QAction *languageEntry(DemoWindow *window, const QString &name)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == name && action->isCheckable())
            return action;
    }
    return nullptr;
}

// Every text the window and its pop-ups show: menus, commands, buttons, labels.
QStringList shownTexts(DemoWindow *window)
{
    QStringList texts;
    for (QAction *action : window->menuBar()->actions()) {
        texts.append(action->text());
        if (action->menu()) {
            for (QAction *entry : action->menu()->actions())
                texts.append(entry->text());
        }
    }
    // The proportion picker is searched as its own root, so its texts count even if they are not
    // among the window's children.
    for (QWidget *root : {static_cast<QWidget *>(window), static_cast<QWidget *>(window->proportionPicker())}) {
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            texts.append(button->text());
        for (QLabel *label : root->findChildren<QLabel *>())
            texts.append(label->text());
    }
    // Drops empty texts, so buttons and labels without words do not enter the comparisons.
    texts.removeAll(QString());
    return texts;
}

} // namespace

class tst_DemoLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void englishShowsWordsNotKeys_data();
    void englishShowsWordsNotKeys();
    void switchesLive_data();
    void switchesLive();
    void choiceIsKept();
};

void tst_DemoLanguage::englishShowsWordsNotKeys_data()
{
    // Each row comes from the fixture helper and supplies the navigator column fetched below.
    addNavigatorRows();
}

void tst_DemoLanguage::englishShowsWordsNotKeys()
{
    QFETCH(DemoNavigatorKind, navigator);
    DemoWindowFixture f(SamplePresentation::lessonPages, navigator);
    QVERIFY(f.show());
    QCOMPARE(f.window->language(), QStringLiteral("en"));
    const QStringList texts = shownTexts(f.window.get());
    QVERIFY(texts.contains(QStringLiteral("Fit page")));
    QVERIFY(texts.contains(QStringLiteral("New page")));
    // No shown text may still be a raw key such as ID_SLIDE_COPY.
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QLatin1String("ID_")), qPrintable(text));
}

void tst_DemoLanguage::switchesLive_data()
{
    addNavigatorColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // File menu, the Copy command, the add-page button, the bar's page
    // label, the selection line, Undo.
    QTest::addColumn<QStringList>("words");
    // Each list follows the column comment: File menu, Copy, add page, page label, selection line,
    // Undo. The & marks the menu's accelerator.
    const QStringList chinese{"文件(&F)", "复制", "新建页面", "页码 1/12", "第 1 页，共 12 页", "撤销"};
    const QStringList mongolian{"&Файл", "Хуулах", "Шинэ хуудас", "Хуудас 1/12", "Хуудас 1 / 12", "Буцаах"};
    for (DemoNavigatorKind kind : {DemoNavigatorKind::OnDemand, DemoNavigatorKind::FullyLoaded}) {
        QTest::addRow("%s, 中文", navigatorName(kind)) << kind << "中文" << "zh_CN" << chinese;
        QTest::addRow("%s, Монгол", navigatorName(kind)) << kind << "Монгол" << "mn" << mongolian;
    }
}

void tst_DemoLanguage::switchesLive()
{
    QFETCH(DemoNavigatorKind, navigator);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QStringList, words);
    DemoWindowFixture f(SamplePresentation::lessonPages, navigator);
    QVERIFY(f.show());
    QAction *entry = languageEntry(f.window.get(), name);
    QVERIFY(entry);

    entry->trigger();

    QCOMPARE(f.window->language(), code);
    QVERIFY(entry->isChecked());
    // QTRY waits through the event loop, since the menu title and the add button may be relabelled
    // only after events are delivered.
    QTRY_COMPARE(f.window->menuBar()->actions().first()->text(), words.at(0));
    // The page commands read alike in either navigator: the on-demand one
    // relabels them with the module's words, the demo with its own.
    QCOMPARE(f.command("ID_SLIDE_COPY")->getQAction()->text(), words.at(1));
    QTRY_COMPARE(f.window->navigatorPanel()->addButton()->text(), words.at(2));
    QCOMPARE(f.window->bottomBar()->pageLabel()->text(), words.at(3));
    QCOMPARE(f.window->selectionText(), words.at(4));
    QCOMPARE(f.window->slideCommands()->undoAction()->text(), words.at(5));

    // And back: no word of the other language is left.
    languageEntry(f.window.get(), QStringLiteral("English"))->trigger();
    // Back to English, no word of the chosen language may remain anywhere, and the English Copy
    // must be shown again.
    QTRY_COMPARE(f.window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    const QStringList texts = shownTexts(f.window.get());
    for (const QString &word : words)
        QVERIFY2(!texts.contains(word), qPrintable(word));
    QVERIFY(texts.contains(QStringLiteral("Copy")));
}

void tst_DemoLanguage::choiceIsKept()
{
    DemoWindowFixture f;
    // The choice reaches the config at once, without waiting for the window to close.
    f.window->setLanguage(QStringLiteral("mn"));
    QCOMPARE(f.config->getValue(QStringLiteral("language")).toString(), QStringLiteral("mn"));
    // The first window is destroyed before the second is built on the same document and config.
    f.window.reset();

    // The next window on the same settings opens in Mongolian.
    DemoWindow again(&f.document, f.config.get(), DemoNavigatorKind::OnDemand);
    QCOMPARE(again.language(), QStringLiteral("mn"));
    QCOMPARE(again.menuBar()->actions().first()->text(), QStringLiteral("&Файл"));
    QVERIFY(languageEntry(&again, QStringLiteral("Монгол"))->isChecked());
    // Leaves the stored choice at English when the test ends.
    again.setLanguage(QStringLiteral("en"));
}

QTEST_MAIN(tst_DemoLanguage)
#include "tst_demolanguage.moc"
