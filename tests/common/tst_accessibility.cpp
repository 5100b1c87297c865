/*
 * Checks the module's widgets for a screen reader and for a keyboard. Each widget is built by
 * build() against the fake host objects gathered in Host. It is then either walked for wordless
 * buttons without an accessible name, or driven through its pop-up lists by press(), which turns a
 * space-separated key list into key clicks on a window. Words is a translator used to see
 * accessible names follow a language change. The navigator test uses the panel fixture and a
 * polling timer, because its menu opens inside the key press. cleanup clears the application
 * properties that Host sets.
 */
#include "fakecanvas.h"
#include "fakeconfigmanager.h"
#include "fakepresentation.h"
#include "fakepresentationdata.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "lmbottomstatusbar.h"
#include "lmmessagewidget.h"
#include "pagescalewgt.h"
#include "panelfixture.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"
#include "testimages.h"

#include <QMenu>
#include <QPushButton>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// What the widgets of the module need from a host, with every picture the
// buttons show in place, so that icon-only buttons really are.
struct Host
{
    // Besides the slide commands, the registry holds the teaching action, so the teaching-start
    // menu has an action to run and teachingStartMenuByKeyboard can count its runs.
    Host()
        : registry(slideCommandIds() << QStringLiteral("ID_SCENARIO_TEACHING"))
        , presentation(5)
        , canvas(&presentation)
        , data(&presentation, true)
    {
        // The widgets read these application properties; cleanup sets them back to an invalid
        // QVariant after each function, so one function does not leak them into the next.
        qApp->setProperty("scalefactor", 1.0);
        qApp->setProperty("frameProportion", QStringLiteral("16:9"));
        // Each name becomes a .png path, e.g. "other/close" is registered as "other/close.png".
        for (const char *name : {"other/bottom_scale", "other/bottom_rover", "other/bottom_teaching", "other/bottom_menu",
                                 "64_64/ID_CONTENT_CHANGE", "64_64/ID_CONTENT_UNCHANGE", "other/close"})
            images.addImage(QStringLiteral("%1.png").arg(QLatin1String(name)));
    }

    TestImages images;
    RecordingActionsManager registry;
    // canvas and data are built from this member's address in the initializer list, and members
    // are built in declaration order, so it must stay declared before them.
    FakePresentation presentation;
    FakeCanvas canvas;
    FakePresentationData data;
    FakeConfigManager config;
    // Parent of the proportion picker only; the tests still own the picker through their
    // unique_ptr.
    QWidget owner;
};

