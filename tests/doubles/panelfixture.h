#pragma once

#include "fakepresentationdata.h"
#include "lmthumbnaillistbase.h"
#include "lmthumbnailpanel.h"
#include "navigatorfixture.h"
#include "recordingactionsmanager.h"
#include "widgetthumbnail.h"

#include <QTest>

#include <type_traits>

inline QStringList slideCommandIds()
{
    return {"ID_LM_SLIDER_NEW_PAGE", "ID_SLIDE_COPY", "ID_SLIDE_CUT",   "ID_SLIDE_PASTE", "ID_SLIDE_DELETE",
            "ID_SLIDE_UP",           "ID_SLIDE_DOWN", "ID_SLIDE_TOP",   "ID_SLIDE_BOTTOM"};
}

// A navigator panel on a recording command registry and a presentation of
// `slides` slides (those in `unloaded` still loading), loaded the way the
// host loads it, at the interface scale `scale`.
template<class Panel>
struct PanelFixture
{
    static constexpr bool onDemand = std::is_same<Panel, LmThumbnailPanel>::value;

    explicit PanelFixture(int slides, const QString &proportion = QStringLiteral("16:9"),
                          const QVector<int> &unloaded = {}, const QStringList &commands = slideCommandIds(),
                          double scale = 1.0)
        : registry(commands)
        , data(&presentation, true)
    {
        qApp->setProperty("scalefactor", scale);
        presentation.frameProportion = proportion;
        for (int i = 0; i < slides; ++i)
            presentation.insertSlide(i, !unloaded.contains(i));
        panel = new Panel(&window);
        panel->setActionsManager(&registry);
        panel->setPresentation(&presentation);
        if constexpr (onDemand)
            panel->setPresentationData(&data);
        panel->init();
        window.resize(220, 700);
    }

    void load()
    {
        if constexpr (onDemand)
            panel->loadPresentationData();
        else
            panel->slotPresentationLoaded(0);
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    LmThumbnailListBase *list() const { return panel->thumbnailList(); }
    QAction *action(const QString &id) const { return registry.action(id)->getQAction(); }

    TestImages images;
    RecordingActionsManager registry;
    FakePresentation presentation;
    FakePresentationData data;
    QWidget window;
    Panel *panel = nullptr;
};

// For tests that hold for both navigators: a table row per panel, and the
// fixture of the panel a row names, handed to a generic `check(auto &f)`.
inline void addPanelRows()
{
    QTest::addColumn<bool>("onDemand");
    QTest::newRow("on-demand panel") << true;
    QTest::newRow("widget panel") << false;
}

template<class Check>
void withPanel(bool onDemand, int slides, const QString &proportion, Check check)
{
    if (onDemand) {
        PanelFixture<LmThumbnailPanel> f(slides, proportion);
        check(f);
    } else {
        PanelFixture<WidgetThumbnail> f(slides, proportion);
        check(f);
    }
}
