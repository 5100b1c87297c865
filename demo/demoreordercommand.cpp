/*
 * Keeps a page move as two whole slide orders, both computed at construction; redo and undo each
 * hand the document one complete order and the rows to select.
 */
#include "demoreordercommand.h"

#include "demodocument.h"

#include <algorithm>

DemoReorderCommand::DemoReorderCommand(DemoDocument *document, const QVector<int> &rows, int destinationRow,
                                       const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_before(document->slides())
    , m_rowsBefore(rows)
{
    // Sorted so the rows selected after undo are in ascending order, whatever order the caller
    // passed them in.
    std::sort(m_rowsBefore.begin(), m_rowsBefore.end());
    m_after = document->orderAfterMove(rows, destinationRow, &m_rowsAfter);
}

bool DemoReorderCommand::changesOrder() const
{
    return m_before != m_after;
}

void DemoReorderCommand::redo()
{
    m_document->reorder(m_after, m_rowsAfter);
}

void DemoReorderCommand::undo()
{
    m_document->reorder(m_before, m_rowsBefore);
}
