/*
 * Builds the bottom bar's file-operation indicator in code and keeps its label in the current
 * language. The constructor only stores the scale factor; setOperationType builds the line, label
 * and progress bar, sizing each through LmWidgetHelper::scaled. Until setOperationType runs,
 * setValue does nothing, value reports 0, and setMaximum only records the maximum for the bar to
 * pick up once built. retranslateUi looks the stored type up in labelKey's table, translates the
 * key, and widens the label and the whole widget when the translation needs more than the design's
 * 75 units.
 */
#include "handlerprogress.h"
#include "lmwidgethelper.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

handlerProgress::handlerProgress(QWidget *parent, double scaleFactor)
    : QWidget(parent)
    , m_scaleFactor(scaleFactor)
{
}

handlerProgress::~handlerProgress() = default;

// QT_TRANSLATE_NOOP marks the keys for extraction without translating them here; retranslateUi
// translates them when used. Several types share a key, e.g. "save" and "localsave" both give the
// saving text. An unknown type maps to an empty string.
QString handlerProgress::labelKey(const QString &type)
{
    // The keys are translated in the "QObject" context (setOperationType).
    static const QHash<QString, QString> keys{
        {QStringLiteral("localsave"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_SAVING"))},
        {QStringLiteral("save"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_SAVING"))},
        {QStringLiteral("localopen"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_OPENING"))},
        {QStringLiteral("open"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_OPENING"))},
        {QStringLiteral("mediadownload"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_DOWNLOADING"))},
        {QStringLiteral("cloudopen"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_DOWNLOADING"))},
        {QStringLiteral("cloudsave"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_FILE_UPLOAD_TO_CLOUD"))},
        {QStringLiteral("mediaupload"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_LM_FILE_EXPORTING"))},
        {QStringLiteral("meida_export"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_LM_FILE_EXPORTING"))},
        {QStringLiteral("imageexport"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_LM_IMAGE_EXPORTING"))},
        {QStringLiteral("fileexport"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_LM_DOC_EXPORTING"))},
    };
    return keys.value(type);
}

void handlerProgress::setOperationType(QString type)
{
    const double s = m_scaleFactor;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("handlerProgress"));
    // The 234-unit minimum and maximum override the 160-wide resize. retranslateUi later replaces
    // this width with its own setFixedWidth.
    resize(LmWidgetHelper::scaled(s, 160), LmWidgetHelper::scaled(s, 30));
    setMinimumSize(LmWidgetHelper::scaled(s, 234), LmWidgetHelper::scaled(s, 30));
    setMaximumSize(LmWidgetHelper::scaled(s, 234), LmWidgetHelper::scaled(s, 30));
    setStyleSheet(QString());

    m_form.horizontalLayout = new QHBoxLayout(this);
    m_form.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_form.horizontalLayout->setSpacing(0);
    m_form.horizontalLayout->setContentsMargins(1, 0, 1, 0);

    m_form.gridLayout = new QGridLayout();
    m_form.gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_form.gridLayout->setSpacing(0);
    // Vertical margins of 8 units centre the 14-unit line in the 30-unit height, since 8 + 14 + 8
    // = 30 in design units.
    m_form.gridLayout->setContentsMargins(1, LmWidgetHelper::scaled(s, 8), 1, LmWidgetHelper::scaled(s, 8));
    m_form.line = new QFrame(this);
    m_form.line->setObjectName(QStringLiteral("line"));
    m_form.line->setFrameShape(QFrame::VLine);
    m_form.line->setFrameShadow(QFrame::Sunken);
    m_form.line->setMinimumSize(0, LmWidgetHelper::scaled(s, 14));
    m_form.line->setMaximumSize(16777215, LmWidgetHelper::scaled(s, 14));
    QPalette palette = m_form.line->palette();
    palette.setBrush(QPalette::All, QPalette::Dark, QBrush(QColor(QStringLiteral("#CBCCCC"))));
    m_form.line->setPalette(palette);
    m_form.gridLayout->addWidget(m_form.line, 0, 0);
    m_form.horizontalLayout->addLayout(m_form.gridLayout);

    m_form.label = new QLabel(this);
    m_form.label->setObjectName(QStringLiteral("label"));
    m_form.label->setMinimumSize(LmWidgetHelper::scaled(s, 75), LmWidgetHelper::scaled(s, 17));
    m_form.label->setMaximumSize(LmWidgetHelper::scaled(s, 75), LmWidgetHelper::scaled(s, 17));
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    font.setPixelSize(LmWidgetHelper::scaled(s, 12));
    font.setWeight(50);
    font.setItalic(false);
    m_form.label->setFont(font);
    m_form.label->setStyleSheet(QStringLiteral("color: #333333;"));
    m_form.horizontalLayout->addWidget(m_form.label);

    m_form.gridLayout_2 = new QGridLayout();
    m_form.gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    m_form.gridLayout_2->setSpacing(0);
    // Margins of 12 units put the 6-unit bar in the middle of the 30-unit height, since 12 + 6 +
    // 12 = 30. The -1 values keep the style's default left and right margins.
    m_form.gridLayout_2->setContentsMargins(-1, LmWidgetHelper::scaled(s, 12), -1, LmWidgetHelper::scaled(s, 12));
    m_form.progressValue = new QProgressBar(this);
    m_form.progressValue->setObjectName(QStringLiteral("progressValue"));
    m_form.progressValue->setMinimumSize(LmWidgetHelper::scaled(s, 120), LmWidgetHelper::scaled(s, 6));
    m_form.progressValue->setMaximumSize(LmWidgetHelper::scaled(s, 120), LmWidgetHelper::scaled(s, 6));
    m_form.progressValue->setValue(0);
    m_form.progressValue->setTextVisible(false);
    // The radius is half the bar's height, which rounds its ends. The arguments are unrounded
    // products, so a factor of 1.25 writes 3.75px and 7.5px.
    m_form.progressValue->setStyleSheet(
        QStringLiteral("QProgressBar {border: 1px solid #999999;border-radius: %1px;height: %2px;background: #e4e5eb;}"
                       "QProgressBar::chunk {background-color: #E4E5EB;border-radius: %1px;background: #00B266;}")
            .arg(3 * s)
            .arg(6 * s));
    // Applies the maximum stored by any earlier setMaximum, because the bar did not exist when
    // that call was made.
    m_form.progressValue->setMaximum(m_maximum);
    m_form.gridLayout_2->addWidget(m_form.progressValue, 0, 0);
    m_form.horizontalLayout->addLayout(m_form.gridLayout_2);

    // The type is stored before retranslateUi so the label can be filled from it now and refilled
    // on each language change.
    m_type = type;
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void handlerProgress::retranslateUi()
{
    // A language change can arrive before setOperationType has built the label, and then there is
    // nothing to relabel.
    if (!m_form.label)
        return;
    const QString key = labelKey(m_type);
    // tr gets the key as Latin-1 bytes in the QObject context, matching how labelKey marked it. An
    // unknown type leaves the label empty.
    m_form.labelText = key.isEmpty() ? QString() : QObject::tr(key.toLatin1().constData());
    m_form.label->setText(m_form.labelText);
    // The design width, or wider for longer words; the indicator grows by as much.
    const double s = m_scaleFactor;
    int label = LmWidgetHelper::scaled(s, 75);
    // Text that LmWidgetHelper::isUntranslatedKey flags keeps the design width. Otherwise, a text
    // 90 units wide makes the label 90 and the widget 234 - 75 + 90 = 249, so the bar keeps its
    // share.
    if (!LmWidgetHelper::isUntranslatedKey(m_form.labelText))
        label = qMax(label, m_form.label->fontMetrics().horizontalAdvance(m_form.labelText));
    m_form.label->setFixedWidth(label);
    setFixedWidth(LmWidgetHelper::scaled(s, 234) - LmWidgetHelper::scaled(s, 75) + label);
}

void handlerProgress::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void handlerProgress::setMaximum(int maximum)
{
    m_maximum = maximum;
    // Before setOperationType builds the bar, the maximum is only stored.
    if (m_form.progressValue)
        m_form.progressValue->setMaximum(maximum);
}

int handlerProgress::maximum() const
{
    return m_maximum;
}

void handlerProgress::setValue(int value)
{
    if (!m_form.progressValue)
        return;
    m_form.progressValue->setValue(value);
    m_form.progressValue->update();
}

int handlerProgress::value() const
{
    return m_form.progressValue ? m_form.progressValue->value() : 0;
}

QString handlerProgress::labelText() const
{
    return m_form.labelText;
}
