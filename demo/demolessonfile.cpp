/*
 * Reads and writes a lesson as one compact JSON document: a root with format name, version, title,
 * frame proportion and a page array, each page holding its transition effect and the JSON
 * descriptions of its top-level lesson items. save writes through QSaveFile and load reads through
 * QFile, both relying on serialize and deserialize, and errors go to an optional string.
 * deserialize appends slides to the document it is given.
 */
#include "demolessonfile.h"

#include "demodocument.h"
#include "demolessonitem.h"
#include "demoslide.h"
#include "samplepresentation.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString formatName = QStringLiteral("quillspan-lesson");

void setError(QString *error, const QString &text)
{
    // Callers pass null when they do not need the message.
    if (error)
        *error = text;
}

QString tr(const char *text)
{
    // Translates under the DemoLessonFile context.
    return QCoreApplication::translate("DemoLessonFile", text);
}

} // namespace

QByteArray DemoLessonFile::serialize(DemoDocument *document)
{
    QJsonArray pages;
    for (DemoSlide *slide : document->slides()) {
        SamplePresentation::ensureBuilt(slide);
        QJsonArray items;
        for (QGraphicsItem *item : slide->topLevelItems()) {
            // Decoration (a guide, a selection frame) is no part of the lesson.
            if (const DemoLessonItem *lessonItem = DemoLessonItem::of(item))
                items.append(lessonItem->toJson());
        }
        pages.append(QJsonObject{{QStringLiteral("effect"), slide->getTransitionEffect()},
                                 {QStringLiteral("items"), items}});
    }
    const QJsonObject root{{QStringLiteral("format"), formatName},
                           {QStringLiteral("version"), version},
                           {QStringLiteral("title"), document->title()},
                           {QStringLiteral("proportion"), document->getFrameProportion()},
                           {QStringLiteral("pages"), pages}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool DemoLessonFile::save(DemoDocument *document, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed save
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    file.write(serialize(document));
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool DemoLessonFile::deserialize(const QByteArray &content, DemoDocument *document, QString *error)
{
    // Registers every item kind before create is called for any description.
    registerDemoItemKinds();
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(content, &parseError);
    const QJsonObject root = json.object();
    // A syntax error, a root that is not an object and a different format name all give the same
    // message.
    if (parseError.error != QJsonParseError::NoError || root.value(QStringLiteral("format")).toString() != formatName) {
        setError(error, tr("This is not a Quillspan lesson."));
        return false;
    }
    const QJsonArray pages = root.value(QStringLiteral("pages")).toArray();
    // Refused before the document is touched, so nothing is half loaded.
    if (pages.isEmpty()) {
        setError(error, tr("The lesson has no pages."));
        return false;
    }
    document->setTitle(root.value(QStringLiteral("title")).toString());
    document->setFrameProportion(root.value(QStringLiteral("proportion")).toString());
    for (const QJsonValue &pageValue : pages) {
        const QJsonObject page = pageValue.toObject();
        // Slides are appended, after any pages the document already has.
        DemoSlide *slide = document->appendSlide();
        slide->setLoaded(true);
        // A page without an effect gets EFFECT_NO.
        slide->setTransitionEffect(page.value(QStringLiteral("effect")).toString(QStringLiteral("EFFECT_NO")));
        for (const QJsonValue &itemValue : page.value(QStringLiteral("items")).toArray()) {
            // A kind from a newer demo: the rest of the page still opens.
            if (QGraphicsItem *item = DemoLessonItem::create(itemValue.toObject()))
                slide->addItem(item);
        }
    }
    return true;
}

bool DemoLessonFile::load(const QString &path, DemoDocument *document, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    // The size is checked before readAll, so a file over maximumSize is never read into memory.
    if (file.size() > maximumSize) {
        setError(error, tr("The file is too large to be a lesson."));
        return false;
    }
    return deserialize(file.readAll(), document, error);
}
