#pragma once

class DemoDocument;
class DemoSlide;

// The built-in lesson the demo opens: "The Water Cycle", a dozen pages of
// titles, shapes, text and a picture. Larger decks repeat the lesson's pages
// with their own numbers, for feeling the navigator at scale.
class SamplePresentation
{
public:
    static void build(DemoDocument *document, int slideCount = 12);
    // Draws page `number` of the lesson into an empty slide.
    static void drawPage(DemoSlide *slide, int number);
};