// Each widget of the module, built and filled the way a host does it.
std::unique_ptr<QWidget> build(const QString &name, Host &host)
{
    // Names match the data rows; an unknown name falls through to a null pointer, which only
    // iconOnlyButtonsAreNamed checks before using it.
    if (name == QLatin1String("on-demand navigator")) {
        auto panel = std::make_unique<LmThumbnailPanel>();
        panel->setActionsManager(&host.registry);
        panel->setPresentation(&host.presentation);
        panel->setPresentationData(&host.data);
        panel->init();
        panel->loadPresentationData();
        return panel;
    }
    if (name == QLatin1String("fully-loaded navigator")) {
        auto panel = std::make_unique<WidgetThumbnail>();
        panel->setActionsManager(&host.registry);
        panel->setPresentation(&host.presentation);
        panel->init();
        panel->slotPresentationLoaded(0);
        return panel;
    }
    // startsWith lets both "bottom bar" and "bottom bar, reported" take this branch;
    // contains("reported") then picks the second row.
    if (name.startsWith(QLatin1String("bottom bar"))) {
        auto bar = std::make_unique<LmBottomStatusBar>();
        bar->setActionsManager(&host.registry);
        bar->setILmCanvas(&host.canvas);
        bar->setILmPresentationData(&host.data);
        bar->resize(900, 40);
        bar->init({});
        // Until the host reports them, the zoom and the proportion show
        // their picture alone.
        if (name.contains(QLatin1String("reported"))) {
            bar->updateScaleRate(1.0f);
            bar->updatePageScaleRate(QStringLiteral("16:9"));
            // The third call starts a progress report, the "progress" of the row that reports
            // everything.
            bar->processBegin(QStringLiteral("imageexport"), 10);
        }
        return bar;
    }
    if (name == QLatin1String("zoom menu")) {
        auto menu = std::make_unique<LmBottomScaleWidget>();
        menu->setILmCanvas(&host.canvas);
        menu->init();
        return menu;
    }
    if (name == QLatin1String("proportion picker")) {
        auto picker = std::make_unique<LmBottomPageScaleWidget>(&host.owner);
        picker->setConfigManger(&host.config);
        picker->initWidget({});
        picker->setCurScaleInfo(QStringLiteral("16:9"));
        return picker;
    }
    if (name == QLatin1String("teaching-start menu")) {
        auto menu = std::make_unique<LmBottomPlayWidget>();
        menu->setILmActionsManager(&host.registry);
        menu->setILmCanvas(&host.canvas);
        menu->setILmPresentationData(&host.data);
        menu->init({});
        return menu;
    }
    if (name.startsWith(QLatin1String("message dialog"))) {
        auto dialog = std::make_unique<LmMessageWidget>(nullptr, 1.0, 2, false);
        // A host names its answers; the close button is the dialog's own.
        dialog->setOkBtnText(QStringLiteral("OK"));
        dialog->setCancelText(QStringLiteral("Cancel"));
        // Only "message dialog, picture" sets a picture for the close button; the plain row leaves
        // the dialog's own sign, and both rows expect three buttons.
        if (name.contains(QLatin1String("picture")))
            dialog->setCloseBtnPixName(QStringLiteral("imageDir:/other/close.png"));
        return dialog;
    }
    return nullptr;
}

// True when `button` shows no words: an icon alone (no text, or text its
// tool-button style hides), or nothing at all.
bool showsNoWords(const QAbstractButton *button)
{
    // qobject_cast gives null for any other button, such as a QPushButton, so textHidden is false
    // and only its text decides.
    const auto *tool = qobject_cast<const QToolButton *>(button);
    // The icon must be there: a tool button in icon-only style with text "OK" and a null icon
    // makes textHidden false, so its words count.
    const bool textHidden = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull();
    // Text made of spaces alone counts as no words.
    return button->text().trimmed().isEmpty() || textHidden;
}

// The buttons under `root` that show no words and have no accessible name,
// described for a failure message.
QStringList unnamedIconOnlyButtons(const QWidget *root)
{
    QStringList unnamed;
    // findChildren searches recursively, so buttons inside nested child widgets are met too.
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (showsNoWords(button) && button->accessibleName().isEmpty()) {
            // Each line names the class, the object name, the "ID" property and the text, which is
            // enough to find the button in the failure message.
            unnamed << QStringLiteral("%1 \"%2\" (ID %3, text \"%4\")")
                           .arg(QLatin1String(button->metaObject()->className()), button->objectName(),
                                button->property("ID").toString(), button->text());
        }
    }
    return unnamed;
}

// Presses keys written as text ("Down Down Return") on a pop-up's window,
// the way the window system delivers them.
void press(QWindow *window, const QString &keys)
{
    // SkipEmptyParts keeps a doubled space from becoming an empty key.
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence(key);
        // Only the first key of each sequence is used; it combines key and modifiers in one int,
        // and the mask splits them, e.g. "Shift+F10" gives Key_F10 with ShiftModifier, and
        // "Return" gives Key_Return with none.
        const int combined = sequence[0];
        QTest::keyClick(window, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
}

// Says any key as the words of this translator, to see names follow the
// language.
class Words : public QTranslator
{
public:
    // A QTranslator with nothing loaded reports itself empty; this one holds no file but still
    // answers.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // Only sources beginning with "ID_" get words: "ID_SLIDE_COPY" becomes "words for
        // ID_SLIDE_COPY". Any other source gets a null string, which leaves it untranslated.
        return QLatin1String(source).startsWith(QLatin1String("ID_")) ? QStringLiteral("words for ") + QLatin1String(source)
                                                                     : QString();
    }
};

} // namespace

