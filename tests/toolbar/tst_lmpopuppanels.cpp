/*
 * Tests the mind-map panel of three type buttons and the media panel of four command buttons, each
 * built against a RecordingActionsManager or a null registry. Each test sets the "scalefactor"
 * property, builds the panels with initUi or init, then clicks, types or changes the active
 * window. It then checks stylesheets, sizes, layout, labels, the lookups and calls the registry
 * recorded, and whether the panel hid itself. init restores the scale and icon path before every
 * test, and the button helper finds a panel button by its "ID" property.
 */
#include "definemenuwidget.h"
#include "lmmindmapwidget.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"

#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// The toolbar's two button panels: mind-map types and media.
class tst_LmPopupPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Installed once, before the first test, for the whole run.
    void initTestCase() { QmlWarningGuard::install(); }
    void init()
    {
        // Both values are reset here because sizesFollowTheScale and missingIconsFallBack change
        // them. Without this, a later test would build its panels at scale 2.0 or against an empty
        // icon directory.
        qApp->setProperty("scalefactor", 1.0);
        QDir::setSearchPaths(QStringLiteral("imageDir"), {QStringLiteral(QUILLSPAN_DEMO_ICONS)});
    }
    void sizesFollowTheScale_data();
    void sizesFollowTheScale();
    void missingIconsFallBack();
    void otherMediaIdentifier();
    void mindmapButtonsRunTheirType_data();
    void mindmapButtonsRunTheirType();
    void mediaButtonsRunTheirCommand_data();
    void mediaButtonsRunTheirCommand();
    void withoutRegistryAClickOnlyHides();
    void otherSendersAreIgnored();
    void hideOnDeactivationOrEscape_data();
    void hideOnDeactivationOrEscape();
    void retranslatesWithElision();

private:
    // Returns the first button whose "ID" property equals id, or nullptr when none does. The
    // callers use the result directly, so the ids in the data rows must match the panels' own.
    static QToolButton *button(const QVector<QToolButton *> &buttons, const QString &id)
    {
        for (QToolButton *b : buttons) {
            if (b->property("ID").toString() == id)
                return b;
        }
        return nullptr;
    }
};

void tst_LmPopupPanels::sizesFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("hoverBorder");
    // The expected plain border is the scale but not below 1, so 0.8 still gives "1". The hover
    // border is twice the scale, so 0.8 gives "1.6".
    QTest::newRow("0.8") << 0.8 << "1" << "1.6";
    QTest::newRow("1.0") << 1.0 << "1" << "2";
    QTest::newRow("1.5") << 1.5 << "1.5" << "3";
    QTest::newRow("2.0") << 2.0 << "2" << "4";
}

void tst_LmPopupPanels::sizesFollowTheScale()
{
    QFETCH(double, scale);
    QFETCH(QString, border);
    QFETCH(QString, hoverBorder);
    qApp->setProperty("scalefactor", scale);
    RecordingActionsManager registry;
    LmMindmapWidget mindmap(&registry);
    mindmap.initUi();
    DefineMenuWidget media(&registry);
    media.init({});
    // Laid out as shown.
    mindmap.show();
    media.show();
    // QString::number drops trailing zeros, so 1.0 gives "4", 1.5 gives "6" and 0.8 gives "3.2".
    const QString radius = QString::number(scale * 4);
    const QString style = QStringLiteral("QToolButton{padding:1px;background-color:white;border-radius:%1;margin: 1px;"
                                         "border:%2 solid #cfcfcf;}QToolButton:checked,QToolButton:hover{background-color:"
                                         "white;border-radius:%1px;margin: 0px;border:%3 solid rgb(127, 216, 178);}"
                                         "QWidget{background-color:#ffffff;}")
                              .arg(radius, border, hoverBorder);
    QCOMPARE(mindmap.styleSheet(), style);
    QCOMPARE(media.styleSheet(), style);
    QCOMPARE(mindmap.panelButtons().size(), 3);
    for (QToolButton *b : mindmap.panelButtons()) {
        // Sizes are truncated to int. At 0.8 a button is 57 by 57 (57.6 cut down), and the font is
        // 9 pixels (9.6 cut down).
        QCOMPARE(b->size(), QSize(int(scale * 72), int(scale * 72)));
        QCOMPARE(b->iconSize(), QSize(int(scale * 48), int(scale * 32)));
        QCOMPARE(b->styleSheet(), QStringLiteral("color:#333333;font-size:%1px;").arg(int(12 * scale)));
        // The rule takes effect: words at 12 pixels times the scale, dark grey.
        b->ensurePolished();
        QCOMPARE(b->font().pixelSize(), int(12 * scale));
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(0x33, 0x33, 0x33));
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!b->isCheckable());
    }
    QCOMPARE(media.panelButtons().size(), 4);
    for (QToolButton *b : media.panelButtons()) {
        QCOMPARE(b->size(), QSize(int(scale * 76), int(scale * 76)));
        QCOMPARE(b->iconSize(), QSize(int(scale * 40), int(scale * 40)));
        QCOMPARE(b->styleSheet(), QStringLiteral("color:#333333;font-size:%1px;").arg(int(12 * scale)));
        b->ensurePolished();
        QCOMPARE(b->font().pixelSize(), int(12 * scale));
    }
    // One row of three, and two rows of two.
    QCOMPARE(mindmap.panelButtons().at(2)->y(), mindmap.panelButtons().at(0)->y());
    QVERIFY(mindmap.panelButtons().at(2)->x() > mindmap.panelButtons().at(1)->x());
    QCOMPARE(media.panelButtons().at(1)->y(), media.panelButtons().at(0)->y());
    QVERIFY(media.panelButtons().at(2)->y() > media.panelButtons().at(0)->y());
    QCOMPARE(media.panelButtons().at(2)->x(), media.panelButtons().at(0)->x());
    // The media panel's frame, found by object name, must carry a graphics effect.
    QFrame *frame = media.findChild<QFrame *>(QStringLiteral("moreMainFrameUI"));
    QVERIFY(frame);
    QVERIFY(frame->graphicsEffect());
}

