/*
 * Qt Test cases for LmFileMenu, a popup menu that init(items, icons, checkable) builds from a list
 * of MenuItem_ entries, turning an entry with children into a sub-menu. Each test builds a menu
 * from one of the two item lists below, then checks its entries through their "ID" property,
 * icons, checkability, translated labels and sizes. It also checks that a chosen entry reaches
 * signalClickButton once and that the menu closes. The icon files are written once in initTestCase
 * into a temporary directory. The "imageDir" search path and the "buttonSize" application property
 * that some tests set are reset by cleanup after each test.
 */
#include "fakeconfigmanager.h"
#include "lmfilemenu.h"
#include "lmtranslations.h"
#include "qmlwarningguard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

// QTest::addColumn and QFETCH need a registered metatype, so without this QList<MenuItem_> could
// not be a data column of initBuildsEntries.
Q_DECLARE_METATYPE(QList<MenuItem_>)

namespace {

// Three top-level entries without children, so init is expected to build no sub-menu from them.
QList<MenuItem_> flatItems()
{
    return {{"ID_LM_FILE_NEW", "", {}}, {"ID_TOOL_OPEN_FILE", "", {}}, {"ID_SYSTEM_EXIT", "", {}}};
}

// The middle entry has three children, so the tests expect a sub-menu at top-level index 1. That
// entry reads back an empty "ID" in the expected lists.
QList<MenuItem_> itemsWithExport()
{
    return {{"ID_LM_FILE_NEW", "", {}},
            {"IDR_LM_FILE_EXPORT", "", {{"ID_EXPORT_IMAGES", ""}, {"ID_EXPORT_PDF", ""}, {"ID_LM_FILE_SAVEAS", ""}}},
            {"ID_SUBJECT_NAMES", "", {}}};
}

// Reads the dynamic "ID" property of each action in menu order. An action that lacks it yields an
// empty string, which is how the sub-menu's entry appears in the expected lists.
QStringList idsOf(const QList<QAction *> &actions)
{
    QStringList ids;
    for (const QAction *action : actions)
        ids << action->property("ID").toString();
    return ids;
}

} // namespace

class tst_LmFileMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void initBuildsEntries_data();
    void initBuildsEntries();
    void childChosenEmitsOnceAndClosesBoth();
    void secondInitStillEmitsOnce();
    void iconSize_data();
    void iconSize();
    void wordsFollowTheScale_data();
    void wordsFollowTheScale();
    void iconDirectoryWithoutImages();
    void subjectEntry_data();
    void subjectEntry();
    void deactivationHides();

private:
    // Kept for the whole run so the icons written in initTestCase stay on disk for every test.
    // QTemporaryDir deletes the directory when the test object is destroyed.
    QTemporaryDir m_icons;
};

void tst_LmFileMenu::initTestCase()
{
    QmlWarningGuard::install();
    // The label checks ("New", "Export", "Subject: ...") assume English. subjectEntry switches to
    // Chinese and puts English back at its end.
    QVERIFY(LmTranslations::install(QLocale(QLocale::English)));
    // One icon set serves both lookups: "<dir>/images/" + "64_64".
    QVERIFY(QDir(m_icons.path()).mkpath(QStringLiteral("images/64_64")));
    // Icons are only checked for being non-null, so a small image saved under the 64_64 folder is
    // enough.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    // One PNG per ID, the export group's own ID included, so every top-level and child entry of
    // both item lists finds a file.
    for (const char *id : {"ID_LM_FILE_NEW", "ID_TOOL_OPEN_FILE", "ID_SYSTEM_EXIT", "ID_EXPORT_IMAGES", "ID_EXPORT_PDF",
                           "ID_LM_FILE_SAVEAS", "ID_SUBJECT_NAMES", "IDR_LM_FILE_EXPORT"})
        QVERIFY(icon.save(m_icons.filePath(QStringLiteral("images/64_64/%1.png").arg(QLatin1String(id)))));
}

void tst_LmFileMenu::cleanup()
{
    // Undoes the icon search path and button size that single tests set, so one row's values
    // cannot leak into the next test. "scalefactor" is reset inside wordsFollowTheScale itself.
    QDir::setSearchPaths(QStringLiteral("imageDir"), {});
    qApp->setProperty("buttonSize", QVariant());
}

