/*
 * Records each page row's transition effect before and after a change, and applies one list or the
 * other to the document on redo and undo.
 */
#include "demoeffectcommand.h"

#include "demodocument.h"
#include "demoslide.h"

DemoEffectCommand::DemoEffectCommand(DemoDocument *document, const QVector<int> &rows, const QStringList &effects,
                                     const QString &text)
    : QUndoCommand(text)
    , m_document(document)
{
    // Rows with no page are dropped together with their effect. Effects pair with rows by index.
    for (int i = 0; i < rows.size(); ++i) {
        if (DemoSlide *slide = document->slide(rows.at(i))) {
            m_rows.append(rows.at(i));
            m_before.append(slide->getTransitionEffect());
            m_after.append(effects.at(i));
        }
    }
}

void DemoEffectCommand::redo()
{
    m_document->setTransitionEffects(m_rows, m_after);
}

void DemoEffectCommand::undo()
{
    m_document->setTransitionEffects(m_rows, m_before);
}
