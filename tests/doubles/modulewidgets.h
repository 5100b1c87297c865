#pragma once

#include "fakecanvas.h"
#include "fakepresentation.h"
#include "fakepresentationdata.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "lmbottomstatusbar.h"
#include "lmwidgethelper.h"
#include "panelfixture.h"
#include "recordingactionsmanager.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>

// The bottom bar on screen with its three pop-ups and a navigator panel, as
// a host builds them at the application's scale factor, on a twelve-page
// presentation showing page 3.
struct ModuleWidgets
{
    ModuleWidgets()
        : scale(LmWidgetHelper::scaleFactor(1.0))
        , registry({"ID_SCENARIO_TEACHING", "ID_SLIDE_PAGE_SCALE", "ID_MODE_TEACHING_SELECT_PAGE",
                    "ID_SLIDE_TRANSFORMER_ROVE", "ID_SETTING_SCALE", "ID_SHOW_ROAMING"})
        , presentation(12)
        , canvas(&presentation)
        , data(&presentation)
        , navigator(4, QStringLiteral("16:9"), {}, slideCommandIds(), scale)
    {
        bar.setActionsManager(&registry);
        bar.setILmCanvas(&canvas);
        bar.setILmPresentationData(&data);
        bar.resize(static_cast<int>(900 * scale), static_cast<int>(40 * scale));
        bar.init({});
        bar.sltSetPageNumber(QStringLiteral("3/12"));
        bar.show();
        zoom.setILmCanvas(&canvas);
        zoom.init();
        proportion.initWidget({});
        navigator.load();
        navigator.window.show();
        // Last: the menu deletes itself when another window takes the focus.
        play = new LmBottomPlayWidget();
        play->init({});
        play->show();
    }
    ~ModuleWidgets() { delete play; }

    const double scale;
    // The label of the teaching-start menu's entry for `mode`, a Text item.
    QQuickItem *playLabel(const char *mode) const
    {
        QQuickItem *entry = play ? findItem(play->quickWidget()->rootObject(), QString::fromLatin1(mode)) : nullptr;
        return entry ? findItem(entry, QStringLiteral("label")) : nullptr;
    }
    QString playText(const char *mode) const
    {
        QQuickItem *label = playLabel(mode);
        return label ? label->property("text").toString() : QString();
    }

    // Delegates hang in the item tree, not the object tree.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    RecordingActionsManager registry;
    FakePresentation presentation;
    FakeCanvas canvas;
    FakePresentationData data;
    LmBottomStatusBar bar;
    LmBottomScaleWidget zoom;
    LmBottomPageScaleWidget proportion{nullptr};
    QPointer<LmBottomPlayWidget> play;
    PanelFixture<LmThumbnailPanel> navigator;
};