// A screen reader names every button of the module, and every pop-up list
// works from the keyboard alone.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup();
    void iconOnlyButtonsAreNamed_data();
    void iconOnlyButtonsAreNamed();
    void proportionQuestionButtonsAreNamed();
    void namesAreTranslatedLabels_data();
    void namesAreTranslatedLabels();
    void zoomMenuByKeyboard_data();
    void zoomMenuByKeyboard();
    void proportionPickerByKeyboard_data();
    void proportionPickerByKeyboard();
    void teachingStartMenuByKeyboard_data();
    void teachingStartMenuByKeyboard();
    void navigatorMenuByKeyboard_data();
    void navigatorMenuByKeyboard();
};

// Host sets these properties, and proportionPickerByKeyboard sets "frameProportion" again.
void tst_Accessibility::cleanup()
{
    qApp->setProperty("scalefactor", QVariant());
    qApp->setProperty("frameProportion", QVariant());
}

void tst_Accessibility::iconOnlyButtonsAreNamed_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("buttons"); // the walk must meet them all
    QTest::newRow("on-demand navigator") << "on-demand navigator" << 1;
    QTest::newRow("fully-loaded navigator") << "fully-loaded navigator" << 1;
    QTest::newRow("bottom bar, nothing reported yet") << "bottom bar" << 5;
    QTest::newRow("bottom bar, zoom, proportion and progress reported") << "bottom bar, reported" << 5;
    QTest::newRow("zoom menu") << "zoom menu" << 8;
    QTest::newRow("proportion picker") << "proportion picker" << 4;
    QTest::newRow("teaching-start menu (a page, no buttons)") << "teaching-start menu" << 0;
    QTest::newRow("message dialog, close as a picture") << "message dialog, picture" << 3;
    QTest::newRow("message dialog, close as a sign") << "message dialog" << 3;
}

