#pragma once

#include "quillspan_export.h"

#include <QItemSelectionModel>

// Keeps at least one slide selected: clearing the selection keeps its first
// slide, and deselecting exactly what is selected is refused.
class QUILLSPAN_EXPORT LmSlideItemSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
public:
    LmSlideItemSelectionModel(QAbstractItemModel *model, QObject *parent);

    using QItemSelectionModel::select;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;
};
