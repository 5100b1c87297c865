#pragma once

#include "democanvastool.h"
#include "demolessonitem.h"

#include <QGraphicsObject>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>

#include <functional>

// Words typed on the page: a text box of the lesson, or a box of a mind
// map. While one has the keyboard the lesson is being edited; when it lets
// go, what changed becomes one step of the edit history.
class DemoEditableText : public QGraphicsTextItem
{
public:
    // `owner`: the lesson item whose description the words are part of.
    DemoEditableText(QGraphicsItem *owner, QGraphicsItem *parent = nullptr);

    // Called when an edit starts (owner, true) and when it ends (owner,
    // false, and the owner's description from before it).
    using EditHandler = std::function<void(QGraphicsItem *owner, bool editing, const QJsonObject &before)>;
    static void setEditHandler(EditHandler handler);
    void startEditing();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QGraphicsItem *m_owner;
    QJsonObject m_before;
};

// A text box: plain words the teacher types, editable on a double-click.
class DemoTextBoxItem : public DemoEditableText, public DemoLessonItem
{
public:
    DemoTextBoxItem();
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;

    // The font and colour new boxes start with (the preferences' text
    // defaults); a box keeps its own once made.
    static void setDefaults(const QFont &font, const QColor &colour);
};

// An audio, video or document file, shown by its name; a double-click
// opens it with the desktop's application for that kind of file.
class DemoMediaItem : public QGraphicsItem, public DemoLessonItem
{
public:
    DemoMediaItem();
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // "audio", "video" or "document".
    QString mediaType() const;
    QString path() const;
    // True when the file exists and its kind is one this item may open: a
    // lesson from someone else cannot make a double-click run a program.
    static bool mayOpen(const QString &path, const QString &mediaType);
    // The media type a file's name says, or empty.
    static QString typeOf(const QString &path);
    // Opens the file; false when it may not be opened.
    bool open() const;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_path;
    QString m_type;
};

// A small diagram of editable boxes: a logic tree, an organisation chart
// or a fishbone, as the mind-map panel's types name them.
class DemoMindmapItem : public QGraphicsItem, public DemoLessonItem
{
public:
    DemoMindmapItem();
    QString kind() const override;
    QJsonObject toJson() const override;
    void applyJson(const QJsonObject &json) override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // "ID_MINDMAP_LOGIC", "ID_MINDMAP_ORGANIZATION" or "ID_MINDMAP_FISHGRAPH".
    QString diagramType() const;
    void setDiagram(const QString &type, const QStringList &texts);
    QStringList texts() const;
    // The words a new diagram of `type` starts with.
    static QStringList starterTexts(const QString &type);
    static bool isDiagramType(const QString &type);

private:
    void layoutBoxes();

    QString m_type;
    QList<DemoEditableText *> m_boxes;
};

// The text tool: a click on the page puts a text box there, ready to type
// into; then the pointer selects again.
class DemoTextTool : public DemoCanvasTool
{
public:
    // `added`: puts the new box on the page as a step of the edit history.
    using AddHandler = std::function<void(DemoTextBoxItem *box)>;
    using DoneHandler = std::function<void()>;
    DemoTextTool(AddHandler added, DoneHandler done);

    bool mousePress(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) override;
    bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) override;
    QCursor cursor() const override;

private:
    AddHandler m_added;
    DoneHandler m_done;
};

// The kinds above, for registerDemoItemKinds.
QGraphicsItem *createDemoTextBox(const QJsonObject &json);
QGraphicsItem *createDemoMedia(const QJsonObject &json);
QGraphicsItem *createDemoMindmap(const QJsonObject &json);
