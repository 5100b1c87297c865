#pragma once

#include <QStringList>
#include <QTemporaryDir>

// Registers the host's "imageDir:" and "iniDir:" search paths on a temporary
// folder and fills it with small PNGs named as the module looks them up.
class TestImages
{
public:
    TestImages();
    // Writes imageDir:/<relativePath> as a small coloured square.
    void addImage(const QString &relativePath, int size = 32);

private:
    QTemporaryDir m_dir;
};
