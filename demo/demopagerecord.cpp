/*
 * Turns a slide into a small JSON record and back. capture() stores the lesson page, the
 * transition, whether the page was built and, for built pages, each top-level item's position and
 * scale in drawing order. rebuild() makes a new slide, redraws the lesson page and lays the stored
 * geometry over the drawn items, index by index.
 */
#include "demopagerecord.h"

#include "demodocument.h"
#include "demoslide.h"
#include "samplepresentation.h"

#include <QGraphicsItem>
#include <QJsonArray>

namespace {
const QString pageKey = QStringLiteral("page");
const QString effectKey = QStringLiteral("effect");
const QString builtKey = QStringLiteral("built");
const QString itemsKey = QStringLiteral("items");
} // namespace

QJsonObject DemoPageRecord::capture(DemoSlide *slide)
{
    QJsonObject record{{pageKey, slide->lessonPage()},
                       {effectKey, slide->getTransitionEffect()},
                       {builtKey, slide->isLoaded()}};
    // An unbuilt page has no items to record, so its record stops at page, effect and the flag.
    if (!slide->isLoaded())
        return record;
    // Pages are drawn the same way every time, so items pair up in order.
    QJsonArray items;
    for (QGraphicsItem *item : slide->topLevelItems())
        items.append(QJsonArray{item->pos().x(), item->pos().y(), item->scale()});
    record.insert(itemsKey, items);
    return record;
}

DemoSlide *DemoPageRecord::rebuild(DemoDocument *document, const QJsonObject &record)
{
    DemoSlide *slide = document->createSlide();
    slide->setLessonPage(record.value(pageKey).toInt());
    // A record without an effect gets "EFFECT_NO".
    slide->setTransitionEffect(record.value(effectKey).toString(QStringLiteral("EFFECT_NO")));
    // A missing "built" counts as built, so such a record is drawn.
    if (!record.value(builtKey).toBool(true)) {
        slide->setLoaded(false);
        return slide;
    }
    SamplePresentation::drawPage(slide, slide->lessonPage());
    const QJsonArray items = record.value(itemsKey).toArray();
    const QList<QGraphicsItem *> drawn = slide->topLevelItems();
    // Pairs only as far as the shorter list goes: with 5 stored entries and 4 drawn items, the
    // fifth entry is ignored.
    for (int i = 0; i < qMin(items.size(), drawn.size()); ++i) {
        const QJsonArray geometry = items.at(i).toArray();
        drawn.at(i)->setPos(geometry.at(0).toDouble(), geometry.at(1).toDouble());
        // A missing scale gives 1.0; missing coordinates give 0.
        drawn.at(i)->setScale(geometry.at(2).toDouble(1.0));
    }
    return slide;
}
