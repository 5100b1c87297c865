#pragma once

#include <QJsonObject>

class DemoDocument;
class DemoSlide;

// What a page is made of, as plain data: the lesson page it shows, its
// transition and where the teacher put its items. Enough to build the page
// again after the slide itself has gone, which is what the clipboard needs.
class DemoPageRecord
{
public:
    static QJsonObject capture(DemoSlide *slide);
    // A new slide of `document`, not yet in its lesson, made from a record.
    // A page that had not been built yet comes back unbuilt too.
    static DemoSlide *rebuild(DemoDocument *document, const QJsonObject &record);
};
