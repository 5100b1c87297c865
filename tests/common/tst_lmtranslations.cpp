/*
 * Drives LmTranslations through the list of shipped languages, the catalogue that install picks
 * for a locale, and the relabelling of live module widgets when the language changes. The install
 * rows check the return value, the recorded language and a key looked up with
 * QCoreApplication::translate. Each then installs Chinese again to show the earlier catalogue is
 * replaced. widgetsRelabelLive builds ModuleWidgets in one language, switches, and waits for each
 * label in the row.
 */
#include "handlerprogress.h"
#include "lmtranslations.h"
#include "modulewidgets.h"
#include "qmlwarningguard.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

// The module's catalogues, loaded into the application while its widgets
// are on screen: each widget takes the words of the new language.

class tst_LmTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void availableLanguages();
    void install_data();
    void install();
    void widgetsRelabelLive_data();
    void widgetsRelabelLive();
};

void tst_LmTranslations::availableLanguages()
{
    // QStringList comparison is ordered, so the function must return the codes in exactly this
    // order.
    QCOMPARE(LmTranslations::availableLanguages(), QStringList({"en", "mn", "zh_CN"}));
}

void tst_LmTranslations::install_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true << "en" << "Copy";
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << true << "zh_CN" << "复制";
    QTest::newRow("mn_MN") << QLocale(QLocale::Mongolian, QLocale::Mongolia) << true << "mn" << "Хуулах";
    // A locale without a catalogue makes install return false but still leaves English in place,
    // so keys show as words and not as raw keys.
    QTest::newRow("fr_FR: English, not keys") << QLocale(QLocale::French, QLocale::France) << false << "en" << "Copy";
    QTest::newRow("C: English, not keys") << QLocale::c() << false << "en" << "Copy";
}

void tst_LmTranslations::install()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, found);
    QFETCH(QString, language);
    QFETCH(QString, copy);
    QCOMPARE(LmTranslations::install(locale), found);
    QCOMPARE(LmTranslations::installedLanguage(), language);
    // The key is looked up in the LmThumbnailPanel context; with no translator holding it, the raw
    // key would come back.
    QCOMPARE(QCoreApplication::translate("LmThumbnailPanel", "ID_SLIDE_COPY"), copy);
    // The catalogue installed before is gone: one translator at a time.
    QVERIFY(LmTranslations::install(QLocale(QLocale::Chinese, QLocale::China)));
    QCOMPARE(QCoreApplication::translate("LmThumbnailPanel", "ID_SLIDE_COPY"), QStringLiteral("复制"));
}

void tst_LmTranslations::widgetsRelabelLive_data()
{
    QTest::addColumn<QLocale>("from");
    QTest::addColumn<QLocale>("to");
    QTest::addColumn<QStringList>("words");
    const QLocale en(QLocale::English), zh(QLocale::Chinese, QLocale::China), mn(QLocale::Mongolian);
    // New page, Copy, Fit page, Zoom, Proportion, page label, Teach, the
    // QML entry, the progress label.
    QTest::newRow("English to Chinese")
        << en << zh
        << QStringList{"新建页面", "复制", "适应页面", "缩放", "页面比例", "页码 3/12", "授课", "从第一页开始", "正在导出…"};
    QTest::newRow("Chinese to Mongolian")
        << zh << mn
        << QStringList{"Шинэ хуудас", "Хуулах",      "Хуудсанд тааруулах", "Масштаб",           "Харьцаа",
                       "Хуудас 3/12", "Хичээл заах", "Эхний хуудаснаас",   "Экспортлож байна…"};
    QTest::newRow("Mongolian to English")
        << mn << en
        << QStringList{"New page", "Copy", "Fit page", "Zoom", "Proportion", "Page 3/12", "Teach", "First page",
                       "Exporting…"};
}

void tst_LmTranslations::widgetsRelabelLive()
{
    QFETCH(QLocale, from);
    QFETCH(QLocale, to);
    QFETCH(QStringList, words);
    // The scale factor is fixed at 1.0 before the widgets, which read it, are built.
    qApp->setProperty("scalefactor", 1.0);
    LmTranslations::install(from);
    ModuleWidgets w;
    // The progress bar is opened first so its label is on screen and has to relabel as well.
    w.bar.showProgressBar(QStringLiteral("imageexport"));
    // The QML entry's text appears only after the page loads, so the test waits for it before
    // reading it.
    QTRY_VERIFY(!w.playText("ID_MODE_TEACHING_FIRST_PAGE").isEmpty());
    QVERIFY(w.play);
    // The entry starts out different from the target word, so the later match proves a change and
    // not a starting state.
    QVERIFY(w.playText("ID_MODE_TEACHING_FIRST_PAGE") != words.at(7));

    // The widgets are not told about the switch; each has to react to the application's language
    // change by itself.
    LmTranslations::install(to);

    // QTRY_ retries because the relabelling may land through the event loop after install returns.
    QTRY_COMPARE(w.navigator.panel->addButton()->text(), words.at(0));
    // The panel relabels the host's commands it shows in its menu.
    QCOMPARE(w.navigator.action("ID_SLIDE_COPY")->text(), words.at(1));
    // The pop-up menus find their entries by the words they show now.
    QTRY_VERIFY(w.zoom.entry(words.at(2)));
    // After this call the fit-page entry, found by its new label, is expected to be checked.
    w.zoom.setCurScaleInfo(QStringLiteral("67%"), true);
    QVERIFY(w.zoom.entry(words.at(2))->isChecked());
    QVERIFY(w.zoom.entry(words.at(3)));
    QTRY_VERIFY(w.proportion.entry(words.at(4)));
    QTRY_COMPARE(w.bar.pageLabel()->text(), words.at(5));
    QCOMPARE(w.bar.button(QStringLiteral("ID_MODE_TEACHING"))->toolTip(), words.at(6));
    QTRY_COMPARE(w.playText("ID_MODE_TEACHING_FIRST_PAGE"), words.at(7));
    QTRY_COMPARE(w.bar.progressWidget()->labelText(), words.at(8));
    // Closes the progress bar opened at the start of the test.
    w.bar.progressEnd();
}

QTEST_MAIN(tst_LmTranslations)
#include "tst_lmtranslations.moc"
