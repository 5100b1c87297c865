// The zoom menu's entries ("66%", or a word for "fit the page"), read back
// into the percentage the canvas is set to.
#include "fuzzinput.h"
#include "lmwidgethelper.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    for (const QString &text : {input.utf8, input.utf16}) {
        const int percent = LmWidgetHelper::zoomPercent(text);
        if (!text.contains(QLatin1Char('%')))
            FUZZ_EXPECT(percent == -1);
        // Whatever it read, written back as an entry it reads the same.
        FUZZ_EXPECT(LmWidgetHelper::zoomPercent(QString::number(percent) + QLatin1Char('%')) == percent);
        // The scale the menu hands the canvas.
        FUZZ_EXPECT(std::isfinite(static_cast<float>(percent / 100.0)));
    }
    return 0;
}