void tst_LmPopupPanels::missingIconsFallBack()
{
    // An empty temporary directory leaves imageDir with no icon files, so every panel icon comes
    // from a fallback.
    QTemporaryDir empty;
    QDir::setSearchPaths(QStringLiteral("imageDir"), {empty.path()});
    qApp->setProperty("scalefactor", 1.5);
    LmMindmapWidget mindmap(nullptr);
    mindmap.initUi();
    DefineMenuWidget media(nullptr);
    media.init({});
    for (QToolButton *b : mindmap.panelButtons())
        QVERIFY(b->icon().pixmap(48, 32).isNull());
    for (QToolButton *b : media.panelButtons()) {
        // 42 is 28 × 1.5. This matches the 28 by 28 that otherMediaIdentifier expects at scale 1.0
        // for an id with no media key.
        QCOMPARE(b->iconSize(), QSize(42, 42));
        QVERIFY(!b->icon().isNull());
    }
    // These built-in resource images must load whatever the search path holds.
    QVERIFY(!QPixmap(QStringLiteral(":/moreimages/icon.png")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/moreimages/morecircle.png")).isNull());
}

void tst_LmPopupPanels::otherMediaIdentifier()
{
    // The registry knows only this one id, which is not among the panel's four media commands.
    RecordingActionsManager registry({"ID_MEDIA_INSERT_WEB"});
    DefineMenuWidget media(&registry);
    media.init({});
    QToolButton *other = media.addbutton(QStringLiteral("ID_MEDIA_INSERT_WEB"));
    // An id without a media key gets an empty label.
    QCOMPARE(other->text(), QString());
    QCOMPARE(other->iconSize(), QSize(28, 28));
    // The media-key lookup is case-sensitive: the lower-case form of the picture id maps to
    // nothing.
    QCOMPARE(DefineMenuWidget::mediaKey(QStringLiteral("id_media_insert_img")), QString());
    media.show();
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(registry.action("ID_MEDIA_INSERT_WEB")->executeCount(), 1);
    QVERIFY(media.isHidden());
}

void tst_LmPopupPanels::mindmapButtonsRunTheirType_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("logic") << "ID_MINDMAP_LOGIC";
    QTest::newRow("organisation") << "ID_MINDMAP_ORGANIZATION";
    QTest::newRow("fishbone") << "ID_MINDMAP_FISHGRAPH";
}

void tst_LmPopupPanels::mindmapButtonsRunTheirType()
{
    QFETCH(QString, type);
    // All three type buttons run the single command ID_ITEM_MINDMAP. Only the infoProperty inside
    // "property" changes with the button; the scenario, eventid and from fields stay fixed.
    RecordingActionsManager registry({"ID_ITEM_MINDMAP"});
    LmMindmapWidget mindmap(&registry);
    mindmap.initUi();
    mindmap.show();
    // The click is sent only after the window is exposed, so it reaches a mapped widget.
    QVERIFY(QTest::qWaitForWindowExposed(&mindmap));
    QTest::mouseClick(button(mindmap.panelButtons(), type), Qt::LeftButton);
    RecordingAction *action = registry.action("ID_ITEM_MINDMAP");
    QCOMPARE(action->calls.size(), 1);
    QCOMPARE(action->calls.at(0).kind, QStringLiteral("execute(json)"));
    QCOMPARE(action->calls.at(0).params,
             QJsonObject({{"scenario", "ID_SCENARIO_PREPARING"},
                          {"eventid", "ID_ITEM_MINDMAP"},
                          {"from", "ID_APP_WHITBOARD"},
                          {"property", QJsonObject{{"infoProperty", type}}}}));
    QVERIFY(mindmap.isHidden());
}

void tst_LmPopupPanels::mediaButtonsRunTheirCommand_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("audio") << "ID_MEDIA_INSERT_AUDIO" << "ID_RESOURCE_AUDIO";
    QTest::newRow("video") << "ID_MEDIA_INSERT_VIDEO" << "ID_RESOURCE_MOVIE";
    QTest::newRow("picture") << "ID_MEDIA_INSERT_IMG" << "ID_RESOURCE_PICTURE";
    QTest::newRow("document") << "ID_MEDIA_INSERT_DOC" << "ID_RESOURCE_FILE";
}

