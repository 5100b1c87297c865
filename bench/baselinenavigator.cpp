/*
 * Builds a QListWidget in which each row's widget is a 1-based number label beside a fixed-size
 * QGraphicsView showing that slide's scene, scaled to the page rectangle. load adds one row per
 * slide of the presentation. insertRow and removeRow keep each label equal to its row's position
 * by relabelling every row after the change.
 */
#include "baselinenavigator.h"

#include "ilmpresentation.h"
#include "ilmslide.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>

BaselineNavigator::BaselineNavigator(ILmPresentation *presentation, QWidget *parent)
    : QListWidget(parent)
    , m_presentation(presentation)
{
    setFixedWidth(164);
}

QWidget *BaselineNavigator::makeRow(int row)
{
    auto *widget = new QWidget();
    auto *layout = new QHBoxLayout(widget);
    auto *label = new QLabel(QString::number(row + 1), widget);
    // renumberFrom finds the label again by this object name.
    label->setObjectName(QStringLiteral("number"));
    auto *view = new QGraphicsView(widget);
    view->setFixedSize(114, 64);
    view->setScene(qobject_cast<QGraphicsScene *>(m_presentation->getSlide(row)->getObject()));
    view->fitInView(m_presentation->getPageRect(), Qt::KeepAspectRatio);
    layout->addWidget(label);
    layout->addWidget(view);
    return widget;
}

void BaselineNavigator::load()
{
    for (int row = 0; row < m_presentation->getSlideCount(); ++row)
        insertRow(row);
}

void BaselineNavigator::insertRow(int row)
{
    auto *item = new QListWidgetItem();
    item->setSizeHint(QSize(164, 88));
    insertItem(row, item);
    setItemWidget(item, makeRow(row));
    // Rows after the new one shift down by one, so they are relabelled; inserting at 0 among 3
    // rows turns labels 1..3 into 2..4.
    renumberFrom(row + 1);
}

void BaselineNavigator::removeRow(int row)
{
    delete takeItem(row);
    // Rows from `row` on moved up one, so relabelling starts at the removed position itself.
    renumberFrom(row);
}

void BaselineNavigator::renumberFrom(int row)
{
    for (int r = row; r < count(); ++r)
        itemWidget(item(r))->findChild<QLabel *>(QStringLiteral("number"))->setText(QString::number(r + 1));
}
