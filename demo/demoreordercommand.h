#pragma once

#include <QUndoCommand>
#include <QVector>

class DemoDocument;
class DemoSlide;

// Pages moved to another place, as one step of the edit history: the
// lesson's order before and after, and the rows to select in each.
class DemoReorderCommand : public QUndoCommand
{
public:
    // Moves `rows` before `destinationRow` as DemoDocument::moveSlides counts it.
    DemoReorderCommand(DemoDocument *document, const QVector<int> &rows, int destinationRow, const QString &text);

    // False when the move leaves every page where it was.
    bool changesOrder() const;

    void redo() override;
    void undo() override;

private:
    DemoDocument *m_document;
    QVector<DemoSlide *> m_before;
    QVector<DemoSlide *> m_after;
    QVector<int> m_rowsBefore;
    QVector<int> m_rowsAfter;
};
