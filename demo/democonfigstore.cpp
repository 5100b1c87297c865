/*
 * Keeps settings as a variant map: the built-in defaults first, then whatever a readable JSON
 * object in the file adds or overrides. Each write or reset saves the whole map back through
 * QSaveFile, so the file is replaced only when the write completes. Keys the file holds beyond the
 * defaults are kept and written back, and a reset leaves them alone.
 */
#include "democonfigstore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

DemoConfigStore::DemoConfigStore(const QString &filePath)
    : m_filePath(filePath)
{
    // m_defaults is kept apart from m_values so resetToDefaults can restore these keys after the
    // file has changed them.
    m_defaults = defaults();
    m_values = m_defaults;
    load();
}

QVariantMap DemoConfigStore::defaults()
{
    return {
        {QStringLiteral("frameProportion"), QStringLiteral("16:9")},
        // The preferences: the demo opens in English on a white page.
        {QStringLiteral("frameLanguage"), QStringLiteral("en_US")},
        {QStringLiteral("frameteachDefaultPen"), QStringLiteral("ID_ITEM_STROKE_BRUSH")},
        {QStringLiteral("ID_TEXTBOX_PROPERTY"),
         QVariantMap{{QStringLiteral("frameFont"), QStringLiteral("Microsoft YaHei")},
                     {QStringLiteral("frameFontSize"), QStringLiteral("24")},
                     {QStringLiteral("frameFontColor"), QStringLiteral("#000000")}}},
        {QStringLiteral("frameOpenGesture"), true},
        {QStringLiteral("ID_AUTOSAVE_PROPERTY"),
         QVariantMap{{QStringLiteral("frameAutoSave"), false}, {QStringLiteral("frameAutoSaveTime"), QStringLiteral("5")}}},
        {QStringLiteral("frameShowTemplateWindow"), QStringLiteral("true")},
        {QStringLiteral("frameOpenSpotPenWidth"), false},
        {QStringLiteral("frameChangeType"), QStringLiteral("ID_PAGE_SELF_ADAPT")},
        {QStringLiteral("frameSlideBackColor"), QStringLiteral("#ffffff")},
        {QStringLiteral("frameOpenReferSubline"), QStringLiteral("false")},
        {QStringLiteral("frameSublineColor"), QStringLiteral("#179dfe")},
        {QStringLiteral("rovetype"), QStringLiteral("ID_TRANSFORMER_SLIDEROVE")},
        {QStringLiteral("ID_SYSTEM_SETUP_K1"), QStringLiteral("ID_TOOL_RULER")},
        {QStringLiteral("ID_PEN_PROPERTY"),
         QVariantMap{{QStringLiteral("frameDrawLineShape"), QStringLiteral("5")},
                     {QStringLiteral("frameDrawPenColor"), QStringLiteral("#000000")},
                     {QStringLiteral("frameDrawPenStyle"), QStringLiteral("SolidLine")}}},
        {QStringLiteral("ID_BORDER_PROPERTY"),
         QVariantMap{{QStringLiteral("frameDrawPaintColor"), QStringLiteral("#179dfe")},
                     {QStringLiteral("frameDrawPaintPenColor"), QStringLiteral("#000000")},
                     {QStringLiteral("frameDrawPaintPenWidth"), QStringLiteral("2")},
                     {QStringLiteral("frameDrawShapeBorderStyle"), 0}}},
    };
}

void DemoConfigStore::load()
{
    QFile file(m_filePath);
    // Without a file, as on a first start, the defaults stand and nothing is reported.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error{};
    // A file that parses but holds an array or a scalar is treated like malformed JSON: every
    // stored value is ignored.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning("settings file %s is not valid JSON (%s); using defaults", qPrintable(m_filePath),
                 qPrintable(error.errorString()));
        return;
    }
    const QVariantMap stored = doc.object().toVariantMap();
    // Merges key by key at the top level: a stored map such as ID_PEN_PROPERTY replaces the
    // default map whole, so a file that lists only frameDrawPenColor under it loses the other two
    // pen fields.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_values.insert(it.key(), it.value());
}

void DemoConfigStore::save()
{
    // Creates the folder the file lives in, so the first save on a new installation succeeds.
    QDir().mkpath(QFileInfo(m_filePath).path());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("cannot write settings to %s: %s", qPrintable(m_filePath), qPrintable(file.errorString()));
        return;
    }
    file.write(QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson());
    // Without commit the temporary file is discarded and the old settings file stays as it was.
    if (!file.commit())
        qWarning("cannot write settings to %s: %s", qPrintable(m_filePath), qPrintable(file.errorString()));
}

void DemoConfigStore::resetToDefaults()
{
    // The settings go back to their defaults; what the demo keeps for itself
    // (the what's-new card seen, working offline, the window's language) is
    // no setting and stays.
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it)
        m_values.insert(it.key(), it.value());
    save();
}

QVariant DemoConfigStore::getValue(QString key)
{
    // An unknown key gives an invalid QVariant.
    return m_values.value(key);
}

void DemoConfigStore::setMapValue(QString key, QVariantMap value)
{
    m_values.insert(key, value);
    // Every single change rewrites the whole file.
    save();
}

void DemoConfigStore::setValue(QString key, QVariant value)
{
    m_values.insert(key, value);
    save();
}

ILmConfigManager *DemoConfigStore::getConfigManager()
{
    return this;
}
