// The navigators' test for copied slides, on clipboard text any program may
// have written: the paste command is offered when it says yes.
#include "fuzzinput.h"
#include "lmslideclipboard.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    for (const QString &text : {input.utf8, input.utf16}) {
        const bool object = LmSlideClipboard::isCopiedSlideObject(text);
        const bool plain = LmSlideClipboard::isCopiedSlideText(text);
        // A JSON object starts with "{", the other form with "vqzslide": one
        // navigator never takes the other's copy for its own.
        FUZZ_EXPECT(!(object && plain));
        if (object) {
            // The host may hand the copy on re-serialised; it stays a copy.
            const QByteArray utf8 = text.toUtf8();
            const std::string again = nlohmann::json::parse(utf8.constBegin(), utf8.constEnd()).dump();
            FUZZ_EXPECT(LmSlideClipboard::isCopiedSlideObject(QString::fromStdString(again)));
        }
    }
    return 0;
}
