/*
 * Tests two slide thumbnail panels, LmThumbnailPanel (the on-demand one) and WidgetThumbnail, side
 * by side, mostly by running the same check on each. Each test builds a PanelFixture with a slide
 * count, calls load() and usually show(), then drives the list by mouse, keys, direct slot calls
 * or host slots such as slotPresentationChanged. It then compares the list's rows, current row and
 * selection, the signals the panel emits, and the properties and enabling the panel leaves on the
 * shared command actions. The clipboard and the application properties "scalefactor" and
 * "frameProportion" are shared across tests, so tests set the clipboard themselves and cleanup()
 * clears the properties. Context menus are read through menuEntries, which inspects the popup
 * while it is open and then closes it.
 */
#include "lmthumbnailcanvas.h"
#include "lmthumbnailitem.h"
#include "lmthumbnaillistwidget.h"
#include "panelfixture.h"
#include "qmlwarningguard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>

// QVector<int> is used as a QTest data column type and in QCOMPARE of selections, both of which go
// through the meta-type system.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// The entries of the menu that `open` pops up: command ids ("-" for a
// separator), with "!" in front of the disabled ones.
QStringList menuEntries(const std::function<void()> &open)
{
    // Filled from inside the timer callback, which runs while open() is still on the stack, so the
    // references it captures stay valid.
    QStringList entries;
    // A zero timer fires as soon as an event loop runs. When open() shows the menu with exec, that
    // loop is the menu's own, so the popup can be read while it is open.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // If no popup is active by then, the result is the single entry "no menu" rather than an
        // empty list, so an empty menu and a missing one give different results.
        if (!menu) {
            entries << "no menu";
            return;
        }
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                entries << "-";
            else
                entries << (action->isEnabled() ? "" : "!") + action->property("ID").toString();
        }
        // Closing ends the menu's exec loop, which lets open() return and the test go on.
        menu->close();
    });
    open();
    return entries;
}

// Opens the panel's context menu over one row, or below all rows, and returns its entries. It
// returns {"not shown"} when the window could not be shown, so that case fails the comparison
// instead of clicking into a hidden list.
template<class Panel>
QStringList contextMenu(int slides, int current, int clickedRow, bool realClick = false)
{
    PanelFixture<Panel> f(slides);
    f.load();
    if (!f.show())
        return {"not shown"};
    f.panel->setActiveByIndex(current);
    QWidget *viewport = f.list()->viewport();
    const QRect last = f.list()->visualItemRect(f.list()->item(slides - 1));
    // A clickedRow of -1 picks a point 20 pixels below the last row's bottom. For example, if the
    // last row spans y 352 to 435, the click lands at y 455 in the empty area under the rows.
    const QPoint at = clickedRow >= 0 ? f.list()->visualItemRect(f.list()->item(clickedRow)).center()
                                      : QPoint(last.center().x(), last.bottom() + 20);
    // Moves the cursor onto the click point, so any code that reads the cursor position sees the
    // same place as the event.
    QCursor::setPos(viewport->mapToGlobal(at));
    return menuEntries([&] {
        // A real click goes through the viewport's event handling. Otherwise the slot the list's
        // customContextMenuRequested signal would reach is called directly with the viewport
        // point.
        if (realClick) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &event);
        } else {
            f.panel->on_myTListWidget_customContextMenuRequested(at);
        }
    });
}

// Reports whether the context menu over row 1 offers paste with the given clipboard text.
template<class Panel>
bool pasteEnabled(const QString &clipboard)
{
    PanelFixture<Panel> f(3);
    f.load();
    if (!f.show())
        return false;
    QApplication::clipboard()->setText(clipboard);
    const QStringList entries = contextMenu<Panel>(3, 0, 1);
    // A disabled paste appears as "!ID_SLIDE_PASTE", so an exact match means paste is enabled.
    return entries.contains("ID_SLIDE_PASTE");
}

// Translates the add-page key and the slide commands' keys into words.
class WordsTranslator : public QTranslator
{
public:
    // Always claims to hold translations.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // Only these two keys get words. value() returns a null QString for any other key, and Qt
        // then falls back to the source text, so every other label keeps its key.
        static const QHash<QString, QString> words{{"ID_SLIDE_FILE_NEW", "New page"}, {"ID_SLIDE_COPY", "Copy"}};
        return words.value(QString::fromLatin1(source));
    }
};

} // namespace