void tst_Accessibility::iconOnlyButtonsAreNamed()
{
    QFETCH(QString, widget);
    QFETCH(int, buttons);
    Host host;
    // Declared after host, the widget is destroyed first, before owner and the fakes it points at.
    const std::unique_ptr<QWidget> root = build(widget, host);
    QVERIFY(root);
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root.get()));
    // The count is checked before the names, so a walk that missed buttons fails instead of
    // passing with nothing to check.
    QCOMPARE(root->findChildren<QAbstractButton *>().size(), buttons);
    const QStringList unnamed = unnamedIconOnlyButtons(root.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// The question the proportion picker asks before a narrower page, as the
// picker builds it.
void tst_Accessibility::proportionQuestionButtonsAreNamed()
{
    Host host;
    const std::unique_ptr<QWidget> widget = build(QStringLiteral("proportion picker"), host);
    auto *picker = static_cast<LmBottomPageScaleWidget *>(widget.get());
    int buttons = -1;
    QStringList unnamed;
    // A zero-delay timer fires only when an event loop turns; during click() that can only be the
    // question's own loop. The lambda counts the buttons there and presses Cancel to end it. If no
    // PageScaleWgt is modal, buttons stays -1 and the comparison below fails.
    QTimer::singleShot(0, [&] {
        auto *question = qobject_cast<PageScaleWgt *>(QApplication::activeModalWidget());
        if (!question)
            return;
        buttons = question->findChildren<QAbstractButton *>().size();
        unnamed = unnamedIconOnlyButtons(question);
        question->getCancelBtn()->click();
    });
    // Host and build leave 16:9 in force, so choosing the spaced "4 : 3" entry means a narrower
    // page and brings up the question.
    picker->entry(QStringLiteral("4 : 3"))->click();
    // Two choices, OK, Cancel and the close button.
    QCOMPARE(buttons, 5);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void tst_Accessibility::namesAreTranslatedLabels_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("key"); // the button's "ID", or the only tool button's key
    QTest::newRow("bar: zoom") << "bottom bar" << "ID_SLIDE_PAGE_SCALE";
    QTest::newRow("bar: proportion") << "bottom bar" << "ID_SETTING_SCALE";
    QTest::newRow("bar: roaming") << "bottom bar" << "ID_SLIDE_TRANSFORMER_ROVE";
    QTest::newRow("bar: teaching") << "bottom bar" << "ID_MODE_TEACHING";
    QTest::newRow("bar: teaching start page") << "bottom bar" << "ID_MODE_TEACHING_SELECT_PAGE";
    QTest::newRow("navigator: add page") << "on-demand navigator" << "ID_SLIDE_FILE_NEW";
    QTest::newRow("dialog: close") << "message dialog, picture" << "ID_CLOSED_TITLEBAR";
}

void tst_Accessibility::namesAreTranslatedLabels()
{
    QFETCH(QString, widget);
    QFETCH(QString, key);
    Host host;
    const std::unique_ptr<QWidget> root = build(widget, host);
    QAbstractButton *button = nullptr;
    // The last button whose "ID" matches the key wins; without any match the first tool button
    // found is used.
    for (QAbstractButton *candidate : root->findChildren<QAbstractButton *>()) {
        if (candidate->property("ID").toString() == key)
            button = candidate;
    }
    if (!button)
        button = root->findChild<QToolButton *>();
    QVERIFY(button);
    // Before Words is installed, the name is the key itself.
    QCOMPARE(button->accessibleName(), key);
    Words words;
    QCoreApplication::installTranslator(&words);
    // QTRY_COMPARE keeps the event loop running while it waits, so a rename that comes through a
    // later language-change event is still seen.
    QTRY_COMPARE(button->accessibleName(), QStringLiteral("words for ") + key);
    QCoreApplication::removeTranslator(&words);
    // Going back to the key after removal shows the name is worked out again on each language
    // change rather than kept.
    QTRY_COMPARE(button->accessibleName(), key);
}

void tst_Accessibility::zoomMenuByKeyboard_data()
{
    QTest::addColumn<QString>("inForce"); // takes the focus when the menu opens
    QTest::addColumn<QString>("keys");
    // The scales the fake canvas recorded, in order; an empty list means no zoom was applied.
    QTest::addColumn<QList<float>>("zoomed");
    QTest::newRow("down twice, Enter") << "100%" << "Down Down Return" << QList<float>{0.5f};
    // The list wraps: Up from 400% at the top reaches fit at the bottom, which the canvas records
    // as -0.01f, and Down from fit comes back to 400%.
    QTest::newRow("up past the top goes round to fit, Space") << "400%" << "Up Space" << QList<float>{-0.01f};
    QTest::newRow("down past fit goes round to 400%") << "ID_PAGE_SELF_ADAPT" << "Down Enter" << QList<float>{4.0f};
    QTest::newRow("Home, then Enter") << "33%" << "Home Return" << QList<float>{4.0f};
    QTest::newRow("End, then Enter") << "200%" << "End Return" << QList<float>{-0.01f};
    QTest::newRow("Escape chooses nothing") << "100%" << "Down Escape" << QList<float>();
}

void tst_Accessibility::zoomMenuByKeyboard()
{
    QFETCH(QString, inForce);
    QFETCH(QString, keys);
    QFETCH(QList<float>, zoomed);
    Host host;
    const std::unique_ptr<QWidget> widget = build(QStringLiteral("zoom menu"), host);
    auto *menu = static_cast<LmBottomScaleWidget *>(widget.get());
    // The second argument is true only when the entry in force is ID_PAGE_SELF_ADAPT, the fit
    // entry.
    menu->setCurScaleInfo(inForce, inForce == QLatin1String("ID_PAGE_SELF_ADAPT"));
    menu->move(400, 300);
    menu->show();
    // The key clicks and the focus check need the menu's window to be the active one, so the test
    // waits until it is.
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // On opening, the focus lands on the entry in force, so the arrow keys count from there.
    QCOMPARE(QApplication::focusWidget(), menu->entry(inForce));
    press(menu->windowHandle(), keys);
    QCOMPARE(host.canvas.scales, zoomed);
    // Every row, Escape included, ends with the menu hidden.
    QVERIFY(menu->isHidden());
}

void tst_Accessibility::proportionPickerByKeyboard_data()
{
    QTest::addColumn<QString>("inForce");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("announced"); // old, new, content; empty: nothing
    QTest::newRow("up twice, Enter") << "16:10" << "Up Up Return" << QStringList{"16:10", "16:9", "contentUnchange"};
    QTest::newRow("down past the last goes round, Space") << "16:10" << "Down Space"
                                                          << QStringList{"16:10", "16:9", "contentUnchange"};
    QTest::newRow("Escape chooses nothing") << "16:10" << "Up Escape" << QStringList();
}

void tst_Accessibility::proportionPickerByKeyboard()
{
    QFETCH(QString, inForce);
    QFETCH(QString, keys);
    QFETCH(QStringList, announced);
    Host host;
    // Set before build, so the picker is created under the proportion in force.
    qApp->setProperty("frameProportion", inForce);
    const std::unique_ptr<QWidget> widget = build(QStringLiteral("proportion picker"), host);
    auto *picker = static_cast<LmBottomPageScaleWidget *>(widget.get());
    // build sets "16:9" through the same call, so the entry in force is set again after it.
    picker->setCurScaleInfo(inForce);
    // Attached after the set-up calls, so only what the keys cause is counted.
    QSignalSpy changed(picker, &LmBottomPageScaleWidget::sigSettingFrameProportionChanged);
    picker->move(400, 300);
    picker->show();
    picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picker));
    // The entry labels are spaced ("16 : 10"), while the proportion values carry no spaces.
    QCOMPARE(QApplication::focusWidget(), picker->entry(QStringLiteral("16 : 10")));
    press(picker->windowHandle(), keys);
    QVERIFY(picker->isHidden());
    if (announced.isEmpty()) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(changed.count(), 1);
    // Up twice from 16:10 reaches 16:9, and Down wraps from 16:10 to the same entry, so both rows
    // expect the first three arguments to be 16:10, 16:9 and "contentUnchange".
    QCOMPARE((QStringList{changed.first().at(0).toString(), changed.first().at(1).toString(),
                          changed.first().at(2).toString()}),
             announced);
}

