#pragma once

#include <QString>

// Words the demo's messages share. English needs a form for one page and
// one for more; the demo's catalogues give each language its own.
class DemoWords
{
public:
    // "1 page", "3 pages".
    static QString pages(int count);
};
