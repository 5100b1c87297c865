#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

class DemoDocument;

// Builds slide content the way a real host does: the slides the on-demand
// navigator asks for a moment later (as if read from disk), and, for the
// fully-loaded navigator, every slide in the background, one per event so
// the window stays responsive. Each slide reports itself once built.
class DemoSlideBuilder : public QObject
{
    Q_OBJECT
public:
    // How long the demo host takes to build a slide that was asked for.
    static constexpr int buildDelay = 150;

    explicit DemoSlideBuilder(DemoDocument *document, QObject *parent = nullptr);

    void buildLater(const QStringList &ids);
    // Until every slide of the lesson is built, or stopBackground().
    void buildAllInBackground();
    void stopBackground();
    // The rows the teacher sees now: the background builds those first.
    void setRowsInView(std::function<QVector<int>()> rowsInView);

Q_SIGNALS:
    void status(const QString &text);

private:
    void buildNext();

    DemoDocument *m_document;
    bool m_background = false;
    // Every slide before this row is built; the scan goes on from here
    // instead of from the first slide every time.
    int m_next = 0;
    std::function<QVector<int>()> m_rowsInView;
};