// Each data-driven test names its panel in the row name, "panel" for LmThumbnailPanel and "widget"
// for WidgetThumbnail.
class tst_LmThumbnailPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Installed once, before the first test function runs.
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup();
    void contextMenu_data();
    void contextMenu();
    void contextMenuKeepsTheSelection();
    void pasteDetection_data();
    void pasteDetection();
    void currentAndSelectionReachTheCommands();
    void bCmdTellsUserFromHost();
    void loadSizes_data();
    void loadSizes();
    void emptyPresentation();
    void proportionChanges();
    void missingCommandsAreSkipped();
    void addButtonAndTranslation();
    void slidesArriveLoaded();
    void setActiveByIndexModifiers();
    void rowWidgetsStandOnTheirRows_data();
    void rowWidgetsStandOnTheirRows();
    void loadAskedForDuringALoad();
    void closedDuringALoad_data();
    void closedDuringALoad();
    void removalKeepsACurrentSelectedRow_data();
    void removalKeepsACurrentSelectedRow();
    void currentRowIsAlwaysSelected_data();
    void currentRowIsAlwaysSelected();
    void menuGivesBackTheHostsEnabling_data();
    void menuGivesBackTheHostsEnabling();
    void rightClickOnAPictureIsForItsRow();
};

// Runs after every test function. Setting a dynamic property to an invalid QVariant removes it, so
// a proportion or scale set by one test does not reach the next fixture.
void tst_LmThumbnailPanel::cleanup()
{
    qApp->setProperty("scalefactor", QVariant());
    qApp->setProperty("frameProportion", QVariant());
}

void tst_LmThumbnailPanel::contextMenu_data()
{
    QTest::addColumn<bool>("onDemand");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("clicked"); // -1: below the last row
    QTest::addColumn<bool>("realClick");
    QTest::addColumn<QStringList>("entries");

    // The test sets the clipboard to "plain words", which neither panel accepts as slides, so
    // paste is always listed but disabled.
    const QString paste = "!ID_SLIDE_PASTE"; // the clipboard holds no slides here
    // Builds the ten entries of a menu opened on a row, with up and down deciding the move
    // entries. For example, the on-demand panel with current row 0 of 5 gives full(false, true):
    // up and top are disabled, down and bottom are enabled.
    auto full = [&](bool up, bool down) {
        return QStringList{"ID_LM_SLIDER_NEW_PAGE", "ID_SLIDE_COPY", "ID_SLIDE_CUT", paste, "ID_SLIDE_DELETE", "-",
                           QString(up ? "" : "!") + "ID_SLIDE_UP", QString(down ? "" : "!") + "ID_SLIDE_DOWN",
                           QString(up ? "" : "!") + "ID_SLIDE_TOP", QString(down ? "" : "!") + "ID_SLIDE_BOTTOM"};
    };
    // The on-demand panel judges the move entries by the current row, the
    // other panel by the row clicked.
    QTest::newRow("panel: current first, clicked 3") << true << 5 << 0 << 3 << false << full(false, true);
    QTest::newRow("panel: current last, clicked 1") << true << 5 << 4 << 1 << false << full(true, false);
    // The on-demand panel judges by current row 2 of 5, so both directions are enabled even though
    // the click lands on a picture in row 3.
    QTest::newRow("panel: right-click on a picture") << true << 5 << 2 << 3 << true << full(true, true);
    // With a single row there is nowhere to move, so all four move entries are disabled.
    QTest::newRow("panel: one slide") << true << 1 << 0 << 0 << false << full(false, false);
    // Below the rows only adding a page and pasting are offered. The selection commands are left
    // out.
    QTest::newRow("panel: below the rows") << true << 5 << 2 << -1 << false
                                           << QStringList{"ID_LM_SLIDER_NEW_PAGE", paste};
    // The widget panel judges by clicked row 3 of 5, so both directions are enabled although row 0
    // is current.
    QTest::newRow("widget: current first, clicked 3") << false << 5 << 0 << 3 << false << full(true, true);
    QTest::newRow("widget: clicked first") << false << 5 << 3 << 0 << false << full(false, true);
    // Clicked row 4 is the last of 5, so only the upward moves are enabled.
    QTest::newRow("widget: clicked last, real click") << false << 5 << 0 << 4 << true << full(true, false);
    QTest::newRow("widget: one slide") << false << 1 << 0 << 0 << false << full(false, false);
    QTest::newRow("widget: below the rows") << false << 5 << 2 << -1 << true
                                            << QStringList{"ID_LM_SLIDER_NEW_PAGE", paste};
}

void tst_LmThumbnailPanel::contextMenu()
{
    QFETCH(bool, onDemand);
    QFETCH(int, slides);
    QFETCH(int, current);
    QFETCH(int, clicked);
    QFETCH(bool, realClick);
    QFETCH(QStringList, entries);
    // Keeps paste disabled for both panels, as the expected entries assume.
    QApplication::clipboard()->setText("plain words");
    // The :: is needed because the member contextMenu() hides the free template of the same name.
    const QStringList shown = onDemand ? ::contextMenu<LmThumbnailPanel>(slides, current, clicked, realClick)
                                       : ::contextMenu<WidgetThumbnail>(slides, current, clicked, realClick);
    QCOMPARE(shown, entries);
}