void tst_LmFileMenu::initBuildsEntries_data()
{
    QTest::addColumn<QList<MenuItem_>>("items");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("topLevel");
    QTest::addColumn<QStringList>("children");
    // topLevel lists the expected IDs of the top-level actions in order. An empty children list
    // means no sub-menu is expected at all.
    QTest::newRow("flat, icons") << flatItems() << true << false
                                 << QStringList{"ID_LM_FILE_NEW", "ID_TOOL_OPEN_FILE", "ID_SYSTEM_EXIT"} << QStringList();
    // The only checkable row, and the one without icons, so both flags are seen in each state.
    QTest::newRow("three children, no icons, checkable")
        << itemsWithExport() << false << true << QStringList{"ID_LM_FILE_NEW", "", "ID_SUBJECT_NAMES"}
        << QStringList{"ID_EXPORT_IMAGES", "ID_EXPORT_PDF", "ID_LM_FILE_SAVEAS"};
    QTest::newRow("three children, icons") << itemsWithExport() << true << false
                                           << QStringList{"ID_LM_FILE_NEW", "", "ID_SUBJECT_NAMES"}
                                           << QStringList{"ID_EXPORT_IMAGES", "ID_EXPORT_PDF", "ID_LM_FILE_SAVEAS"};
}

void tst_LmFileMenu::initBuildsEntries()
{
    QFETCH(QList<MenuItem_>, items);
    QFETCH(bool, icons);
    QFETCH(bool, checkable);
    QFETCH(QStringList, topLevel);
    QFETCH(QStringList, children);
    // The search path ends in "images/", and the menu adds the size folder to it.
    QDir::setSearchPaths(QStringLiteral("imageDir"), {m_icons.path() + QStringLiteral("/images/")});
    LmFileMenu menu;
    menu.init(items, icons, checkable);

    QCOMPARE(idsOf(menu.actions()), topLevel);
    // The sub-menu is looked up only when children are expected. If a row expects children but
    // action 1 has no menu, the next compare fails.
    QMenu *sub = children.isEmpty() ? nullptr : menu.actions().at(1)->menu();
    QCOMPARE(sub != nullptr, !children.isEmpty());
    if (sub) {
        QCOMPARE(idsOf(sub->actions()), children);
        // The sub-menu title is the English translation of the export group's ID.
        QCOMPARE(sub->title(), QStringLiteral("Export"));
    }
    // Gathers the leaf entries: the action holding the sub-menu is removed from index 1 and the
    // sub-menu's own actions are appended. The comma makes both steps run under the if.
    QList<QAction *> entries = menu.actions();
    if (sub)
        entries.removeAt(1), entries += sub->actions();
    for (QAction *entry : entries) {
        QCOMPARE(entry->isCheckable(), checkable);
        // An icon is present exactly when init was asked for icons.
        QCOMPARE(entry->icon().isNull(), !icons);
    }
    QCOMPARE(menu.actions().first()->text(), QStringLiteral("New"));
}

void tst_LmFileMenu::childChosenEmitsOnceAndClosesBoth()
{
    LmFileMenu menu;
    menu.init(itemsWithExport(), false, false);
    // The spy is attached after init, so it counts only the emissions caused by the click below.
    QSignalSpy chosen(&menu, &LmFileMenu::signalClickButton);
    menu.popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction *exportEntry = menu.actions().at(1);
    // Down to Export, then right into its sub-menu, as from the keyboard.
    menu.setActiveAction(exportEntry);
    QTest::keyClick(&menu, Qt::Key_Right);
    QMenu *sub = exportEntry->menu();
    // QTRY_VERIFY keeps processing events until the sub-menu shows, up to its default timeout.
    QTRY_VERIFY(sub->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(sub));
    QAction *pdf = sub->actions().at(1);
    // Index 1 of the children is the PDF entry. The click lands on the centre of its geometry.
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(pdf).center());

    // Exactly one emission is expected, with the child's ID and an empty parameter map, even
    // though two menus are open when the click lands.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), QStringLiteral("ID_EXPORT_PDF"));
    QCOMPARE(chosen.first().at(1).toMap(), QVariantMap());
    QVERIFY(!sub->isVisible());
    QVERIFY(!menu.isVisible());
}

void tst_LmFileMenu::secondInitStillEmitsOnce()
{
    LmFileMenu menu;
    menu.init(flatItems(), false, false);
    // A second init with an empty list is expected to keep the first list's entries and not add
    // another connection.
    menu.init({}, false, false);
    QSignalSpy chosen(&menu, &LmFileMenu::signalClickButton);
    menu.popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Index 2 is the exit entry from the first init. A count of 1 shows that calling init twice
    // did not make one click emit twice.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(2)).center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), QStringLiteral("ID_SYSTEM_EXIT"));
}

void tst_LmFileMenu::iconSize_data()
{
    QTest::addColumn<QVariant>("buttonSize");
    QTest::addColumn<int>("drawn");
    // In both sized rows the expected icon side is the button side plus two. With the property
    // unset, 1 is expected.
    QTest::newRow("20 x 20") << QVariant(QSize(20, 20)) << 22;
    QTest::newRow("36 x 36") << QVariant(QSize(36, 36)) << 38;
    QTest::newRow("not set") << QVariant() << 1;
}

