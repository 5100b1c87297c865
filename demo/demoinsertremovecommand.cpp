/*
 * Keeps pages alive outside the document between the undo and redo of a page insertion or removal.
 * Both redo and undo come down to putIn, which hands the held slides back to the document at their
 * rows, or takeOut, which takes the slides at those rows and holds them. m_holding records whether
 * the command holds the slides or the document does, and only held slides are freed. Rows and
 * slides pair by index, so m_rows needs at least as many entries as m_slides.
 */
#include "demoinsertremovecommand.h"

#include "demodocument.h"
#include "demoslide.h"

DemoInsertRemoveCommand::DemoInsertRemoveCommand(DemoDocument *document, const QVector<int> &rows, bool inserts,
                                                 const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_rows(rows)
    , m_inserts(inserts)
{
}

DemoInsertRemoveCommand *DemoInsertRemoveCommand::insertion(DemoDocument *document, const QVector<int> &rows,
                                                            const QVector<DemoSlide *> &slides, const QString &text)
{
    // The slides start out held, so a command dropped before its first redo still frees them.
    auto *command = new DemoInsertRemoveCommand(document, rows, true, text);
    for (DemoSlide *slide : slides)
        command->m_slides.append(slide);
    command->m_holding = true;
    return command;
}

DemoInsertRemoveCommand *DemoInsertRemoveCommand::removal(DemoDocument *document, const QVector<int> &rows,
                                                          const QString &text)
{
    // Holds nothing until its first redo takes the slides at `rows` out of the document.
    return new DemoInsertRemoveCommand(document, rows, false, text);
}

DemoInsertRemoveCommand::~DemoInsertRemoveCommand()
{
    // Slides back in the document are left to it. QPointer turns entries deleted elsewhere into
    // null, so they are skipped.
    if (!m_holding)
        return;
    for (const QPointer<DemoSlide> &slide : qAsConst(m_slides)) {
        // Views may still be painting the page this event.
        if (slide)
            slide->deleteLater();
    }
}

void DemoInsertRemoveCommand::redo()
{
    if (m_inserts)
        putIn();
    else
        takeOut();
}

void DemoInsertRemoveCommand::undo()
{
    if (m_inserts)
        takeOut();
    else
        putIn();
}

void DemoInsertRemoveCommand::putIn()
{
    QVector<DemoSlide *> slides;
    QVector<int> rows;
    // A skipped slide drops its row too, so the rest keep their own rows: slides A, null, C at
    // rows 2, 3, 4 go in as A at 2 and C at 4.
    for (int i = 0; i < m_slides.size(); ++i) {
        // A slide the document deleted with its lesson cannot come back.
        if (m_slides.at(i)) {
            slides.append(m_slides.at(i).data());
            rows.append(m_rows.at(i));
        }
    }
    m_holding = false;
    if (!slides.isEmpty())
        m_document->insertSlides(rows, slides);
}

void DemoInsertRemoveCommand::takeOut()
{
    // The returned slides replace the held list, so the next putIn puts back exactly these at
    // m_rows.
    const QVector<DemoSlide *> taken = m_document->takeSlides(m_rows);
    m_slides.clear();
    for (DemoSlide *slide : taken)
        m_slides.append(slide);
    m_holding = true;
}