void tst_LmThumbnailPanel::contextMenuKeepsTheSelection()
{
    PanelFixture<LmThumbnailPanel> f(5);
    f.load();
    QVERIFY(f.show());
    // The list's flag is on after a plain load, as the host leaves it.
    QVERIFY(f.list()->getNeedHandlerLoseFoucs());
    bool handledWhileOpen = true;
    // Scheduled before menuEntries adds its own zero timer, so it fires first, while the menu is
    // open.
    QTimer::singleShot(0, [&] { handledWhileOpen = f.list()->getNeedHandlerLoseFoucs(); });
    menuEntries([&] { f.panel->on_myTListWidget_customContextMenuRequested(f.list()->visualItemRect(f.list()->item(1)).center()); });
    // Off while the menu is open, so it acts on the whole selection; the
    // host's choice is back once it has closed.
    QVERIFY(!handledWhileOpen);
    QVERIFY(f.list()->getNeedHandlerLoseFoucs());
    // With the host's value set to false, the menu must give back false rather than switch the
    // flag back on.
    f.list()->setNeedHandlerLoseFoucs(false);
    menuEntries([&] { f.panel->on_myTListWidget_customContextMenuRequested(f.list()->visualItemRect(f.list()->item(1)).center()); });
    QVERIFY(!f.list()->getNeedHandlerLoseFoucs());
}

void tst_LmThumbnailPanel::pasteDetection_data()
{
    QTest::addColumn<bool>("onDemand");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("enabled");
    // The on-demand panel expects JSON whose "type" contains the word in any case, so
    // "VQZSLIDE-copy" and "vqzslides" both count.
    QTest::newRow("panel: JSON type in capitals") << true << R"({"type":"VQZSLIDE-copy","rows":[1]})" << true;
    QTest::newRow("panel: JSON type, lower case") << true << R"({"type":"vqzslides"})" << true;
    QTest::newRow("panel: the word as plain text") << true << "vqzslide" << false;
    QTest::newRow("panel: JSON without type") << true << R"({"kind":"vqzslide"})" << false;
    QTest::newRow("panel: JSON of another type") << true << R"({"type":"image"})" << false;
    QTest::newRow("panel: empty") << true << "" << false;
    // The widget panel expects plain text that starts with the word in any case. JSON that names
    // the word only inside a field does not count.
    QTest::newRow("widget: text in capitals") << false << "VQZSLIDE:{\"rows\":[1]}" << true;
    QTest::newRow("widget: the word alone") << false << "vqzslide" << true;
    QTest::newRow("widget: JSON naming it") << false << R"({"type":"vqzslide"})" << false;
    QTest::newRow("widget: other text") << false << "slides" << false;
}

void tst_LmThumbnailPanel::pasteDetection()
{
    QFETCH(bool, onDemand);
    QFETCH(QString, clipboard);
    QFETCH(bool, enabled);
    QCOMPARE(onDemand ? pasteEnabled<LmThumbnailPanel>(clipboard) : pasteEnabled<WidgetThumbnail>(clipboard), enabled);
}

void tst_LmThumbnailPanel::currentAndSelectionReachTheCommands()
{
    PanelFixture<LmThumbnailPanel> f(6);
    f.load();
    QVERIFY(f.show());
    QSignalSpy selections(f.panel, &LmThumbnailPanel::SelectChanged);
    // Row 1 becomes current and selected. Selecting row 3 with QItemSelectionModel::Select then
    // adds it to the selection instead of replacing it.
    f.panel->setActiveByIndex(1);
    f.list()->setCurrentRow(3, QItemSelectionModel::Select);
    QVERIFY(selections.count() >= 1);
    // Every command that acts on a selection is handed the selected rows [1, 3] in its "sel"
    // property.
    const QJsonArray expected{1, 3};
    for (const char *id : {"ID_SLIDE_DELETE", "ID_SLIDE_COPY", "ID_SLIDE_CUT", "ID_SLIDE_UP", "ID_SLIDE_DOWN",
                           "ID_SLIDE_TOP", "ID_SLIDE_BOTTOM"})
        QCOMPARE(f.action(id)->property("sel").toJsonArray(), expected);
    // Paste gets only the current row, 3, as its target in "cur", and no "sel" property at all.
    QCOMPARE(f.action("ID_SLIDE_PASTE")->property("cur").toInt(), 3);
    QVERIFY(!f.action("ID_SLIDE_PASTE")->property("sel").isValid());
}

