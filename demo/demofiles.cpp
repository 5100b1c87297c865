/*
 * Carries out the lesson file commands: new, open, save, save as, picture import, export as
 * pictures or PDF, and exit. Each command is registered with the command registry. Paths and the
 * save-first question come from two callbacks that can be replaced and by default show Qt dialogs;
 * the last folder chosen is remembered. Whether the lesson needs saving is read from the undo
 * stack's clean state. Each command that replaces or leaves the lesson calls maySwitchLesson
 * first. m_replacing tells the lessonReplaced handler whether setting the file name is left to
 * this object.
 */
#include "demofiles.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "demodocument.h"
#include "demoinsertremovecommand.h"
#include "demobasicitems.h"
#include "demolessonfile.h"
#include "demoslide.h"
#include "demowindow.h"
#include "samplepresentation.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

const QString lessonFilter = QStringLiteral("*.qsl");

} // namespace

DemoFiles::DemoFiles(DemoWindow *window, DemoCommandRegistry *registry, QUndoStack *history, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_history(history)
{
    registerCommands(registry);
    // Replacements this object makes set their own file name afterwards; any other replacement
    // leaves the lesson without a file.
    connect(window, &DemoWindow::lessonReplaced, this, [this] {
        // Another lesson (a sample one) has no file of ours.
        if (!m_replacing)
            setFileName(QString());
    });
    // Returns one path per question, or several for picture import. A cancelled dialog gives an
    // empty string, which askPaths treats as no answer.
    m_pathQuestion = [this](Question question, const QString &start) -> QStringList {
        const QString lessons = tr("Lessons (%1)").arg(lessonFilter);
        switch (question) {
        case Question::OpenLesson:
            return {QFileDialog::getOpenFileName(m_window, tr("Open a lesson"), start, lessons)};
        case Question::SaveLesson:
            return {QFileDialog::getSaveFileName(m_window, tr("Save the lesson as"), start, lessons)};
        case Question::ImportImages:
            return QFileDialog::getOpenFileNames(m_window, tr("Import pictures as pages"), start,
                                                 tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
        case Question::ExportDirectory:
            return {QFileDialog::getExistingDirectory(m_window, tr("Export pages to"), start)};
        case Question::ExportPdf:
            return {QFileDialog::getSaveFileName(m_window, tr("Export pages as PDF"), start, tr("PDF (*.pdf)"))};
        }
        return {};
    };
    m_saveQuestion = [this] {
        const auto button = QMessageBox::question(m_window, tr("Unsaved changes"),
                                                  tr("Save the changes to “%1” first?").arg(m_window->document()->title()),
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Save and Discard map directly; any other button, including Cancel or closing the box,
        // counts as Cancel.
        return button == QMessageBox::Save ? Answer::Save : button == QMessageBox::Discard ? Answer::Discard : Answer::Cancel;
    };
}

void DemoFiles::setPathQuestion(PathQuestion question) { m_pathQuestion = std::move(question); }
void DemoFiles::setSaveQuestion(SaveQuestion question) { m_saveQuestion = std::move(question); }
QString DemoFiles::fileName() const { return m_fileName; }
// The count lives on the registry command's object, not in this class.
int DemoFiles::newLessonCount() const { return m_counter->property("Counter").toInt(); }
bool DemoFiles::isModified() const { return !m_history->isClean(); }

void DemoFiles::registerCommands(DemoCommandRegistry *registry)
{
    // Its "Counter" is the number of new lessons, which the title shows.
    m_counter = registry->add(QStringLiteral("ID_MULTIDOCCOUNTER"), QT_TRANSLATE_NOOP("DemoCommand", "New lessons"), nullptr)->getObject();
    m_counter->setProperty("Counter", 0);
    registry->add(QStringLiteral("ID_LM_FILE_NEW"), QT_TRANSLATE_NOOP("DemoCommand", "New lesson"),
                  [this](const QJsonObject &) { newLesson(); });
    // Shared by both open commands; a cancelled question opens nothing.
    const auto openAsked = [this](const QJsonObject &) {
        const QString path = ask(Question::OpenLesson);
        if (!path.isEmpty())
            open(path);
    };
    registry->add(QStringLiteral("ID_LM_FILE_OPEN"), QT_TRANSLATE_NOOP("DemoCommand", "Open…"), openAsked);
    registry->add(QStringLiteral("ID_TOOL_OPEN_FILE"), QT_TRANSLATE_NOOP("DemoCommand", "Open…"), openAsked);
    registry->add(QStringLiteral("ID_LM_FILE_SAVE"), QT_TRANSLATE_NOOP("DemoCommand", "Save"), [this](const QJsonObject &) { save(); });
    registry->add(QStringLiteral("ID_LM_FILE_SAVEAS"), QT_TRANSLATE_NOOP("DemoCommand", "Save as…"), [this](const QJsonObject &) {
        const QString path = ask(Question::SaveLesson, m_window->document()->title());
        if (!path.isEmpty())
            saveAs(path);
    });
    registry->add(QStringLiteral("IDR_LM_FILE_IMPORT"), QT_TRANSLATE_NOOP("DemoCommand", "Import pictures…"), [this](const QJsonObject &) {
        importImages(askPaths(Question::ImportImages));
    });
    registry->add(QStringLiteral("ID_EXPORT_IMAGES"), QT_TRANSLATE_NOOP("DemoCommand", "Export pages as pictures…"), [this](const QJsonObject &) {
        const QString directory = ask(Question::ExportDirectory);
        if (!directory.isEmpty())
            exportImages(directory);
    });
    registry->add(QStringLiteral("ID_EXPORT_PDF"), QT_TRANSLATE_NOOP("DemoCommand", "Export pages as PDF…"), [this](const QJsonObject &) {
        const QString path = ask(Question::ExportPdf, m_window->document()->title() + QStringLiteral(".pdf"));
        if (!path.isEmpty())
            exportPdf(path);
    });
    registry->add(QStringLiteral("ID_SYSTEM_EXIT"), QT_TRANSLATE_NOOP("DemoCommand", "Exit"), [this](const QJsonObject &) { exit(); });
}

QString DemoFiles::ask(Question question, const QString &suggestion)
{
    // The first path, or empty when the question was cancelled.
    return askPaths(question, suggestion).value(0);
}

QStringList DemoFiles::askPaths(Question question, const QString &suggestion)
{
    // Where the teacher last went; at first the documents folder, or the
    // pictures folder for exported pictures.
    QString folder = m_lastFolder;
    // A remembered folder that no longer exists also falls back to the standard one.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(question == Question::ExportDirectory ? QStandardPaths::PicturesLocation
                                                                                         : QStandardPaths::DocumentsLocation);
    // The suggestion is a file name inside that folder: with the title Fractions, the dialog
    // starts at Documents/Fractions.
    const QString start = suggestion.isEmpty() ? folder : QDir(folder).filePath(suggestion);
    // Without a question set, nothing is asked and the answer is empty.
    const QStringList answer = m_pathQuestion ? m_pathQuestion(question, start) : QStringList();
    if (answer.isEmpty() || answer.first().isEmpty())
        return {};
    // A chosen folder is remembered as it is; for files, the folder holding the first one.
    m_lastFolder = question == Question::ExportDirectory ? answer.first() : QFileInfo(answer.first()).absolutePath();
    return answer;
}

void DemoFiles::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    Q_EMIT fileNameChanged(fileName);
}

bool DemoFiles::maySwitchLesson()
{
    if (!isModified())
        return true;
    // When no save question is set, the answer is Cancel and the lesson stays. With Save, the
    // switch goes ahead only if saving succeeds, so a failed or abandoned save also keeps the
    // lesson.
    switch (m_saveQuestion ? m_saveQuestion() : Answer::Cancel) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool DemoFiles::newLesson()
{
    if (!maySwitchLesson())
        return false;
    // The count rises before the lesson is built, so the first new lesson is Unnamed 1.
    const int count = newLessonCount() + 1;
    m_counter->setProperty("Counter", count);
    // Set around the replacement so the lessonReplaced handler leaves the file name to this
    // method.
    m_replacing = true;
    m_window->replaceLesson([count](DemoDocument *document) {
        document->setTitle(tr("Unnamed %1").arg(count));
        document->appendSlide();
    });
    m_replacing = false;
    setFileName(QString());
    Q_EMIT status(tr("A new lesson."));
    return true;
}

bool DemoFiles::open(const QString &path)
{
    // Read and checked before anything of the open lesson is closed.
    DemoDocument check;
    QString error;
    // A broken file is reported before the teacher is asked to save and before the open lesson is
    // replaced.
    if (!DemoLessonFile::load(path, &check, &error)) {
        Q_EMIT status(tr("Could not open “%1”: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    if (!maySwitchLesson())
        return false;
    bool loaded = false;
    m_replacing = true;
    // The file is read a second time, into the new document. If that read fails, the lesson shown
    // has no file name.
    m_window->replaceLesson([&](DemoDocument *document) {
        loaded = DemoLessonFile::load(path, document, &error);
        // A file without a title is named after the file: Fractions.qsl becomes Fractions.
        if (document->title().isEmpty())
            document->setTitle(QFileInfo(path).completeBaseName());
    });
    m_replacing = false;
    setFileName(loaded ? path : QString());
    Q_EMIT status(loaded ? tr("Opened “%1”.").arg(QFileInfo(path).fileName())
                         : tr("Could not open “%1”: %2").arg(QFileInfo(path).fileName(), error));
    return loaded;
}

bool DemoFiles::save()
{
    // A lesson never saved asks for a path first, starting from its title; cancelling returns
    // false.
    if (m_fileName.isEmpty()) {
        const QString path = ask(Question::SaveLesson, m_window->document()->title());
        return !path.isEmpty() && saveAs(path);
    }
    return saveAs(m_fileName);
}

bool DemoFiles::saveAs(const QString &path)
{
    // saveStarted and saveFinished bracket every attempt, failed ones included.
    Q_EMIT saveStarted();
    QString error;
    const bool ok = DemoLessonFile::save(m_window->document(), path, &error);
    // Only a successful save marks the history clean and renames the lesson; a failure changes
    // nothing but the status.
    if (ok) {
        m_history->setClean();
        m_window->document()->setTitle(QFileInfo(path).completeBaseName());
        setFileName(path);
    }
    Q_EMIT status(ok ? tr("Saved “%1”.").arg(QFileInfo(path).fileName())
                     : tr("Could not save “%1”: %2").arg(QFileInfo(path).fileName(), error));
    Q_EMIT saveFinished(ok);
    return ok;
}

int DemoFiles::importImages(const QStringList &paths)
{
    DemoDocument *document = m_window->document();
    const QRectF page = document->getPageRect();
    QVector<DemoSlide *> slides;
    QStringList refused;
    for (const QString &path : paths) {
        QImageReader reader(path);
        // A picture far larger than any page is read at a size that fits it.
        const QSize size = reader.size();
        // A picture more than four times the page in either direction is decoded to fit twice the
        // page, keeping its proportions. Example: with a 1280 by 720 page, a 6000 by 3000 picture
        // exceeds 5120, so it is read at 2560 by 1280. An unknown size skips this step.
        if (size.isValid() && (size.width() > 4 * page.width() || size.height() > 4 * page.height()))
            reader.setScaledSize(size.scaled((page.size() * 2).toSize(), Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (image.isNull()) {
            refused << QFileInfo(path).fileName();
            continue;
        }
        DemoSlide *slide = document->createSlide();
        auto *picture = new DemoPictureItem(QPixmap::fromImage(image));
        // As large as fits the page with a margin, in its middle.
        const QRectF room = page.adjusted(40, 40, -40, -40);
        // Shrinks the picture to fit the page less 40 on each side, but never enlarges it.
        // Continuing the example: a room of 1200 by 640 gives min(0.47, 0.5) = 0.47.
        const qreal scale = qMin(1.0, qMin(room.width() / image.width(), room.height() / image.height()));
        picture->setScale(scale);
        picture->setPos(page.center() - QPointF(image.width(), image.height()) * scale / 2);
        slide->addItem(picture);
        slides.append(slide);
    }
    if (!slides.isEmpty()) {
        // New pages follow the current one, in order; with no current row they start at row 1.
        const int after = qMax(0, m_window->canvas()->currentRow());
        QVector<int> rows;
        for (int i = 0; i < slides.size(); ++i)
            rows.append(after + 1 + i);
        // All the pictures together become one undo step; the slides are only created here and are
        // handed to the insertion command.
        m_history->push(DemoInsertRemoveCommand::insertion(document, rows, slides, tr("Import pictures")));
    }
    // Refused files are reported instead of the count of imported pages.
    if (!refused.isEmpty())
        Q_EMIT status(tr("Not a picture: %1").arg(refused.join(QStringLiteral(", "))));
    else if (!slides.isEmpty())
        Q_EMIT status(tr("Imported %n picture(s) as pages.", nullptr, slides.size()));
    return slides.size();
}

int DemoFiles::exportImages(const QString &directory)
{
    return m_window->exportPages(directory);
}

bool DemoFiles::exportPdf(const QString &path)
{
    DemoDocument *document = m_window->document();
    const QRectF page = document->getPageRect();
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Quillspan"));
    writer.setTitle(document->title());
    writer.setResolution(96);
    // Each PDF page takes the lesson's page size, read as points, with no margins.
    writer.setPageSize(QPageSize(page.size(), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) {
        Q_EMIT status(tr("Could not write “%1”.").arg(QFileInfo(path).fileName()));
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QVector<DemoSlide *> slides = document->slides();
    for (int i = 0; i < slides.size(); ++i) {
        // QPdfWriter starts with one page open, so a new page comes before every slide but the
        // first.
        if (i > 0)
            writer.newPage();
        SamplePresentation::ensureBuilt(slides.at(i));
        // Drawn as shapes and text, not as a picture of them.
        const QRect target = painter.viewport();
        // The whole page rect is scaled into the PDF page, keeping its proportions.
        slides.at(i)->render(&painter, target, page, Qt::KeepAspectRatio);
    }
    // Success is decided only when the painter finishes the file.
    const bool ok = painter.end();
    Q_EMIT status(ok ? tr("Exported %n page(s) to “%1”.", nullptr, slides.size()).arg(QFileInfo(path).fileName())
                     : tr("Could not write “%1”.").arg(QFileInfo(path).fileName()));
    return ok;
}

bool DemoFiles::exit()
{
    // Cancel, or a save that failed, keeps the window open.
    if (!maySwitchLesson())
        return false;
    // Saved or given up: the window may close without asking again.
    m_history->setClean();
    m_window->close();
    return true;
}
