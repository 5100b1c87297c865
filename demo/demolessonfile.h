#pragma once

#include <QByteArray>
#include <QString>

class DemoDocument;

// The demo's lesson files: one JSON document holding the lesson's title,
// page proportion and pages, each page its transition and the descriptions
// of its items (DemoLessonItem::toJson), pictures embedded. LESSONFILE.md
// describes the format.
class DemoLessonFile
{
public:
    static constexpr int version = 1;
    // Larger files are refused rather than read into memory.
    static constexpr qint64 maximumSize = 256 * 1024 * 1024;

    // The lesson as file content; pages not built yet are built first.
    static QByteArray serialize(DemoDocument *document);
    // Writes the lesson to `path` whole or not at all.
    static bool save(DemoDocument *document, const QString &path, QString *error = nullptr);

    // Appends the pages of `content` to `document` (cleared by the caller)
    // and takes its title and proportion. Items of kinds this demo does not
    // know are left out. False, with `error`, for content that is no lesson.
    static bool deserialize(const QByteArray &content, DemoDocument *document, QString *error = nullptr);
    static bool load(const QString &path, DemoDocument *document, QString *error = nullptr);
};
