#pragma once

#include <QListWidget>

class ILmPresentation;

// The straightforward navigator the real one is measured against: a
// QListWidget whose rows are a number label and a QGraphicsView on the
// slide's scene, added one by one with setItemWidget, nothing else.
class BaselineNavigator : public QListWidget
{
public:
    explicit BaselineNavigator(ILmPresentation *presentation, QWidget *parent = nullptr);

    void load();
    void insertRow(int row);
    void removeRow(int row);

private:
    QWidget *makeRow(int row);
    void renumberFrom(int row);

    ILmPresentation *m_presentation;
};
