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
    buildNext();
}

void DemoSlideBuilder::stopBackground()
{
    m_background = false;
}

void DemoSlideBuilder::buildNext()
{
    if (!m_background)
        return;
    for (DemoSlide *slide : m_document->slides()) {
        if (!slide->isLoaded()) {
            SamplePresentation::ensureBuilt(slide);
            QTimer::singleShot(0, this, &DemoSlideBuilder::buildNext);
            return;
        }
    }
    m_background = false;
}