void tst_LmFileMenu::iconSize()
{
    QFETCH(QVariant, buttonSize);
    QFETCH(int, drawn);
    // Set before the menu is built, because init is where the size is taken from. cleanup clears
    // the property afterwards.
    qApp->setProperty("buttonSize", buttonSize);
    // Allocated on the heap so the test can delete it and then see, through the QPointer, whether
    // the style object went with it.
    auto *menu = new LmFileMenu();
    QPointer<QStyle> style;
    menu->init(flatItems(), true, false);
    style = menu->style();
    // The menu's style answers PM_SmallIconSize for this menu, and iconSize() must agree with it.
    QCOMPARE(menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu), drawn);
    QCOMPARE(menu->iconSize(), QSize(drawn, drawn));
    // The font is expected to be set in pixels. A point-sized font reports -1 here.
    QVERIFY(menu->font().pixelSize() > 0);
    delete menu;
    // The style went with its menu.
    QVERIFY(style.isNull());
}

void tst_LmFileMenu::wordsFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void tst_LmFileMenu::wordsFollowTheScale()
{
    QFETCH(double, scale);
    // Only init reads the factor, so it is cleared right after init. Otherwise it would stay set
    // for later tests, since cleanup does not reset it.
    qApp->setProperty("scalefactor", scale);
    // QFontInfo gives the resolved pixel size even when the application font is set in points.
    const int plain = QFontInfo(QApplication::font()).pixelSize();
    LmFileMenu menu;
    menu.init(flatItems(), true, false);
    qApp->setProperty("scalefactor", QVariant());
    // The scaled size is truncated. For example, a plain size of 13 at scale 1.5 gives 19.5, which
    // becomes 19.
    QCOMPARE(menu.font().pixelSize(), int(plain * scale));
    // Each entry is tall enough for its words.
    QAction *entry = menu.actions().first();
    QVERIFY(menu.actionGeometry(entry).height() >= QFontMetrics(menu.font()).height());
}

void tst_LmFileMenu::iconDirectoryWithoutImages()
{
    // The search path names a directory that this test never creates or fills.
    QDir::setSearchPaths(QStringLiteral("imageDir"), {QStringLiteral("/opt/quillspan/icons/")});
    LmFileMenu menu;
    menu.init(flatItems(), true, false);
    // iconDirectory is the first search path with the size folder appended, while
    // topLevelIconDirectory stays the relative "images/64_64".
    QCOMPARE(menu.iconDirectory(), QStringLiteral("/opt/quillspan/icons/64_64"));
    QCOMPARE(menu.topLevelIconDirectory(), QStringLiteral("images/64_64"));
}

void tst_LmFileMenu::subjectEntry_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // A translation ID as subject becomes its translated word. A plain name is kept as it is, and
    // only the "Subject:" prefix is translated.
    QTest::newRow("translated") << "ID_MODE_PREPARE" << "Subject: Prepare" << "学科：备课";
    QTest::newRow("untranslated") << "Geography" << "Subject: Geography" << "学科：Geography";
}

void tst_LmFileMenu::subjectEntry()
{
    QFETCH(QString, subject);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    FakeConfigManager config;
    config.values.insert(QStringLiteral("frameSubject"), subject);
    // One menu is wired to a settings store holding the same subject and one is not. Both must
    // show the same label once selectedSubjectName is called.
    LmFileMenu withApplication;
    withApplication.setILmApplication(&config);
    withApplication.init(itemsWithExport(), false, false);
    LmFileMenu without;
    without.init(itemsWithExport(), false, false);
    for (LmFileMenu *menu : {&withApplication, &without}) {
        menu->selectedSubjectName(subject);
        // The last top-level entry is the subject entry, whose text becomes the prefix plus the
        // subject.
        QCOMPARE(menu->actions().last()->text(), english);
    }
    QVERIFY(LmTranslations::install(QLocale(QLocale::Chinese, QLocale::China)));
    for (LmFileMenu *menu : {&withApplication, &without}) {
        // QTRY_COMPARE lets the menu handle the language change first. The two compares after it
        // then hold without waiting.
        QTRY_COMPARE(menu->actions().last()->text(), chinese);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("新建"));
        QCOMPARE(menu->actions().at(1)->menu()->title(), QStringLiteral("导出"));
    }
    // Puts English back for the tests that follow, which expect English labels.
    QVERIFY(LmTranslations::install(QLocale(QLocale::English)));
}

void tst_LmFileMenu::deactivationHides()
{
    LmFileMenu menu;
    menu.init(flatItems(), false, false);
    menu.popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The event is sent straight to the menu, so it is handled before sendEvent returns and the
    // menu is expected to be hidden already.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&menu, &deactivate);
    QVERIFY(!menu.isVisible());
}

QTEST_MAIN(tst_LmFileMenu)
#include "tst_lmfilemenu.moc"
