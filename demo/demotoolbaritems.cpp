/*
 * Provides the items a lesson page holds: a typed text box, a tile for an audio, video or document
 * file, and a small mind-map diagram of editable boxes, plus the tool that places new text boxes.
 * Each item writes itself out with toJson and is rebuilt with applyJson, both starting from the
 * shared base description. Every editable text reports to one shared edit handler: focus in
 * records the owner's description, and focus out hands that earlier description back. Text boxes
 * also share one set of starting font and colour defaults.
 */
#include "demotoolbaritems.h"

#include "democanvas.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {
// A function-local static, so every editable text uses the same handler, made on first use. It
// stays empty until setEditHandler is called, which is why each caller tests it before calling.
DemoEditableText::EditHandler &editHandler()
{
    static DemoEditableText::EditHandler handler;
    return handler;
}

// The green used for mind-map lines, media badges and the frame of a selected media tile.
const QColor mindmapInk(0x2b, 0x9f, 0x74);
} // namespace

// With no owner the item is its own owner, so a text box (built with nullptr) reports itself to
// the edit handler.
DemoEditableText::DemoEditableText(QGraphicsItem *owner, QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
    , m_owner(owner ? owner : this)
{
    setDefaultTextColor(QColor(0x33, 0x33, 0x33));
}

void DemoEditableText::setEditHandler(EditHandler handler)
{
    editHandler() = std::move(handler);
}

// Makes the words editable and asks for keyboard focus, which leads to focusInEvent and its
// snapshot. Selecting the whole document lets the first keystroke replace the starter words.
void DemoEditableText::startEditing()
{
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus(Qt::MouseFocusReason);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    setTextCursor(all);
}

// The first double-click only switches editing on. Once the item is editable, double-clicks go to
// the base class as usual.
void DemoEditableText::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction) {
        startEditing();
        return;
    }
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

// Snapshots the owner's description as the edit starts, so the handler can later compare against
// it. If the owner is not a lesson item, m_before keeps its previous value, which starts empty.
void DemoEditableText::focusInEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusInEvent(event);
    if (const DemoLessonItem *lessonItem = DemoLessonItem::of(m_owner))
        m_before = lessonItem->toJson();
    if (editHandler())
        editHandler()(m_owner, true, m_before);
}

void DemoEditableText::focusOutEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusOutEvent(event);
    // Not editable until the next double-click, so a click selects and
    // moves the box rather than placing a cursor.
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Dropping the selection means a box that is no longer being edited shows no highlighted
    // words.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    if (editHandler())
        editHandler()(m_owner, false, m_before);
}

namespace {
// The font and colour given to text boxes made from now on. They start at 28 px and dark grey,
// until setDefaults changes them.
struct TextDefaults
{
    QFont font;
    QColor colour;
};

TextDefaults &textDefaults()
{
    static TextDefaults defaults = [] {
        QFont font;
        font.setPixelSize(28);
        return TextDefaults{font, QColor(0x33, 0x33, 0x33)};
    }();
    return defaults;
}
} // namespace

// Wraps words at 320 px until a description sets another width.
DemoTextBoxItem::DemoTextBoxItem()
    : DemoEditableText(nullptr)
{
    setFlags(ItemIsSelectable | ItemIsMovable | ItemIsFocusable);
    setFont(textDefaults().font);
    setDefaultTextColor(textDefaults().colour);
    setTextWidth(320);
}

// An empty font family or an invalid colour keeps the current default, so either can be left
// unset. Boxes already made are not touched.
void DemoTextBoxItem::setDefaults(const QFont &font, const QColor &colour)
{
    if (!font.family().isEmpty())
        textDefaults().font = font;
    if (colour.isValid())
        textDefaults().colour = colour;
}

QString DemoTextBoxItem::kind() const { return QStringLiteral("text"); }

// Describes the box as the base description plus words, wrap width, font family, pixel size and
// colour name such as "#333333". QFont reports a pixel size of -1 for a font sized in points.
QJsonObject DemoTextBoxItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("text"), toPlainText());
    json.insert(QStringLiteral("width"), textWidth());
    json.insert(QStringLiteral("font"), font().family());
    json.insert(QStringLiteral("size"), font().pixelSize());
    json.insert(QStringLiteral("colour"), defaultTextColor().name());
    return json;
}