void tst_LmPopupPanels::mediaButtonsRunTheirCommand()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    RecordingActionsManager registry({"ID_MEDIA_INSERT_AUDIO", "ID_MEDIA_INSERT_VIDEO", "ID_MEDIA_INSERT_IMG",
                                      "ID_MEDIA_INSERT_DOC"});
    DefineMenuWidget media(&registry);
    // Even when init gets parameters, a media button calls plain execute(), not execute(json).
    media.init({{"from", "toolbar"}});
    media.show();
    QVERIFY(QTest::qWaitForWindowExposed(&media));
    QToolButton *b = button(media.panelButtons(), id);
    QCOMPARE(DefineMenuWidget::mediaKey(id), key);
    // The label is the media key, elided on the right to the button width minus 2 pixels.
    QCOMPARE(b->text(), QFontMetrics(b->font()).elidedText(key, Qt::ElideRight, b->width() - 2));
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(media.isHidden());
    // Only the clicked command runs, once. The other three stay at zero.
    for (const QString &other : {"ID_MEDIA_INSERT_AUDIO", "ID_MEDIA_INSERT_VIDEO", "ID_MEDIA_INSERT_IMG", "ID_MEDIA_INSERT_DOC"}) {
        RecordingAction *action = registry.action(other);
        QCOMPARE(action->executeCount(), other == id ? 1 : 0);
        if (other == id)
            QCOMPARE(action->calls.at(0).kind, QStringLiteral("execute()"));
    }
}

void tst_LmPopupPanels::withoutRegistryAClickOnlyHides()
{
    // The registry knows no ids. The click still looks up ID_ITEM_MINDMAP exactly once and then
    // hides the panel.
    RecordingActionsManager empty;
    LmMindmapWidget mindmap(&empty);
    mindmap.initUi();
    mindmap.show();
    QTest::mouseClick(mindmap.panelButtons().at(0), Qt::LeftButton);
    QVERIFY(mindmap.isHidden());
    QCOMPARE(empty.lookups, QStringList{"ID_ITEM_MINDMAP"});
    // With a null registry, a media click only hides the panel.
    DefineMenuWidget media(nullptr);
    media.init({});
    media.show();
    QTest::mouseClick(media.panelButtons().at(0), Qt::LeftButton);
    QVERIFY(media.isHidden());
}

