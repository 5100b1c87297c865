#include "demoslidebuilder.h"

#include "demodocument.h"
#include "demoslide.h"
#include "demowords.h"
#include "samplepresentation.h"

#include <QTimer>

DemoSlideBuilder::DemoSlideBuilder(DemoDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
}

void DemoSlideBuilder::buildLater(const QStringList &ids)
{
    Q_EMIT status(tr("Building %1…").arg(DemoWords::pages(ids.size())));
    QTimer::singleShot(buildDelay, this, [this, ids] {
        // Looked up now: the lesson may have changed meanwhile.
        for (const QString &id : ids) {
            if (DemoSlide *slide = m_document->slideById(id))
                SamplePresentation::ensureBuilt(slide);
        }
    });
}

void DemoSlideBuilder::buildAllInBackground()
{
    if (m_background)
        return;
    m_background = true;
    m_next = 0;
    buildNext();
}

void DemoSlideBuilder::stopBackground()
{
    m_background = false;
}

void DemoSlideBuilder::setRowsInView(std::function<QVector<int>()> rowsInView)
{
    m_rowsInView = std::move(rowsInView);
}

void DemoSlideBuilder::buildNext()
{
    if (!m_background)
        return;
    // What the teacher looks at first, then the rest in order.
    if (m_rowsInView) {
        for (int row : m_rowsInView()) {
            DemoSlide *slide = m_document->slide(row);
            if (slide && !slide->isLoaded()) {
                SamplePresentation::ensureBuilt(slide);
                QTimer::singleShot(0, this, &DemoSlideBuilder::buildNext);
                return;
            }
        }
    }
    const QVector<DemoSlide *> slides = m_document->slides();
    // Edits may have put an unbuilt slide before the cursor: look again
    // from the start once the end is reached.
    for (int pass = 0; pass < 2; ++pass) {
        for (; m_next < slides.size(); ++m_next) {
            DemoSlide *slide = slides.at(m_next);
            if (!slide->isLoaded()) {
                SamplePresentation::ensureBuilt(slide);
                QTimer::singleShot(0, this, &DemoSlideBuilder::buildNext);
                return;
            }
        }
        m_next = 0;
    }
    m_background = false;
}