// Rebuilds the box from a description. A missing width gives 320, and widths are clamped to
// 40..4000, so 10 becomes 40. Font and size are applied only when present, and a size that is not
// a number reads as 0 and becomes 6. An invalid or missing colour keeps the current one.
void DemoTextBoxItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    // Plain words only: a lesson file cannot bring markup or links in.
    setPlainText(json.value(QStringLiteral("text")).toString());
    setTextWidth(qBound(40.0, json.value(QStringLiteral("width")).toDouble(320), 4000.0));
    QFont font = this->font();
    if (json.contains(QStringLiteral("font")))
        font.setFamily(json.value(QStringLiteral("font")).toString());
    if (json.contains(QStringLiteral("size")))
        font.setPixelSize(qBound(6, json.value(QStringLiteral("size")).toInt(), 400));
    setFont(font);
    const QColor colour(json.value(QStringLiteral("colour")).toString());
    if (colour.isValid())
        setDefaultTextColor(colour);
}

// Selectable and movable, but not focusable: the tile takes no typing.
DemoMediaItem::DemoMediaItem()
{
    setFlags(ItemIsSelectable | ItemIsMovable);
}

QString DemoMediaItem::kind() const { return QStringLiteral("media"); }
QString DemoMediaItem::mediaType() const { return m_type; }
QString DemoMediaItem::path() const { return m_path; }

QJsonObject DemoMediaItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("path"), m_path);
    json.insert(QStringLiteral("type"), m_type);
    return json;
}

// Path and type are read as stored, with no check here; the check happens in mayOpen at each open.
void DemoMediaItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    prepareGeometryChange();
    m_path = json.value(QStringLiteral("path")).toString();
    m_type = json.value(QStringLiteral("type")).toString();
    // The tooltip shows only the file name, without its folders.
    setToolTip(QFileInfo(m_path).fileName());
    update();
}

// Decides by the lower-cased suffix alone: "Notes.PDF" gives "document", and a name with no suffix
// or an unlisted one gives an empty string.
QString DemoMediaItem::typeOf(const QString &path)
{
    static const QStringList audio{"mp3", "wav", "ogg", "oga", "m4a", "flac", "aac", "opus"};
    static const QStringList video{"mp4", "webm", "mkv", "avi", "mov", "ogv", "m4v", "wmv"};
    static const QStringList document{"pdf", "txt", "odt", "ods", "odp", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "rtf", "csv"};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (audio.contains(suffix))
        return QStringLiteral("audio");
    if (video.contains(suffix))
        return QStringLiteral("video");
    if (document.contains(suffix))
        return QStringLiteral("document");
    return QString();
}

// All four conditions must hold. For example, "clip.mp4" stored as "document" fails because typeOf
// says "video", and "run.sh" fails because its type is empty.
bool DemoMediaItem::mayOpen(const QString &path, const QString &mediaType)
{
    const QFileInfo file(path);
    return !mediaType.isEmpty() && typeOf(path) == mediaType && file.isFile() && !file.isExecutable();
}

// Checks the stored path and type at every open, then hands the desktop an absolute file URL.
// Returns false when the check fails or the desktop cannot open the file.
bool DemoMediaItem::open() const
{
    if (!mayOpen(m_path, m_type))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
}

// Marks the double-click as handled; the result of open is not used.
void DemoMediaItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    open();
}

// A fixed 300 x 72 tile, and paint draws only inside it.
QRectF DemoMediaItem::boundingRect() const
{
    return QRectF(0, 0, 300, 72);
}

// The frame is green and 2 px only when the tile is selected and drawn on the editing surface;
// otherwise it is 1 px grey. The badge shows a triangle for video, a note for audio and a page
// outline for everything else, including an empty type. The file name is cut in the middle to fit
// 222 px, so both its start and its extension stay visible.
void DemoMediaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = (option->state & QStyle::State_Selected) && DemoCanvas::isEditingSurface(widget);
    painter->setPen(QPen(selected ? mindmapInk : QColor(0xcf, 0xcf, 0xcf), selected ? 2 : 1));
    painter->setBrush(QColor(0xf7, 0xfa, 0xf9));
    painter->drawRoundedRect(boundingRect().adjusted(1, 1, -1, -1), 8, 8);
    // A badge for the kind of file: a triangle, a note, a page.
    const QRectF badge(14, 14, 44, 44);
    painter->setPen(Qt::NoPen);
    painter->setBrush(mindmapInk);
    painter->drawRoundedRect(badge, 6, 6);
    painter->setPen(QPen(Qt::white, 3));
    painter->setBrush(Qt::white);
    if (m_type == QLatin1String("video")) {
        painter->drawPolygon(QPolygonF({QPointF(29, 24), QPointF(45, 36), QPointF(29, 48)}));
    } else if (m_type == QLatin1String("audio")) {
        painter->drawEllipse(QRectF(25, 40, 9, 8));
        painter->drawLine(QPointF(33, 44), QPointF(33, 22));
        painter->drawLine(QPointF(33, 22), QPointF(44, 26));
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(26, 22, 20, 28));
    }
    painter->setPen(QColor(0x33, 0x33, 0x33));
    QFont font = painter->font();
    font.setPixelSize(18);
    painter->setFont(font);
    const QRectF text(70, 8, 222, 56);
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(font).elidedText(QFileInfo(m_path).fileName(), Qt::ElideMiddle, int(text.width())));
}

