#pragma once

#include "democanvas.h"

#include <QStyle>
#include <QStyleOptionGraphicsItem>

// A sample lesson item that shows it is selected only on the canvas it is
// edited on. The same scene appears in the navigator's thumbnails, in the
// teaching view and in exported images, where a selection box would be a
// stray mark on the page.
template<class Item>
class DemoItem : public Item
{
public:
    using Item::Item;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        const QStyle::State marks = QStyle::State_Selected | QStyle::State_HasFocus;
        if (!(option->state & marks) || DemoCanvas::isEditingSurface(widget)) {
            Item::paint(painter, option, widget);
            return;
        }
        QStyleOptionGraphicsItem plain(*option);
        plain.state &= ~marks;
        Item::paint(painter, &plain, widget);
    }
};
