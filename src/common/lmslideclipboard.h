#pragma once

#include "quillspan_export.h"

#include <QString>

// How the navigators recognise copied slides in the clipboard's text, which
// any program may have put there. Both rules read the text only: whether the
// paste command is offered is decided without a widget, so it can be checked
// (and fuzzed) on its own.
class QUILLSPAN_EXPORT LmSlideClipboard
{
public:
    // The on-demand navigator's form: a JSON object whose "type" starts with
    // "vqzslide", in any case ({"type":"vqzslide/copy","rows":[1]}).
    static bool isCopiedSlideObject(const QString &text);
    // The fully-loaded navigator's form: text that starts with "vqzslide", in
    // any case, whatever follows ("vqzslide:{…}").
    static bool isCopiedSlideText(const QString &text);
};