void tst_LmThumbnailPanel::bCmdTellsUserFromHost()
{
    PanelFixture<LmThumbnailPanel> f(4);
    QSignalSpy current(f.panel, &LmThumbnailPanel::currentChanged);
    f.load();
    // The load's first report, then setActiveByIndex(0) changes nothing more.
    QCOMPARE(current.count(), 1);
    // currentChanged carries the row and whether the user made the change. The load reports row 0
    // as not made by the user.
    QCOMPARE(current.takeFirst(), QVariantList({0, false}));
    QVERIFY(f.show());

    QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.list()->visualItemRect(f.list()->item(2)).center());
    QCOMPARE(current.count(), 1);
    // A mouse click reports row 2 as made by the user.
    QCOMPARE(current.takeFirst(), QVariantList({2, true}));

    f.presentation.insertSlide(3);
    // Kind 1 with the inserted rows is how insertions are reported here, and the panel makes the
    // new row 3 current. It reports that as a host change and retargets paste to it.
    f.panel->slotPresentationChanged(1, {3});
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.takeFirst(), QVariantList({3, false}));
    QCOMPARE(f.action("ID_SLIDE_PASTE")->property("cur").toInt(), 3);
}

void tst_LmThumbnailPanel::loadSizes_data()
{
    QTest::addColumn<bool>("onDemand");
    QTest::addColumn<QString>("proportion");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("widgetHeight");
    // Rows stay 164 wide and their height follows the proportion. The row widget is 4 or 5 pixels
    // taller than its item's size hint, for example 84 against 88 at 16:9.
    QTest::newRow("panel 16:9") << true << "16:9" << 84 << 88;
    QTest::newRow("panel 16:10") << true << "16:10" << 91 << 96;
    QTest::newRow("panel 4:3") << true << "4:3" << 105 << 110;
    // The other panel reads the application's proportion and knows only 4:3.
    QTest::newRow("widget 16:10") << false << "16:10" << 84 << 88;
    QTest::newRow("widget 4:3") << false << "4:3" << 105 << 110;
}

void tst_LmThumbnailPanel::loadSizes()
{
    QFETCH(bool, onDemand);
    QFETCH(QString, proportion);
    QFETCH(int, rowHeight);
    QFETCH(int, widgetHeight);
    qApp->setProperty("frameProportion", proportion);
    // A generic lambda, so the same body runs against the fixture of either panel type that
    // withPanel hands it.
    auto check = [&](auto &f) {
        f.load();
        QCOMPARE(f.list()->count(), 3);
        QCOMPARE(f.list()->item(2)->sizeHint(), QSize(164, rowHeight));
        QCOMPARE(f.list()->thumbnailAt(2)->height(), widgetHeight);
        // After a load the first row is current.
        QCOMPARE(f.list()->currentRow(), 0);
    };
    withPanel(onDemand, 3, proportion, check);
}

void tst_LmThumbnailPanel::emptyPresentation()
{
    PanelFixture<LmThumbnailPanel> f(0);
    QSignalSpy current(f.panel, &LmThumbnailPanel::currentChanged);
    QSignalSpy selections(f.panel, &LmThumbnailPanel::SelectChanged);
    f.load();
    QCOMPARE(f.list()->count(), 0);
    // An empty presentation leaves no current row and emits neither signal.
    QCOMPARE(f.list()->currentRow(), -1);
    QCOMPARE(current.count(), 0);
    QCOMPARE(selections.count(), 0);
}

void tst_LmThumbnailPanel::proportionChanges()
{
    PanelFixture<LmThumbnailPanel> f(3);
    f.panel->propertyChanged("4:3"); // no rows yet: nothing
    f.load();
    // Still 1.0 after the load, so the 4:3 change made before any rows existed was dropped.
    QCOMPARE(f.list()->addScale(), 1.0f);
    f.panel->propertyChanged("4:3");
    // 1.3333334f is the float nearest to 4/3, the 4:3 width over height.
    QCOMPARE(f.list()->addScale(), 1.3333334f);
    QCOMPARE(f.list()->item(1)->sizeHint(), QSize(164, 110));
    QCOMPARE(f.list()->thumbnailAt(1)->height(), 110);
    f.panel->propertyChanged("16:10");
    QCOMPARE(f.list()->item(1)->sizeHint(), QSize(164, 96));

    PanelFixture<WidgetThumbnail> w(2);
    // Unlike the on-demand panel, the widget panel applies the proportion even though it has
    // loaded no rows.
    w.panel->propertyChanged("4:3"); // runs on an empty panel too
    QCOMPARE(w.list()->addScale(), 1.3333334f);
    w.panel->propertyChanged("16:10");
    QCOMPARE(w.list()->addScale(), 1.0f);
}

