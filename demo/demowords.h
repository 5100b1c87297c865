#pragma once

#include <QString>

// Words the demo's messages share, in English: the demo's translator turns
// the module's keys into words, but not plural forms of its own sentences.
class DemoWords
{
public:
    // "1 page", "3 pages".
    static QString pages(int count);
};