void tst_Accessibility::teachingStartMenuByKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QVariant>("index"); // where teaching starts; invalid: it does not
    QTest::addColumn<bool>("open");      // the menu still open after the keys
    QTest::newRow("down, Enter: the first page") << "Down Return" << QVariant(0) << false;
    QTest::newRow("down twice, Space: this page") << "Down Down Space" << QVariant(3) << false;
    QTest::newRow("up from nowhere reaches the last") << "Up Enter" << QVariant(3) << false;
    QTest::newRow("down past the last goes round") << "Down Down Down Return" << QVariant(0) << false;
    QTest::newRow("Enter before any arrow chooses nothing") << "Return" << QVariant() << true;
    QTest::newRow("Escape closes") << "Down Escape" << QVariant() << false;
}

void tst_Accessibility::teachingStartMenuByKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QVariant, index);
    QFETCH(bool, open);
    Host host;
    // With the current page at 3, "this page" starts teaching at index 3 and "the first page" at
    // 0. The list holds those two entries, so Down three times goes first, this, first.
    host.canvas.currentIndex = 3;
    const std::unique_ptr<QWidget> menu = build(QStringLiteral("teaching-start menu"), host);
    menu->move(400, 300);
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    auto *page = static_cast<LmBottomPlayWidget *>(menu.get())->quickWidget();
    // The QML page takes the focus some time after the window is exposed, hence the polling.
    QTRY_VERIFY(page->hasFocus());
    // Keys go to the host window, which passes them to the quick widget that holds the focus.
    press(menu->windowHandle(), keys);
    RecordingAction *teaching = host.registry.action(QStringLiteral("ID_SCENARIO_TEACHING"));
    // The action exists only because Host added its ID to the registry; a row with no index
    // expects no run at all.
    QCOMPARE(teaching->executeCount(), index.isValid() ? 1 : 0);
    if (index.isValid())
        QCOMPARE(teaching->lastExecuted().value(QStringLiteral("index")).toVariant(), index);
    QCOMPARE(menu->isVisible(), open);
}