void tst_LmThumbnailPanel::missingCommandsAreSkipped()
{
    // Only delete and paste exist among the commands, as the menu below confirms, and every other
    // command the panel uses is absent.
    PanelFixture<LmThumbnailPanel> f(3, "16:9", {}, {"ID_SLIDE_DELETE", "ID_SLIDE_PASTE"});
    f.load();
    QVERIFY(f.show());
    // Clicking add with no new-page command must not fail.
    f.panel->addButton()->click();
    f.list()->setCurrentRow(1, QItemSelectionModel::Select);
    QCOMPARE(f.action("ID_SLIDE_DELETE")->property("sel").toJsonArray(), QJsonArray({0, 1}));
    const QStringList entries =
        menuEntries([&] { f.panel->on_myTListWidget_customContextMenuRequested(f.list()->visualItemRect(f.list()->item(1)).center()); });
    // Only the commands that exist are listed, and the separator still follows them.
    QCOMPARE(entries, QStringList({"!ID_SLIDE_PASTE", "ID_SLIDE_DELETE", "-"}));
}

void tst_LmThumbnailPanel::addButtonAndTranslation()
{
    PanelFixture<LmThumbnailPanel> f(2);
    PanelFixture<WidgetThumbnail> w(2);
    f.load();
    QToolButton *button = f.panel->addButton();
    QCOMPARE(button->size(), QSize(164, 36));
    // The label may be elided to fit the 164-pixel button, so only a prefix of the key is
    // compared.
    QCOMPARE(button->text(), QStringLiteral("ID_SLIDE_FILE_NEW").left(button->text().size())); // elided key
    button->click();
    QCOMPARE(f.registry.action("ID_LM_SLIDER_NEW_PAGE")->calls.size(), 1);
    // The click runs the command itself through execute(), once.
    QCOMPARE(f.registry.action("ID_LM_SLIDER_NEW_PAGE")->calls.first().kind, QStringLiteral("execute()"));

    WordsTranslator words;
    QCoreApplication::installTranslator(&words);
    // installTranslator posts a LanguageChange event, so the relabel arrives through the event
    // loop that QTRY_COMPARE spins.
    QTRY_COMPARE(button->text(), QStringLiteral("New page"));
    QCOMPARE(w.panel->addButton()->text(), QStringLiteral("New page"));
    // Only the on-demand panel relabels the commands.
    QCOMPARE(f.action("ID_SLIDE_COPY")->text(), QStringLiteral("Copy"));
    QCOMPARE(w.action("ID_SLIDE_COPY")->text(), QStringLiteral("ID_SLIDE_COPY"));
    // Removed so the words do not reach later tests, which expect the raw keys.
    QCoreApplication::removeTranslator(&words);
}

void tst_LmThumbnailPanel::slidesArriveLoaded()
{
    // The third argument lists the slides that start unloaded, 1 and 6, as the row checks below
    // confirm.
    PanelFixture<LmThumbnailPanel> f(8, "16:9", {1, 6});
    f.load();
    QVERIFY(f.show());
    auto *list = static_cast<LmThumbnailListWidget *>(f.list());
    QVERIFY(!list->itemAt(1)->isLoaded());
    QSignalSpy requests(f.panel, &LmThumbnailPanel::signalGetSlide);
    // Emitting the scroll bar's sliderReleased by hand asks the panel to fetch what is in view.
    Q_EMIT list->verticalScrollBar()->sliderReleased();
    QCOMPARE(requests.count(), 1);
    // The request names the slides by id. Only row 1's slide, "S2", is unloaded and in view, so it
    // is the only one asked for.
    QCOMPARE(requests.first().first().toStringList().first(), QStringLiteral("S2"));

    f.presentation.slide(1)->loaded = true;
    f.panel->slotSlideLoaded(f.presentation.slide(1));
    QVERIFY(list->itemAt(1)->isLoaded());
    FakeSlide stranger("X", QRectF(0, 0, 10, 10));
    // A slide the presentation does not hold is ignored, and row 6 stays unloaded.
    f.panel->slotSlideLoaded(&stranger); // not in the presentation: nothing
    QVERIFY(!list->itemAt(6)->isLoaded());
}