DemoMindmapItem::DemoMindmapItem()
{
    setFlags(ItemIsSelectable | ItemIsMovable);
}

QString DemoMindmapItem::kind() const { return QStringLiteral("mindmap"); }
QString DemoMindmapItem::diagramType() const { return m_type; }

// Only these three exact strings count; setDiagram turns any other string into the logic tree.
bool DemoMindmapItem::isDiagramType(const QString &type)
{
    return type == QLatin1String("ID_MINDMAP_LOGIC") || type == QLatin1String("ID_MINDMAP_ORGANIZATION")
        || type == QLatin1String("ID_MINDMAP_FISHGRAPH");
}

// Sets the number of boxes: four for an organisation chart (root and three groups), five for a
// fishbone (effect and four causes), and four for anything else (topic and three ideas).
// layoutBoxes has exactly one centre for each of these boxes.
QStringList DemoMindmapItem::starterTexts(const QString &type)
{
    if (type == QLatin1String("ID_MINDMAP_ORGANIZATION"))
        return {QObject::tr("Class"), QObject::tr("Group 1"), QObject::tr("Group 2"), QObject::tr("Group 3")};
    if (type == QLatin1String("ID_MINDMAP_FISHGRAPH"))
        return {QObject::tr("Effect"), QObject::tr("Cause"), QObject::tr("Cause"), QObject::tr("Cause"), QObject::tr("Cause")};
    return {QObject::tr("Topic"), QObject::tr("Idea"), QObject::tr("Idea"), QObject::tr("Idea")};
}

// Returns the words in box order, with the root or head first.
QStringList DemoMindmapItem::texts() const
{
    QStringList result;
    for (const DemoEditableText *box : m_boxes)
        result << box->toPlainText();
    return result;
}

// Changes the type and words. For example, the fishbone type with texts ["Late", "Rain"] gives
// five boxes: Late, Rain, Cause, Cause, Cause. Texts beyond the box count are ignored, and an
// unknown type becomes the logic tree.
void DemoMindmapItem::setDiagram(const QString &type, const QStringList &texts)
{
    prepareGeometryChange();
    m_type = isDiagramType(type) ? type : QStringLiteral("ID_MINDMAP_LOGIC");
    const QStringList starter = starterTexts(m_type);
    // Each type has its own number of boxes; a description with fewer
    // keeps the starter words for the rest.
    while (m_boxes.size() > starter.size())
        delete m_boxes.takeLast();
    while (m_boxes.size() < starter.size()) {
        // The diagram is both owner and parent, so edits are reported for the whole diagram and
        // the boxes move with it.
        auto *box = new DemoEditableText(this, this);
        QFont font = box->font();
        font.setPixelSize(18);
        box->setFont(font);
        m_boxes << box;
    }
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString text = i < texts.size() ? texts.at(i) : starter.at(i);
        // A box whose words already match is left as it is.
        if (m_boxes.at(i)->toPlainText() != text)
            m_boxes.at(i)->setPlainText(text);
    }
    layoutBoxes();
    update();
}

// A width of -1 makes each box as wide as its words, and the box is then centred on its point. For
// example, a 60 x 26 box centred at (320, 30) is placed at (290, 17).
void DemoMindmapItem::layoutBoxes()
{
    // Box centres of each type, in item coordinates.
    QList<QPointF> centres;
    if (m_type == QLatin1String("ID_MINDMAP_ORGANIZATION"))
        centres = {{210, 40}, {70, 170}, {210, 170}, {350, 170}};
    else if (m_type == QLatin1String("ID_MINDMAP_FISHGRAPH"))
        centres = {{370, 110}, {90, 30}, {230, 30}, {90, 190}, {230, 190}};
    else
        centres = {{70, 110}, {320, 30}, {320, 110}, {320, 190}};
    for (int i = 0; i < m_boxes.size() && i < centres.size(); ++i) {
        DemoEditableText *box = m_boxes.at(i);
        box->setTextWidth(-1);
        const QRectF r = box->boundingRect();
        box->setPos(centres.at(i) - QPointF(r.width() / 2, r.height() / 2));
    }
}

// A fixed 440 x 220 area. Boxes near the edges whose words are long can reach beyond it.
QRectF DemoMindmapItem::boundingRect() const
{
    return QRectF(0, 0, 440, 220);
}