void tst_Accessibility::navigatorMenuByKeyboard_data()
{
    QTest::addColumn<bool>("onDemand");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("keys");      // in the menu
    QTest::addColumn<QString>("triggered"); // empty: nothing
    // Every row is added once for each panel kind, and the panel's name goes in front of the row
    // name.
    const QList<QPair<const char *, bool>> panels{{"on-demand", true}, {"fully loaded", false}};
    for (const auto &panel : panels) {
        auto row = [&](const char *what) { return QByteArray(panel.first) + ", " + what; };
        // Down from no selection reaches the first entry, ID_LM_SLIDER_NEW_PAGE; Down twice
        // reaches ID_SLIDE_COPY, and Up reaches the last entry, ID_SLIDE_BOTTOM.
        QTest::newRow(row("menu key, down, Enter")) << panel.second << "Menu" << "Down Return" << "ID_LM_SLIDER_NEW_PAGE";
        QTest::newRow(row("Shift+F10, down twice, Space")) << panel.second << "Shift+F10" << "Down Down Space"
                                                            << "ID_SLIDE_COPY";
        QTest::newRow(row("menu key, up from nowhere: the last")) << panel.second << "Menu" << "Up Return"
                                                                   << "ID_SLIDE_BOTTOM";
        QTest::newRow(row("Shift+F10, Escape")) << panel.second << "Shift+F10" << "Down Escape" << "";
    }
}

void tst_Accessibility::navigatorMenuByKeyboard()
{
    QFETCH(bool, onDemand);
    QFETCH(QString, opening);
    QFETCH(QString, keys);
    QFETCH(QString, triggered);
    withPanel(onDemand, 4, QStringLiteral("16:9"), [&](auto &f) {
        f.load();
        QVERIFY(f.show());
        // Row 1 is made current; the menu must open over it.
        f.panel->setActiveByIndex(1);
        f.list()->setFocus();
        QTRY_VERIFY(f.list()->hasFocus());
        QStringList ran;
        for (const QString &id : slideCommandIds())
            connect(f.action(id), &QAction::triggered, [&ran, id] { ran << id; });
        // The centre of row 1 in global coordinates, compared exactly with the menu's position.
        const QPoint row = f.list()->viewport()->mapToGlobal(f.list()->visualItemRect(f.list()->item(1)).center());
        QPoint openedAt;
        bool leftOpen = false;
        // The list may deliver events before the menu opens (on the Shift
        // press, say): wait for the menu rather than for the first turn.
        QTimer watch;
        // The timer keeps firing inside any nested loop the menu runs, and stops itself at the
        // first pop-up it finds.
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            watch.stop();
            openedAt = menu->pos();
            press(menu->windowHandle(), keys);
            // Records whether the keys themselves closed the menu; close() then makes sure no
            // pop-up is left open for the checks that follow.
            leftOpen = menu->isVisible();
            menu->close();
        });
        watch.start();
        // If no menu ever opens, openedAt stays a null point and the comparison below fails.
        press(f.window.windowHandle(), opening);
        // Over the current row, whatever the pointer does.
        QCOMPARE(openedAt, row);
        QVERIFY(!leftOpen);
        QCOMPARE(ran, triggered.isEmpty() ? QStringList() : QStringList{triggered});
    });
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
