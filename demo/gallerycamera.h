#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;

// What a service's gallery steps may do: photograph a widget, or the
// window's part of the screen with the pop-ups over it; report a view that
// did not come; write other output into the gallery's folder. Pictures are
// named by what they show; the gallery numbers them in the order taken.
struct GalleryCamera
{
    std::function<void(QWidget *, const QString &)> shoot;
    std::function<void(const QString &)> shootScreen;
    std::function<void(const QString &why)> fail;
    QString folder;
};

// Steps in the order they run: what each shows, and the step.
using GallerySteps = QList<QPair<QString, std::function<void()>>>;
