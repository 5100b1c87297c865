#pragma once

#include <QPointer>
#include <QUndoCommand>
#include <QVector>

class DemoDocument;
class DemoSlide;

// Pages coming into the lesson or leaving it, as one step of the edit
// history. Inserting and removing are the same step run the other way, so
// one class serves both. Pages out of the lesson live on in the command, so
// undoing brings back the very same slides; they are deleted with the
// command.
class DemoInsertRemoveCommand : public QUndoCommand
{
public:
    // `slides`, not yet in the lesson, go to `rows` (ascending, as they will stand).
    static DemoInsertRemoveCommand *insertion(DemoDocument *document, const QVector<int> &rows,
                                              const QVector<DemoSlide *> &slides, const QString &text);
    static DemoInsertRemoveCommand *removal(DemoDocument *document, const QVector<int> &rows, const QString &text);
    ~DemoInsertRemoveCommand() override;

    void redo() override;
    void undo() override;

private:
    DemoInsertRemoveCommand(DemoDocument *document, const QVector<int> &rows, bool inserts, const QString &text);
    void putIn();
    void takeOut();

    DemoDocument *m_document;
    QVector<int> m_rows;
    QVector<QPointer<DemoSlide>> m_slides;
    bool m_inserts;
    bool m_holding = false;
};