void tst_LmPopupPanels::otherSendersAreIgnored()
{
    RecordingActionsManager registry({"ID_ITEM_MINDMAP", "ID_MEDIA_INSERT_AUDIO"});
    LmMindmapWidget mindmap(&registry);
    mindmap.initUi();
    DefineMenuWidget media(&registry);
    media.init({});
    // A button from neither panel carries a matching ID and is wired to both slots. Both panels
    // stay visible and no lookup happens, so the slots act only for clicks from their own buttons.
    QPushButton stranger;
    stranger.setProperty("ID", QStringLiteral("ID_MEDIA_INSERT_AUDIO"));
    connect(&stranger, SIGNAL(clicked(bool)), &mindmap, SLOT(btnPanelClicked(bool)));
    connect(&stranger, SIGNAL(clicked(bool)), &media, SLOT(btnPanelClicked(bool)));
    mindmap.show();
    media.show();
    stranger.show();
    QTest::mouseClick(&stranger, Qt::LeftButton);
    QVERIFY(mindmap.isVisible());
    QVERIFY(media.isVisible());
    QCOMPARE(registry.lookups, QStringList());
}

void tst_LmPopupPanels::hideOnDeactivationOrEscape_data()
{
    QTest::addColumn<bool>("mindmapPanel");
    QTest::addColumn<bool>("escape");
    QTest::newRow("mind map, another window activated") << true << false;
    QTest::newRow("media, another window activated") << false << false;
    QTest::newRow("mind map, Escape") << true << true;
    QTest::newRow("media, Escape") << false << true;
}

void tst_LmPopupPanels::hideOnDeactivationOrEscape()
{
    QFETCH(bool, mindmapPanel);
    QFETCH(bool, escape);
    RecordingActionsManager registry;
    LmMindmapWidget mindmap(&registry);
    mindmap.initUi();
    DefineMenuWidget media(&registry);
    media.init({});
    // The cast gives both branches of the conditional the same type.
    QWidget *panel = mindmapPanel ? static_cast<QWidget *>(&mindmap) : &media;
    QWidget other;
    other.resize(200, 100);
    other.move(600, 400);
    other.show();
    panel->move(100, 100);
    panel->show();
    // The panel must first be the active window, so that activating the other window afterwards
    // counts as deactivating the panel.
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    if (escape) {
        // Wherever the keyboard is in the panel.
        QWidget *focus = QApplication::focusWidget();
        // Escape goes to the focused widget when it lies inside the panel, otherwise to the panel
        // itself.
        QTest::keyClick(focus && panel->isAncestorOf(focus) ? focus : panel, Qt::Key_Escape);
        QVERIFY(panel->isHidden());
    } else {
        other.activateWindow();
        // Deactivation arrives from the window system some time later, so the check polls with
        // QTRY_VERIFY.
        QTRY_VERIFY(panel->isHidden());
    }
    // It is only hidden: the host shows it again.
    panel->show();
    QVERIFY(panel->isVisible());
    QCOMPARE(registry.lookups, QStringList());
}

void tst_LmPopupPanels::retranslatesWithElision()
{
    RecordingActionsManager registry;
    LmMindmapWidget mindmap(&registry);
    mindmap.initUi();
    DefineMenuWidget media(&registry);
    media.init({});
    // Returning false from isEmpty makes Qt consult this translator. An empty result counts as
    // "not translated", so only the two listed sources change.
    class Words : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            const QByteArray key(source);
            if (key == "ID_MINDMAP_FISHGRAPH")
                return QStringLiteral("Fishbone diagram of causes and effects");
            if (key == "ID_RESOURCE_AUDIO")
                return QStringLiteral("Audio");
            return QString();
        }
    } words;
    // Installing a translator posts LanguageChange events to the widgets. The labels update only
    // after those events are handled, hence QTRY.
    QCoreApplication::installTranslator(&words);
    QToolButton *fish = button(mindmap.panelButtons(), "ID_MINDMAP_FISHGRAPH");
    // A long translation is cut to fit and ends in an ellipsis (U+2026). Its width stays within
    // the button width minus 2 pixels.
    QTRY_VERIFY(fish->text().startsWith(QStringLiteral("Fish")));
    QVERIFY(fish->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(fish->font()).horizontalAdvance(fish->text()) <= fish->width() - 2);
    QCOMPARE(button(media.panelButtons(), "ID_MEDIA_INSERT_AUDIO")->text(), QStringLiteral("Audio"));
    // Removing the translator retranslates again, and the label goes back to the elided media key.
    QCoreApplication::removeTranslator(&words);
    QToolButton *audio = button(media.panelButtons(), "ID_MEDIA_INSERT_AUDIO");
    QTRY_COMPARE(audio->text(), QFontMetrics(audio->font()).elidedText("ID_RESOURCE_AUDIO", Qt::ElideRight, audio->width() - 2));
}

// QTEST_MAIN builds the application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_LmPopupPanels)
#include "tst_lmpopuppanels.moc"
