#pragma once

#include "fakepresentation.h"
#include "lmthumbnailcanvas.h"
#include "testimages.h"
#include "thumbnailitem.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <numeric>

inline QVector<int> range(int count)
{
    QVector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// A thumbnail list on a presentation of `slides` slides, filled the way a
// panel fills it after a load, in a window beside a line edit that can take
// the focus away.
template<class List>
struct NavigatorFixture
{
    explicit NavigatorFixture(int slides, double scale = 1.0)
        : presentation(slides)
    {
        qApp->setProperty("scalefactor", scale);
        auto *layout = new QVBoxLayout(&window);
        list = new List(&window);
        editor = new QLineEdit(&window);
        layout->addWidget(list);
        layout->addWidget(editor);
        list->init();
        list->setPresentation(&presentation);
        list->slotPresentationChanged(1, range(slides));
        // As after a load: the first row alone is selected and current.
        list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }

    bool show(int height = 600)
    {
        window.resize(300, height);
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QStringList numbers() const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->thumbnailAt(row)->indexLabel()->text();
        return texts;
    }

    QStringList expectedNumbers() const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << QString::number(row + 1);
        return texts;
    }

    // The slide id each row's canvas shows, in row order ("-" for none).
    QStringList shownIds()
    {
        QStringList ids;
        for (int row = 0; row < list->count(); ++row) {
            QGraphicsScene *scene = list->thumbnailAt(row)->canvas()->scene();
            QString id = QStringLiteral("-");
            for (int i = 0; i < presentation.getSlideCount(); ++i) {
                if (&presentation.slide(i)->scene == scene)
                    id = presentation.slide(i)->id;
            }
            ids << id;
        }
        return ids;
    }

    QPoint rowCentre(int row) const { return list->visualItemRect(list->item(row)).center(); }

    TestImages images;
    FakePresentation presentation;
    QWidget window;
    List *list = nullptr;
    QLineEdit *editor = nullptr;
};
