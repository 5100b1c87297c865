#pragma once

#include "fakecontrollermanager.h"
#include "recordingactionsmanager.h"
#include "recordingcloudmanager.h"
#include "lmpreparefunctiontoolbar.h"
#include "quickitems.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QtTest>

inline QQuickItem *findItem(QQuickItem *item, const QString &name) { return QuickItems::find(item, name); }

// Clicks `item` of a page in the middle, with the real mouse events a
// teacher's click makes.
inline void clickItem(QQuickWindow *window, QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, button, Qt::NoModifier, centre);
}

inline void clickItem(QQuickWidget *page, QQuickItem *item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, centre);
}

// The toolbar as a host sets it up: every command of the bar known to the
// registry, a signed-out account, the canvas's tools, the host's icons.
struct ToolbarFixture
{
    static QStringList commandIds()
    {
        return {"ID_LM_FILE_OPEN", "ID_LM_FILE_SAVE", "ID_LM_EDIT_UNDO", "ID_LM_EDIT_REDO1", "ID_ITEM_STROKE_SELECT",
                "ID_ITEM_TEXT_KEYBOARD", "IDR_MENU_SHAPE", "ID_RESOURCE_COMPUTER", "ID_ITEM_ACTIVITY",
                "ID_ITEM_MINDMAP_WIDGET", "ID_TOOLS", "ID_USER_LOGIN"};
    }

    explicit ToolbarFixture(double scale = 1.0, const QStringList &ids = commandIds(), bool withManagers = true)
        : registry(ids)
    {
        qApp->setProperty("scalefactor", scale);
        QDir::setSearchPaths(QStringLiteral("imageDir"), {QStringLiteral(QUILLSPAN_DEMO_ICONS)});
        if (withManagers) {
            toolbar.setActionsManager(&registry);
            toolbar.setCloudManager(&cloud);
            toolbar.setControllerManager(&controllers);
        }
        toolbar.resize(static_cast<int>(1400 * scale), static_cast<int>(40 * scale));
        toolbar.init({});
    }

    bool show()
    {
        toolbar.move(20, 30);
        toolbar.show();
        return QTest::qWaitForWindowExposed(&toolbar);
    }

    QQuickWidget *page() const { return toolbar.quickWidget(); }
    QQuickItem *root() const { return toolbar.quickWidget()->rootObject(); }
    QQuickItem *item(const QString &name) const { return findItem(root(), name); }
    // The mouse area of the button for command `id`.
    QQuickItem *area(const QString &id) const { return findItem(item(id), QStringLiteral("area")); }
    // A mouse area's own "enabled", which QQuickItem::isEnabled does not read.
    bool enabled(const QString &id) const { return area(id)->property("enabled").toBool(); }
    QString label(const QString &id) const
    {
        QQuickItem *text = findItem(item(id), QStringLiteral("label"));
        return text ? text->property("text").toString() : QString();
    }
    QQuickWindow *window(const char *name) const { return root()->findChild<QQuickWindow *>(QLatin1String(name)); }
    void click(const QString &name) const { clickItem(page(), item(name)); }

    RecordingActionsManager registry;
    RecordingCloudManager cloud;
    FakeControllerManager controllers;
    LmprepareFunctionToolbar toolbar;
};