void tst_LmThumbnailPanel::setActiveByIndexModifiers()
{
    PanelFixture<LmThumbnailPanel> f(5);
    f.load();
    QVERIFY(f.show());
    f.panel->setActiveByIndex(1);
    // A ctrl-press with the left button held, as during a ctrl-click.
    QTest::mousePress(f.panel->addButton(), Qt::LeftButton, Qt::ControlModifier);
    // Some platforms do not reflect synthetic presses in QApplication's button and modifier state,
    // and without it the check below would measure nothing.
    if (QApplication::mouseButtons() != Qt::LeftButton || QApplication::keyboardModifiers() != Qt::ControlModifier)
        QSKIP("this platform does not report synthetic button state");
    f.panel->setActiveByIndex(2);
    QTest::mouseRelease(f.panel->addButton(), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(f.list()->getSelections(), QVector<int>({1, 2}));
}

void tst_LmThumbnailPanel::rowWidgetsStandOnTheirRows_data()
{
    addPanelRows();
}

// Rows of a fresh load and inserted rows differ in height, and most rows of
// a long presentation are out of view: every row widget must still stand
// exactly on its row (it keeps its own fixed size), and every row in view
// must show.
void tst_LmThumbnailPanel::rowWidgetsStandOnTheirRows()
{
    QFETCH(bool, onDemand);
    auto check = [](auto &f) {
        f.load();
        QVERIFY(f.show());
        LmThumbnailListBase *list = f.list();
        auto placedRight = [&](const char *step) {
            // Lets deferred layout and show or hide work run before positions are compared.
            QCoreApplication::processEvents();
            const QRect view = list->viewport()->rect();
            int shown = 0;
            for (int row = 0; row < list->count(); ++row) {
                const QRect rect = list->visualItemRect(list->item(row));
                ThumbnailItem *thumbnail = list->thumbnailAt(row);
                // A row widget must sit exactly at its item's top-left corner, and a widget whose
                // row meets the viewport must not be hidden. Widgets for rows out of view may be
                // hidden.
                if (thumbnail->pos() != rect.topLeft() || (rect.intersects(view) && thumbnail->isHidden())) {
                    qWarning("%s: row %d stands at %d (%s), its row at %d", step, row, thumbnail->y(),
                             thumbnail->isHidden() ? "hidden" : "shown", rect.y());
                    // Stops at the first misplaced row, after logging where it stands.
                    return false;
                }
                shown += thumbnail->isHidden() ? 0 : 1;
            }
            // At least one row must be showing, so an all-hidden list also fails.
            return shown > 0;
        };
        QVERIFY(placedRight("loaded"));
        // The presentation changes first, then the panel hears of it, as the host would do it.
        auto insert = [&](QVector<int> rows) {
            for (int row : rows)
                f.presentation.insertSlide(row);
            f.panel->slotPresentationChanged(1, rows);
        };
        insert({0});
        QVERIFY(placedRight("inserted at the top"));
        insert({12});
        QVERIFY(placedRight("inserted in the middle"));
        // Rows are inserted in ascending order, each index counted after the earlier insertions.
        insert({2, 30});
        QVERIFY(placedRight("two inserted"));
        f.presentation.removeSlide(1);
        // Kind 2 reports the removed rows.
        f.panel->slotPresentationChanged(2, {1});
        QVERIFY(placedRight("removed"));
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
        QVERIFY(placedRight("scrolled"));
        f.panel->propertyChanged("4:3");
        QVERIFY(placedRight("proportion changed"));
    };
    withPanel(onDemand, 40, QStringLiteral("16:9"), check);
}

// Filling the rows delivers posted events; a host call queued before the
// load may ask for the rows again from inside it.
void tst_LmThumbnailPanel::loadAskedForDuringALoad()
{
    PanelFixture<LmThumbnailPanel> f(100);
    QVERIFY(f.show());
    int rowsWhenAskedAgain = -1;
    // Queued, so it runs only when an event loop delivers posted events. Filling the rows does
    // that, so the call lands in the middle of the first load.
    QMetaObject::invokeMethod(
        f.panel,
        [&] {
            rowsWhenAskedAgain = f.list()->count();
            f.load();
        },
        Qt::QueuedConnection);
    f.load();
    // A count strictly between 0 and 100 proves the second load began while the first was still
    // filling rows.
    QVERIFY2(rowsWhenAskedAgain > 0 && rowsWhenAskedAgain < 100, "the second load did not start inside the first");
    QCoreApplication::processEvents();
    QCOMPARE(f.list()->count(), 100);
    QCOMPARE(f.list()->thumbnailAt(99)->indexLabel()->text(), QStringLiteral("100"));
    QCOMPARE(f.list()->currentRow(), 0);
    // The outer load must not leave updates disabled or the viewport hidden after the inner load
    // has finished.
    QVERIFY(f.list()->updatesEnabled());
    QVERIFY(f.list()->viewport()->isVisible());
    QVERIFY(f.list()->thumbnailAt(0)->isVisible());
}

void tst_LmThumbnailPanel::closedDuringALoad_data()
{
    addPanelRows();
}

// A host call queued before the load may close the navigator from inside it;
// the load then ends without touching what is gone.
void tst_LmThumbnailPanel::closedDuringALoad()
{
    QFETCH(bool, onDemand);
    auto check = [](auto &f) {
        QVERIFY(f.show());
        // QPointer turns null when the panel is deleted, which shows the close really happened.
        QPointer<QWidget> panel = f.panel;
        int rowsWhenClosed = -1;
        QObject host;
        // Bound to a separate host object rather than the panel, so deleting the panel does not
        // cancel the call that deletes it.
        QMetaObject::invokeMethod(
            &host,
            [&] {
                rowsWhenClosed = f.list()->count();
                delete f.panel;
            },
            Qt::QueuedConnection);
        f.load();
        QVERIFY2(rowsWhenClosed > 0 && rowsWhenClosed < 100, "the panel was not closed inside the load");
        QVERIFY(panel.isNull());
        QCoreApplication::processEvents();
        // template is required because the fixture's type depends on the generic lambda's
        // parameter. After deferred deletions run, no list widget may remain under the window.
        QVERIFY(f.window.template findChildren<LmThumbnailListBase *>().isEmpty());
    };
    withPanel(onDemand, 100, QStringLiteral("16:9"), check);
}

void tst_LmThumbnailPanel::removalKeepsACurrentSelectedRow_data()
{
    QTest::addColumn<bool>("onDemand");
    // For example {3, 1, 2}: row 2 is clicked, then rows 1 and 3 are control-clicked, so row 3
    // ends up current.
    QTest::addColumn<QVector<int>>("selected"); // the first one is made current last
    QTest::addColumn<QVector<int>>("removed");
    QTest::addColumn<int>("current");
    QTest::addColumn<QVector<int>>("selectedAfter");
    const struct
    {
        const char *name;
        QVector<int> selected, removed;
        int current;
        QVector<int> selectedAfter;
    } cases[] = {
        {"the current page", {2}, {2}, 2, {2}},
        {"several pages", {3, 1, 2}, {1, 2, 3}, 1, {1}},
        {"the last pages", {5, 4}, {4, 5}, 3, {3}},
        {"a page above the current one", {4}, {1}, 3, {3}},
        {"a page below the current one", {1}, {4}, 1, {1}},
    };
    for (bool onDemand : {true, false}) {
        for (const auto &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(onDemand ? "panel" : "widget", c.name)))
                << onDemand << c.selected << c.removed << c.current << c.selectedAfter;
        }
    }
}

