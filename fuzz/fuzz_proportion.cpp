// Page proportions as the host's settings and the bottom bar's buttons carry
// them ("16:9" stored, "16 : 9" shown), and the thumbnail height the
// navigators derive from the stored form.
#include "fuzzinput.h"
#include "lmthumbnailpanelbase.h"
#include "lmwidgethelper.h"

namespace {
// Reaches the navigators' protected rule without building a panel.
struct ThumbnailScale : LmThumbnailPanelBase
{
    using LmThumbnailPanelBase::addScaleFor;
};

bool isKnownScale(float scale)
{
    return scale == 1.0f || scale == 1.3333334f || scale == 1.12f;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    for (const QString &text : {input.utf8, input.utf16}) {
        const QString shown = LmWidgetHelper::proportionDisplayForm(text);
        // Showing only widens ("4:3" to "4 : 3"), storing only narrows.
        FUZZ_EXPECT(shown.size() >= text.size());
        for (bool withSixteenTen : {true, false}) {
            const QString stored = LmWidgetHelper::proportionStoredForm(text, withSixteenTen);
            FUZZ_EXPECT(stored.size() <= text.size());
            FUZZ_EXPECT(isKnownScale(ThumbnailScale::addScaleFor(stored, withSixteenTen)));
        }
        FUZZ_EXPECT(isKnownScale(ThumbnailScale::addScaleFor(text, true)));
    }
    return 0;
}
