/*
 * Builds and runs a frameless, application-modal what's-new card. The constructor only keeps the
 * scale factor, and initWidget must be called once to do the rest: it sizes and centres the
 * window, builds the title row, close button, separator rule and text label, and wraps them in a
 * white card with a drop shadow. The text comes from ReadSettings, which picks the key for the
 * installed language and falls back to the Chinese text. changeEvent reloads the title and text
 * when the language changes, the mouse handlers move the window while a button is held, and Escape
 * closes it.
 */
#include "newfunctionwidget.h"

#include "lmtranslations.h"
#include "lmwidgethelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

NewFunctionWidget::NewFunctionWidget(double scaleFactor, QWidget *parent)
    : QWidget(parent)
    , m_scaleFactor(scaleFactor)
{
}

NewFunctionWidget::~NewFunctionWidget() = default;

QString NewFunctionWidget::ReadSettings()
{
    QSettings file(QCoreApplication::applicationDirPath() + QStringLiteral("/NewFunctions.ini"), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    // The Chinese text is the one every installation has.
    const QString chinese = QStringLiteral("functionInformation/Chinese");
    static const QMap<QString, QString> ownTexts{{QStringLiteral("en"), QStringLiteral("functionInformation/English")},
                                                 {QStringLiteral("mn"), QStringLiteral("functionInformation/Mongolian")}};
    // ownTexts.value falls back to the Chinese key for any language code not in the map, so a code
    // such as "fr" reads functionInformation/Chinese straight away.
    const QString own = file.value(ownTexts.value(LmTranslations::installedLanguage(), chinese)).toString();
    // An English or Mongolian entry that is missing or empty falls back to the Chinese text; the
    // result is empty only when that is missing too.
    return own.isEmpty() ? file.value(chinese, QString()).toString() : own;
}

void NewFunctionWidget::initWidget(const QMap<QString, QVariant> &)
{
    const double s = m_scaleFactor;
    // px turns a design size into pixels for this card's scale factor; the style sheet font sizes
    // and margins below multiply by s directly instead.
    auto px = [s](double v) { return LmWidgetHelper::scaled(s, v); };

    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The card is placed at offset 5 with a size smaller than this window, so the space around it
    // is left for the shadow to show on the translucent background.
    setFixedSize(px(478), px(486));
    // The card is centred on the primary screen's full geometry; with no screen, the window keeps
    // its position.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }

    m_titleLabel = new QLabel(tr("新功能介绍"), this);
    m_titleLabel->setObjectName(QStringLiteral("newFunctionTitle"));
    m_titleLabel->setStyleSheet(QStringLiteral("font-size:%1px;color:#333333;").arg(14 * s));
    m_titleLabel->setFixedSize(px(200), px(38));
    m_titleLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    auto *closeButton = new QToolButton(this);
    // changeEvent finds the button again by this object name to retranslate its accessible name,
    // so the two names must match.
    closeButton->setObjectName(QStringLiteral("newFunctionClose"));
    closeButton->setFixedSize(px(38), px(38));
    closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QString image = QStringLiteral("%1%2/%3.%4");
    // closeImage fills the pattern above, e.g. "imageDir:/qml/ID_SYSTEM_SETUP_CLOSE_TOOL.png";
    // there is one image each for the normal, hover and pressed states.
    auto closeImage = [&image](const char *name) {
        return image.arg(QStringLiteral("imageDir:/"), QStringLiteral("qml"), QLatin1String(name), QStringLiteral("png"));
    };
    closeButton->setStyleSheet(QStringLiteral("QToolButton{border-image: url(%1);}QToolButton:hover{border-image: url(%2);}"
                                              "QToolButton:pressed{border-image: url(%3);}QToolButton{background-color:transparent;}")
                                   .arg(closeImage("ID_SYSTEM_SETUP_CLOSE_TOOL"), closeImage("ID_SYSTEM_SETUP_CLOSE_HOVER"),
                                        closeImage("ID_SYSTEM_SETUP_CLOSE_PRESS")));
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
    closeButton->setAccessibleName(LmWidgetHelper::keyText(QStringLiteral("ID_CLOSED_TITLEBAR")));

    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    // The rule takes the window width fixed earlier, so setFixedSize must come before this line.
    rule->setFixedWidth(width());
    rule->setStyleSheet(QStringLiteral("QFrame{border:1px solid #dbdbdb}"));

    auto *titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addSpacing(px(10));
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(closeButton);
    auto *header = new QVBoxLayout();
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addLayout(titleRow);
    header->addWidget(rule);

    // m_content is kept so changeEvent can reload the text; the label starts with the text for the
    // current language.
    auto *content = new QLabel(ReadSettings(), this);
    m_content = content;
    content->setObjectName(QStringLiteral("newFunctionText"));
    content->setStyleSheet(QStringLiteral("margin-top:%1px;margin-left:%2px;background-color:#ffffff;font-size: %3px;"
                                          "color:#666666;border-radius:5px")
                               .arg(10 * s)
                               .arg(10 * s)
                               .arg(14 * s));
    // The label is the window width less the style sheet's left margin of 10 * s, e.g. 20 pixels
    // less at s = 2.
    content->setFixedSize(int(width() - 10 * s), px(432));
    content->setAlignment(Qt::AlignLeft);
    content->setWordWrap(true);
    // The label is as wide as the card: the words keep the left margin's
    // distance from the card's right edge too. Added to the margins the
    // style sheet gives once it is applied.
    content->ensurePolished();
    QMargins margins = content->contentsMargins();
    margins.setRight(margins.right() + px(10));
    content->setContentsMargins(margins);

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("newFunctionCard"));
    // The card is placed by hand because the window itself has no layout; the card's own column
    // lays out the header and the text.
    card->setGeometry(5, 5, px(468), px(476));
    card->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border-radius:5px}"));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setSpacing(0);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->addLayout(header);
    cardColumn->addWidget(content);
    cardColumn->addStretch();
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(10);
    card->setGraphicsEffect(shadow);
}

void NewFunctionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // m_titleLabel stays null until initWidget runs, so a language change before then does
    // nothing.
    if (event->type() == QEvent::LanguageChange && m_titleLabel) {
        m_titleLabel->setText(tr("新功能介绍"));
        m_content->setText(ReadSettings());
        if (auto *close = findChild<QToolButton *>(QStringLiteral("newFunctionClose")))
            close->setAccessibleName(LmWidgetHelper::keyText(QStringLiteral("ID_CLOSED_TITLEBAR")));
    }
}

void NewFunctionWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape puts the card away, as its close button does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NewFunctionWidget::mousePressEvent(QMouseEvent *event)
{
    // A press anywhere on the window starts a drag; the offset is the press point inside the
    // window.
    m_dragging = true;
    m_pressOffset = event->pos();
    QWidget::mousePressEvent(event);
}

void NewFunctionWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The pressed point stays under the cursor. For example, a press at (30, 12) followed by the
    // cursor reaching (500, 300) on screen moves the window to (470, 288).
    if (m_dragging)
        move(event->globalPos() - m_pressOffset);
    QWidget::mouseMoveEvent(event);
}

void NewFunctionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void NewFunctionWidget::paintEvent(QPaintEvent *)
{
    // Nothing: on the translucent window only the card and its shadow show.
}
