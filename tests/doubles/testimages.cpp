#include "testimages.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

TestImages::TestImages()
{
    QDir::setSearchPaths(QStringLiteral("imageDir"), {m_dir.path() + QStringLiteral("/images")});
    QDir::setSearchPaths(QStringLiteral("iniDir"), {m_dir.path() + QStringLiteral("/ini")});
    QDir().mkpath(m_dir.path() + QStringLiteral("/ini"));
    for (const char *name : {"ID_EFFECT", "ID_EFFECT_HOVER", "ID_EFFECT_SELECT"})
        addImage(QStringLiteral("64_64/%1.png").arg(QLatin1String(name)));
}

void TestImages::addImage(const QString &relativePath, int size)
{
    const QString file = m_dir.path() + QStringLiteral("/images/") + relativePath;
    QDir().mkpath(QFileInfo(file).path());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(qHash(relativePath) % 360, 200, 220));
    image.save(file);
}

QString TestImages::path() const
{
    return m_dir.path();
}