void tst_LmThumbnailPanel::removalKeepsACurrentSelectedRow()
{
    QFETCH(bool, onDemand);
    QFETCH(QVector<int>, selected);
    QFETCH(QVector<int>, removed);
    QFETCH(int, current);
    QFETCH(QVector<int>, selectedAfter);
    withPanel(onDemand, 6, QStringLiteral("16:9"), [&](auto &f) {
        f.load();
        QVERIFY(f.show());
        QList<int> reported;
        // decay_t gives the panel class, so its currentChanged signal can be named for either
        // panel type. The slot takes only the row, which Qt allows even when the signal carries
        // more arguments.
        QObject::connect(f.panel, &std::decay_t<decltype(*f.panel)>::currentChanged, f.panel,
                         [&](int row) { reported << row; });
        // Ctrl-clicks build the selection, the last click on the current row.
        QWidget *viewport = f.list()->viewport();
        auto centre = [&](int row) { return f.list()->visualItemRect(f.list()->item(row)).center(); };
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre(selected.last()));
        for (int i = selected.size() - 2; i >= 0; --i)
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centre(selected.at(i)));
        QCOMPARE(f.list()->currentRow(), selected.first());
        reported.clear();

        // Removed from the highest index down, so each remaining index still points at the
        // intended slide.
        for (auto it = removed.crbegin(); it != removed.crend(); ++it)
            f.presentation.removeSlide(*it);
        f.panel->slotPresentationChanged(2, removed);
        QCOMPARE(f.list()->currentRow(), current);
        QCOMPARE(f.list()->getSelections(), selectedAfter);
        // The panel must announce the new current row, whatever it reported along the way.
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.last(), current);
        QVERIFY(f.list()->thumbnailAt(current)->isSelected());
        // The current row's picture must show the slide now at that index, not a removed one.
        QCOMPARE(f.list()->thumbnailAt(current)->canvas()->scene(), &f.presentation.slide(current)->scene);
    });
}

void tst_LmThumbnailPanel::currentRowIsAlwaysSelected_data()
{
    addPanelRows();
}

