#pragma once

#include <QStringList>
#include <QUndoCommand>
#include <QVector>

class DemoDocument;

// Transition effects of some pages changed, as one step of the edit history.
class DemoEffectCommand : public QUndoCommand
{
public:
    DemoEffectCommand(DemoDocument *document, const QVector<int> &rows, const QStringList &effects,
                      const QString &text);

    void redo() override;
    void undo() override;

private:
    DemoDocument *m_document;
    QVector<int> m_rows;
    QStringList m_before;
    QStringList m_after;
};
