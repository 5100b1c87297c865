/*
 * Filters select before the base model acts, turning empty requests into a collapse to one index
 * and dropping deselects that would empty the selection.
 */
#include "lmslideitemselectionmodel.h"

LmSlideItemSelectionModel::LmSlideItemSelectionModel(QAbstractItemModel *model, QObject *parent)
    : QItemSelectionModel(model, parent)
{
}

void LmSlideItemSelectionModel::select(const QItemSelection &selection,
                                       QItemSelectionModel::SelectionFlags command)
{
    // Whatever the command, an empty request keeps the first selected index alone, or does nothing
    // when nothing is selected.
    if (selection.isEmpty()) {
        const QItemSelection current = this->selection();
        if (!current.isEmpty())
            QItemSelectionModel::select(current.indexes().first(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    // Only a bare Deselect of the whole selection is refused; a partial one or combined flags pass
    // through.
    if (command == QItemSelectionModel::SelectionFlags(QItemSelectionModel::Deselect)
        && this->selection() == selection)
        return;
    QItemSelectionModel::select(selection, command);
}