// Lays the boxes out again first, so the frames follow words typed since the last layout. Each
// frame is the box's text rectangle padded by 8 px sideways and 4 px up and down. Lines are drawn
// before the frames, so the filled frames cover their ends.
void DemoMindmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    layoutBoxes();
    painter->setRenderHint(QPainter::Antialiasing);
    QList<QRectF> boxes;
    for (const DemoEditableText *box : m_boxes)
        boxes << box->mapRectToParent(box->boundingRect()).adjusted(-8, -4, 8, 4);
    if (boxes.isEmpty())
        return;
    painter->setPen(QPen(mindmapInk, 2));
    if (m_type == QLatin1String("ID_MINDMAP_FISHGRAPH")) {
        // The spine to the head, and a bone from each cause.
        const qreal spineY = boxes.first().center().y();
        painter->drawLine(QPointF(10, spineY), QPointF(boxes.first().left(), spineY));
        for (int i = 1; i < boxes.size(); ++i) {
            const QRectF &b = boxes.at(i);
            // A cause above the spine starts from its bottom edge, and one below from its top.
            // Each bone slants 60 px to the right to meet the spine.
            const QPointF from(b.center().x(), b.center().y() < spineY ? b.bottom() : b.top());
            painter->drawLine(from, QPointF(from.x() + 60, spineY));
        }
    } else if (m_type == QLatin1String("ID_MINDMAP_ORGANIZATION")) {
        // The bus runs halfway between the root's bottom and the first group's top, across from
        // the first group's centre to the last group's.
        const qreal busY = (boxes.first().bottom() + boxes.at(1).top()) / 2;
        painter->drawLine(QPointF(boxes.first().center().x(), boxes.first().bottom()), QPointF(boxes.first().center().x(), busY));
        painter->drawLine(QPointF(boxes.at(1).center().x(), busY), QPointF(boxes.last().center().x(), busY));
        for (int i = 1; i < boxes.size(); ++i)
            painter->drawLine(QPointF(boxes.at(i).center().x(), busY), QPointF(boxes.at(i).center().x(), boxes.at(i).top()));
    } else {
        for (int i = 1; i < boxes.size(); ++i)
            painter->drawLine(QPointF(boxes.first().right(), boxes.first().center().y()),
                              QPointF(boxes.at(i).left(), boxes.at(i).center().y()));
    }
    for (int i = 0; i < boxes.size(); ++i) {
        // Only the root or head is filled pale green.
        painter->setBrush(i == 0 ? QColor(0xdf, 0xf3, 0xea) : QColor(Qt::white));
        painter->drawRoundedRect(boxes.at(i), 6, 6);
    }
}

QJsonObject DemoMindmapItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("type"), m_type);
    json.insert(QStringLiteral("texts"), QJsonArray::fromStringList(texts()));
    return json;
}

// Entries of the texts array that are not strings become empty words. A missing type falls back to
// the logic tree in setDiagram.
void DemoMindmapItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    QStringList words;
    for (const QJsonValue &value : json.value(QStringLiteral("texts")).toArray())
        words << value.toString();
    setDiagram(json.value(QStringLiteral("type")).toString(), words);
}

DemoTextTool::DemoTextTool(AddHandler added, DoneHandler done)
    : m_added(std::move(added))
    , m_done(std::move(done))
{
}

// Acts only on a left click on a canvas that has a scene. A click outside the scene rectangle is
// still reported as handled but makes no box. The new box's top-left corner sits at the click
// point, and editing starts only after the added handler has placed it. The done handler then ends
// the tool after this one box.
bool DemoTextTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !canvas->scene())
        return false;
    const QPointF at = canvas->mapToScene(event->pos());
    if (!canvas->scene()->sceneRect().contains(at))
        return true;
    auto *box = new DemoTextBoxItem();
    box->setPlainText(QObject::tr("Text"));
    box->setPos(at);
    if (m_added)
        m_added(box);
    box->startEditing();
    // One box a click: then the pointer selects and moves again.
    if (m_done)
        m_done();
    return true;
}

// Moves and releases are reported as handled and do nothing.
bool DemoTextTool::mouseMove(DemoCanvas *, QMouseEvent *) { return true; }
bool DemoTextTool::mouseRelease(DemoCanvas *, QMouseEvent *) { return true; }
QCursor DemoTextTool::cursor() const { return QCursor(Qt::IBeamCursor); }

// Each factory returns an empty item and does not read the description.
QGraphicsItem *createDemoTextBox(const QJsonObject &) { return new DemoTextBoxItem(); }
QGraphicsItem *createDemoMedia(const QJsonObject &) { return new DemoMediaItem(); }
QGraphicsItem *createDemoMindmap(const QJsonObject &) { return new DemoMindmapItem(); }