void tst_LmThumbnailPanel::currentRowIsAlwaysSelected()
{
    QFETCH(bool, onDemand);
    withPanel(onDemand, 6, QStringLiteral("16:9"), [&](auto &f) {
        f.load();
        QVERIFY(f.show());
        int shown = -1;
        QObject::connect(f.panel, &std::decay_t<decltype(*f.panel)>::currentChanged, f.panel,
                         [&](int row) { shown = row; });
        QWidget *viewport = f.list()->viewport();
        auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(viewport, Qt::LeftButton, modifiers,
                              f.list()->visualItemRect(f.list()->item(row)).center());
            // The page the host shows is the current row, and it is selected.
            QCOMPARE(shown, f.list()->currentRow());
            QVERIFY(f.list()->getSelections().contains(f.list()->currentRow()));
        };
        // Trace: 1 gives selection {1} with row 1 current. Control on 4 gives {1, 4} with 4
        // current. Control on 2 gives {1, 2, 4} with 2 current.
        click(1, Qt::NoModifier);
        click(4, Qt::ControlModifier);
        click(2, Qt::ControlModifier);
        QCOMPARE(f.list()->getSelections(), QVector<int>({1, 2, 4}));
        // Taking the current row out of the selection moves the current row
        // to the nearest row still selected.
        click(2, Qt::ControlModifier);
        QCOMPARE(f.list()->getSelections(), QVector<int>({1, 4}));
        QCOMPARE(f.list()->currentRow(), 1);
        click(1, Qt::ControlModifier);
        QCOMPARE(f.list()->currentRow(), 4);
        // The last selected row stays selected.
        click(4, Qt::ControlModifier);
        QCOMPARE(f.list()->getSelections(), QVector<int>({4}));
        // The list needs focus for the key press to reach it. Down moves to row 5 and replaces the
        // selection with it.
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Down);
        QCOMPARE(shown, 5);
        QCOMPARE(f.list()->getSelections(), QVector<int>({5}));
    });
}

void tst_LmThumbnailPanel::menuGivesBackTheHostsEnabling_data()
{
    addPanelRows();
}

void tst_LmThumbnailPanel::menuGivesBackTheHostsEnabling()
{
    QFETCH(bool, onDemand);
    withPanel(onDemand, 4, QStringLiteral("16:9"), [&](auto &f) {
        f.load();
        QVERIFY(f.show());
        QApplication::clipboard()->setText("plain words");
        // The menu shows down enabled on row 0 of 4, so it sets its own enabling while open and
        // must restore this choice when it closes.
        f.action("ID_SLIDE_DOWN")->setEnabled(false); // the host's own choice
        const QStringList ids{"ID_SLIDE_UP", "ID_SLIDE_TOP", "ID_SLIDE_DOWN", "ID_SLIDE_BOTTOM", "ID_SLIDE_PASTE"};
        auto states = [&] {
            QStringList s;
            for (const QString &id : ids)
                s << (f.action(id)->isEnabled() ? "" : "!") + id;
            return s;
        };
        const QStringList before = states();
        // On the first row the menu disables the upward moves and paste...
        const QStringList shown = menuEntries([&] {
            f.panel->on_myTListWidget_customContextMenuRequested(f.list()->visualItemRect(f.list()->item(0)).center());
        });
        QVERIFY(shown.contains("!ID_SLIDE_UP"));
        QVERIFY(shown.contains("!ID_SLIDE_PASTE"));
        QVERIFY(shown.contains("ID_SLIDE_DOWN"));
        // ...and the host's menus and shortcuts, which share the actions,
        // find them as they were.
        QCOMPARE(states(), before);

        // Below the rows, a new page or pasted pages go at the end.
        f.panel->setActiveByIndex(1);
        // One row height below the centre of the last row is a point in the empty area under the
        // rows.
        const QRect last = f.list()->visualItemRect(f.list()->item(3));
        int newPageAfter = -1;
        // Scheduled before menuEntries' timer, so it reads the property while the menu is open.
        QTimer::singleShot(0, [&] { newPageAfter = f.action("ID_LM_SLIDER_NEW_PAGE")->property("cur").toInt(); });
        menuEntries([&] { f.panel->on_myTListWidget_customContextMenuRequested(last.center() + QPoint(0, last.height())); });
        // While the menu is open, a new page is placed after row 3, the last row.
        QCOMPARE(newPageAfter, 3);
        // Once the menu closes, both commands target current row 1 again.
        QCOMPARE(f.action("ID_LM_SLIDER_NEW_PAGE")->property("cur").toInt(), 1);
        QCOMPARE(f.action("ID_SLIDE_PASTE")->property("cur").toInt(), 1);
    });
}

void tst_LmThumbnailPanel::rightClickOnAPictureIsForItsRow()
{
    // The widget panel judges the move entries by the row clicked, so the event is sent to the
    // picture inside row 3.
    PanelFixture<WidgetThumbnail> f(6);
    f.load();
    QVERIFY(f.show());
    f.panel->setActiveByIndex(3);
    LmThumbnailCanvas *picture = f.list()->thumbnailAt(3)->canvas();
    const QPoint at(5, 5);
    QCursor::setPos(picture->mapToGlobal(at));
    const QStringList shown = menuEntries([&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
        QCoreApplication::sendEvent(picture, &event);
    });
    // Row 3 of 6 can move both ways.
    QVERIFY2(shown.contains("ID_SLIDE_UP") && shown.contains("ID_SLIDE_DOWN"), qPrintable(shown.join(' ')));
}

// Defines main(), which creates the application object and runs every private slot above as a
// test.
QTEST_MAIN(tst_LmThumbnailPanel)
#include "tst_lmthumbnailpanel.moc"
