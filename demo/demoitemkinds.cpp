#include "demobasicitems.h"
#include "demolessonitem.h"
#include "demoshapeitem.h"
#include "demostrokes.h"
#include "demotoolbaritems.h"

// One line per kind of item. Kinds register here rather than from static
// objects of their own files: the demo is a static library, and a linker
// drops objects nothing refers to.
void registerDemoItemKinds()
{
    DemoShapeItem::registerKind();
    registerDemoBasicItemKinds();
    registerDemoInkItemKinds();
    DemoLessonItem::registerKind(QStringLiteral("text"), createDemoTextBox);
    DemoLessonItem::registerKind(QStringLiteral("media"), createDemoMedia);
    DemoLessonItem::registerKind(QStringLiteral("mindmap"), createDemoMindmap);
}
