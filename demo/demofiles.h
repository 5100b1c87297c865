#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class DemoCommandRegistry;
class DemoWindow;
class QUndoStack;

// The demo's file service: new, open, save and save as lesson files,
// pictures imported as new pages, pages exported as PNG images or one PDF,
// and leaving the program. Whatever would close unsaved changes asks first
// whether to save them. The questions (file names, "save changes?") go
// through replaceable functions, so a test can answer them.
class DemoFiles : public QObject
{
    Q_OBJECT
public:
    enum class Question { OpenLesson, SaveLesson, ImportImages, ExportDirectory, ExportPdf };
    enum class Answer { Save, Discard, Cancel };
    // The chosen file names; empty when the teacher cancelled. `start` is
    // where the dialog opens: the folder the teacher last chose a file in
    // (the documents or pictures folder at first), with the suggested file
    // name in it where there is one.
    using PathQuestion = std::function<QStringList(Question question, const QString &start)>;
    using SaveQuestion = std::function<Answer()>;

    DemoFiles(DemoWindow *window, DemoCommandRegistry *registry, QUndoStack *history, QObject *parent = nullptr);

    void setPathQuestion(PathQuestion question);
    void setSaveQuestion(SaveQuestion question);

    // A fresh lesson of one blank page; "Unnamed" and the count of new lessons.
    bool newLesson();
    bool open(const QString &path);
    // Saves to the lesson's file, or asks for one like saveAs.
    bool save();
    bool saveAs(const QString &path);
    // Each picture a new page after the current one; the pages added.
    int importImages(const QStringList &paths);
    int exportImages(const QString &directory);
    bool exportPdf(const QString &path);
    // Closes the window, once unsaved changes are saved or given up.
    bool exit();

    // The lesson's file; empty for a lesson never saved.
    QString fileName() const;
    // How many new lessons were made, the number the title shows.
    int newLessonCount() const;
    bool isModified() const;
    // True when the lesson may be closed: nothing unsaved, or the teacher
    // saved or gave up the changes.
    bool maySwitchLesson();

Q_SIGNALS:
    void saveStarted();
    void saveFinished(bool ok);
    void fileNameChanged(const QString &fileName);
    void status(const QString &text);

private:
    void registerCommands(DemoCommandRegistry *registry);
    // Asks `question`, starting where the teacher last chose a file, and
    // remembers where the answer is. The first path, or all of them.
    QString ask(Question question, const QString &suggestion = QString());
    QStringList askPaths(Question question, const QString &suggestion = QString());
    void setFileName(const QString &fileName);

    DemoWindow *m_window;
    QUndoStack *m_history;
    QObject *m_counter = nullptr;
    QString m_fileName;
    QString m_lastFolder;
    bool m_replacing = false;
    PathQuestion m_pathQuestion;
    SaveQuestion m_saveQuestion;
};
