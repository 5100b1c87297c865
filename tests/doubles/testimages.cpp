/*
 * Builds a temporary image folder for the module's icon lookups. The constructor points the
 * imageDir and iniDir prefixes at a temporary directory and writes a fixed set of PNGs; addImage
 * adds more files.
 */
#include "testimages.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

TestImages::TestImages()
{
    QDir::setSearchPaths(QStringLiteral("imageDir"), {m_dir.path() + QStringLiteral("/images")});
    QDir::setSearchPaths(QStringLiteral("iniDir"), {m_dir.path() + QStringLiteral("/ini")});
    // Only the ini folder is made here; image subfolders are created by addImage's own mkpath.
    QDir().mkpath(m_dir.path() + QStringLiteral("/ini"));
    for (const char *name : {"64_64/ID_EFFECT", "64_64/ID_EFFECT_HOVER", "64_64/ID_EFFECT_SELECT", "64_64/ID_ADD_PAGE",
                             "64_64/ID_ADD_PAGE_HOVER", "other/ID_PROANDT_ADD", "other/ID_PROANDT_ADD_HOVER"})
        addImage(QStringLiteral("%1.png").arg(QLatin1String(name)));
}

void TestImages::addImage(const QString &relativePath, int size)
{
    const QString file = m_dir.path() + QStringLiteral("/images/") + relativePath;
    QDir().mkpath(QFileInfo(file).path());
    QImage image(size, size, QImage::Format_ARGB32);
    // The hue is the path's hash modulo 360, so different files usually get different colours, and
    // each file keeps one colour for the whole run.
    image.fill(QColor::fromHsv(qHash(relativePath) % 360, 200, 220));
    image.save(file);
}
