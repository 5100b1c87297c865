#pragma once

class DemoDocument;
class DemoSlide;

// The built-in lesson the demo opens: "The Water Cycle", a dozen pages of
// titles, shapes, text and a picture. Larger decks repeat the lesson's pages
// with their own numbers, for feeling the navigator at scale.
class SamplePresentation
{
public:
    static constexpr int lessonPages = 12;
    static constexpr int longLessonPages = 240;
    // Like a real host, the demo builds the first pages at once, the rest later.
    static constexpr int pagesBuiltAtOnce = 8;

    // Appends slideCount pages; the first `builtPages` get their content now,
    // the others when ensureBuilt() asks for them (-1: all now).
    static void build(DemoDocument *document, int slideCount = 12, int builtPages = -1);
    // Builds a slide's content if it has none yet.
    static void ensureBuilt(DemoSlide *slide);
    // Draws page `number` of the lesson into an empty slide; 0 draws nothing,
    // a blank page.
    static void drawPage(DemoSlide *slide, int number);
};
