/*
 * Runs a screen-sized share dialog around a sharing library. The constructor builds that library
 * through a replaceable factory and wires its signals to the dialog's slots. initWidget builds the
 * widgets once, and initParam resets them to the working view before each share. UploadShareFile
 * asks the library whether the file is already uploaded; sltShareFileUpload then either shows the
 * code at once or sends the images, whose progress and result come back through
 * sltsharefileProgress and sltsharefileUploadResult. Every transfer failure ends in
 * showNetworkError. m_view records which status text is on screen so retranslateUi can rebuild it
 * after a language change.
 */
#include "lmfileshare.h"

#include "ilmcanvas.h"
#include "ilmpresentation.h"
#include "ilmslide.h"
#include "lmcloudsettings.h"
#include "lmshareclassfile.h"
#include "lmwidgethelper.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// Info lines name this file, the line and the function, then what happened.
#define LM_SHARE_LOG(text)                                                                                    \
    qInfo("%s(%d) %s: %s", "fileshare_widget\\lmfileshare", __LINE__, Q_FUNC_INFO, qUtf8Printable(text))

namespace {
// A function-local static exists before its first use, whatever order static objects are built in,
// and one factory serves every dialog in the process. It starts as an empty std::function, so the
// constructor falls back to a plain LmShareClassFile until setShareLibraryFactory supplies one.
LmFileShare::ShareLibraryFactory &libraryFactory()
{
    static LmFileShare::ShareLibraryFactory factory;
    return factory;
}

// The application label the sharing library records with each share.
const QString applicationLabel = QStringLiteral("白板软件");

// Negatives go through the positive branch, so -2.5 becomes -qRound(2.5) = -3 just as 2.5 becomes
// 3, whatever qRound itself does with negative halves.
int roundAway(double value)
{
    return value < 0 ? -qRound(-value) : qRound(value);
}

// When there is no primary screen, a 1920×1080 rectangle at the origin stands in for the screen,
// so sizes and centring still get numbers.
QRect desktopArea()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}
} // namespace

LmFileShare::LmFileShare(double scaleFactor, QWidget *parent)
    : QDialog(parent)
    , m_scaleFactor(scaleFactor)
{
    // The key is read here, so a factory set later cannot change the library of a dialog that
    // already exists.
    const QString key = LmCloudSettings::applicationKey();
    m_shareLibrary = libraryFactory() ? libraryFactory()(key, applicationLabel, this)
                                      : new LmShareClassFile(key, applicationLabel, this);
    // Upload answers arrive only as these signals, so the wiring must be in place before any
    // Upload call reaches the library.
    connect(m_shareLibrary, &LmShareClassFile::slgShareFileCodeUrl, this, &LmFileShare::sltShareFileCodeUrl);
    connect(m_shareLibrary, &LmShareClassFile::slgHttpNetError, this, &LmFileShare::sltHttpNetError);
    connect(m_shareLibrary, &LmShareClassFile::slgHttpAuthenticateError, this, &LmFileShare::sltHttpAuthenticateError);
    connect(m_shareLibrary, &LmShareClassFile::slgHttpConnectError, this, &LmFileShare::sltHttpConnectError);
    connect(m_shareLibrary, &LmShareClassFile::slghttptimeout, this, &LmFileShare::slthttptimeout);
    connect(m_shareLibrary, &LmShareClassFile::slgsharefileUploadReady, this, &LmFileShare::sltsharefileUploadResult);
    connect(m_shareLibrary, &LmShareClassFile::slgsharefileProgress, this, &LmFileShare::sltsharefileProgress);
    connect(m_shareLibrary, &LmShareClassFile::slgShareFileUpload, this, &LmFileShare::sltShareFileUpload);

    // The screen size is captured once here; initWidget and initParam later make the dialog
    // exactly this size.
    const QRect screen = desktopArea();
    m_screenWidth = screen.width();
    m_screenHeight = screen.height();
    m_panelWidth = LmWidgetHelper::scaled(m_scaleFactor, 600);
    m_panelHeight = LmWidgetHelper::scaled(m_scaleFactor, 450);
    // The icon folder is the first "imageDir" search path plus "64_64/": "/opt/app/images" becomes
    // "/opt/app/images/64_64/". With no such search path, m_iconDir stays empty and the icon names
    // are looked up relative to the working directory.
    const QStringList imageDirs = QDir::searchPaths(QStringLiteral("imageDir"));
    if (!imageDirs.isEmpty()) {
        m_iconDir = imageDirs.first();
        // A search path is a folder, with or without its closing slash.
        if (!m_iconDir.endsWith(QLatin1Char('/')))
            m_iconDir += QLatin1Char('/');
        m_iconDir += QStringLiteral("64_64/");
    }
    // Frameless because the dialog draws its own title bar and close buttons.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

LmFileShare::~LmFileShare() = default;

// Only dialogs constructed after this call use the new factory; existing dialogs keep the library
// they already built.
void LmFileShare::setShareLibraryFactory(ShareLibraryFactory factory)
{
    libraryFactory() = std::move(factory);
}

LmShareClassFile *LmFileShare::shareLibrary() const
{
    return m_shareLibrary;
}

// For example, 18 px at scale 1.25 is 22.5, which rounds to 23 and gives
// "font-size:23px;color:#333333".
QString LmFileShare::labelStyle(double fontSize, const char *colour) const
{
    return QStringLiteral("font-size:%1px;color:%2").arg(roundAway(fontSize * m_scaleFactor)).arg(QLatin1String(colour));
}

// Each call replaces the movie. The old one is stopped and only deleted later, after setMovie
// below has moved the label onto the new one. m_animationLabel must already exist, so this works
// only from initWidget onward.
void LmFileShare::startAnimation(int size)
{
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
    }
    m_movie = new QMovie(m_iconDir + QStringLiteral("ID_LM_FILE_SHARE_PROGRESS.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(size, size));
    m_animationLabel->setMovie(m_movie);
    m_movie->start();
}

// The params map is not read. This must run once before initParam or any of the slots, because
// they all dereference the widget pointers created here. The dialog itself is a transparent,
// screen-sized layer; the visible panel is m_mainFrame centred inside it.
void LmFileShare::initWidget(const QMap<QString, QVariant> &)
{
    const double s = m_scaleFactor;
    auto px = [s](double v) { return LmWidgetHelper::scaled(s, v); };

    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
    // With the dialog as large as the screen, both offsets in the move below are 0, so the dialog
    // sits at the origin.
    setFixedSize(m_screenWidth, m_screenHeight);
    move((m_screenWidth - width()) / 2, (m_screenHeight - height()) / 2);

    // Title bar.
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setFixedSize(m_panelWidth, px(39));
    titleBar->setStyleSheet(QStringLiteral("background-color:#ffffff;"));
    auto *titleColumn = new QVBoxLayout(titleBar);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(0);
    auto *titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(px(10));
    m_titleLabel = new QLabel(titleBar);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("font-size:%1px;color:#333333;").arg(14 * s));
    m_titleLabel->setFixedSize(m_panelWidth, px(38));
    m_titleLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_titleLabel->setIndent(px(10));
    auto *titleClose = new QToolButton(titleBar);
    titleClose->setObjectName(QStringLiteral("titleCloseButton"));
    titleClose->setFocusPolicy(Qt::NoFocus);
    titleClose->setFixedSize(px(38), px(38));
    titleClose->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // closeImage("X") yields "imageDir:/qml/X.png", which Qt resolves through the "imageDir"
    // search-path prefix.
    const QString image = QStringLiteral("%1%2/%3.%4");
    auto closeImage = [&image](const char *name) {
        return image.arg(QStringLiteral("imageDir:/"), QStringLiteral("qml"), QLatin1String(name), QStringLiteral("png"));
    };
    titleClose->setStyleSheet(QStringLiteral("QToolButton{border-image: url(%1);}QToolButton:hover{border-image: url(%2);}"
                                             "QToolButton:pressed{border-image: url(%3);}QToolButton{background-color:transparent;}")
                                  .arg(closeImage("ID_SYSTEM_SETUP_CLOSE_TOOL"), closeImage("ID_SYSTEM_SETUP_CLOSE_HOVER"),
                                       closeImage("ID_SYSTEM_SETUP_CLOSE_PRESS")));
    connect(titleClose, &QToolButton::clicked, this, &QWidget::close);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(titleClose);
    titleColumn->addLayout(titleRow);
    auto *rule = new QWidget(titleBar);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("QWidget{border:1px solid #dbdbdb}"));
    titleColumn->addWidget(rule);

    // Content panel.
    m_contentPanel = new QWidget(this);
    m_contentPanel->setObjectName(QStringLiteral("contentPanel"));
    // The 39 px title bar and this 410 px panel together fill the frame's 450 px panel height.
    m_contentPanel->setFixedSize(m_panelWidth, px(410));
    m_contentPanel->setStyleSheet(QStringLiteral("QWidget{background-color:#ffffff}"));
    auto *content = new QVBoxLayout(m_contentPanel);
    content->setContentsMargins(0, 0, 0, 0);
    content->setAlignment(Qt::AlignHCenter);
    content->setSpacing(0);
    content->addSpacing(px(54));
    m_animationLabel = new QLabel(m_contentPanel);
    m_animationLabel->setObjectName(QStringLiteral("animationLabel"));
    m_animationLabel->setFixedSize(m_panelWidth, px(210));
    m_animationLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(m_animationLabel);
    // This first animation is 200 scaled pixels; initParam restarts it at 148.
    startAnimation(px(200));
    m_codeLabel = new QLabel(m_contentPanel);
    m_codeLabel->setObjectName(QStringLiteral("codeLabel"));
    m_codeLabel->setFixedSize(m_panelWidth, px(212));
    m_codeLabel->setAlignment(Qt::AlignCenter);
    // The code label stays hidden until a code URL arrives. It then takes the place of the
    // animation label, which is hidden at that point.
    m_codeLabel->hide();
    content->addWidget(m_codeLabel);
    content->addSpacing(px(10));
    m_scanHintLabel = new QLabel(m_contentPanel);
    m_scanHintLabel->setObjectName(QStringLiteral("scanHintLabel"));
    m_scanHintLabel->setFixedWidth(m_panelWidth);
    m_scanHintLabel->setAlignment(Qt::AlignCenter);
    m_scanHintLabel->setStyleSheet(labelStyle(18, "#333333"));
    m_scanHintLabel->hide();
    content->addWidget(m_scanHintLabel);
    m_statusLabel = new QLabel(m_contentPanel);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setFixedSize(m_panelWidth, px(25));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setStyleSheet(labelStyle(18, "#333333"));
    content->addWidget(m_statusLabel);
    content->addSpacing(px(20));
    content->addStretch();

    // Main frame with its shadow, centred on the dimmed-free screen.
    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName(QStringLiteral("mainWidget"));
    // The extra 5 px on each side leave room for the drop shadow. The shadow has a zero offset, so
    // it spreads evenly around all edges.
    m_mainFrame->setFixedSize(m_panelWidth + px(5), m_panelHeight + px(5));
    m_mainFrame->setStyleSheet(QStringLiteral("QFrame#mainWidget{background-color:transparent;border-radius:5px}"));
    auto *frameLayout = new QVBoxLayout(m_mainFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(titleBar);
    frameLayout->addWidget(m_contentPanel);
    auto *shadow = new QGraphicsDropShadowEffect(m_mainFrame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0xd9d9d9));
    shadow->setBlurRadius(10 * s);
    m_mainFrame->setGraphicsEffect(shadow);
    // These 5 px margins around the centred frame match the frame's extra size, so the shadow is
    // not cut off by the dialog's edge.
    auto *dialogLayout = new QHBoxLayout(this);
    dialogLayout->setContentsMargins(px(5), px(5), px(5), px(5));
    dialogLayout->setSpacing(0);
    dialogLayout->addWidget(m_mainFrame, 0, Qt::AlignCenter);

    // Enlarged view.
    m_overlay = new QFrame(this);
    m_overlay->setObjectName(QStringLiteral("overlay"));
    m_overlay->setGeometry(0, 0, m_screenWidth, m_screenHeight);
    m_overlay->setStyleSheet(QStringLiteral("QFrame{background-color:rgba(64,66,68,100);border-radius:0px}"));
    m_overlay->hide();
    m_overlayLayout = new QVBoxLayout(m_overlay);
    m_overlayLayout->setAlignment(Qt::AlignCenter);
    m_overlayLayout->setContentsMargins(0, 0, 0, 0);
    m_overlayLayout->setSpacing(0);
    m_largeCodePanel = new QWidget(m_overlay);
    m_largeCodePanel->setObjectName(QStringLiteral("largeCodePanel"));
    m_largeCodePanel->setFixedSize(px(730), px(690));
    m_largeCodePanel->setStyleSheet(QStringLiteral("QWidget{background-color:#ffffff;border-radius:5px}"));
    m_largeCodePanel->hide();
    auto *large = new QVBoxLayout(m_largeCodePanel);
    large->setContentsMargins(0, 0, 0, 0);
    large->setSpacing(0);
    large->addSpacing(px(60));
    m_largeCodeLabel = new QLabel(m_largeCodePanel);
    m_largeCodeLabel->setObjectName(QStringLiteral("largeCodeLabel"));
    m_largeCodeLabel->setFixedSize(px(730), px(500));
    m_largeCodeLabel->setAlignment(Qt::AlignCenter);
    large->addWidget(m_largeCodeLabel);
    large->addSpacing(px(28));
    m_largeScanHintLabel = new QLabel(m_largeCodePanel);
    m_largeScanHintLabel->setObjectName(QStringLiteral("largeScanHintLabel"));
    m_largeScanHintLabel->setFixedWidth(px(730));
    m_largeScanHintLabel->setAlignment(Qt::AlignCenter);
    m_largeScanHintLabel->setStyleSheet(labelStyle(28, "#333333"));
    large->addWidget(m_largeScanHintLabel);
    large->addSpacing(px(52));
    m_overlayLayout->addWidget(m_largeCodePanel, 0, Qt::AlignHCenter);
    // The negative spacing pulls the close row 10 scaled pixels up, toward the bottom of the large
    // panel.
    m_overlayLayout->addSpacing(px(-10));
    m_closeRow = new QWidget(m_overlay);
    m_closeRow->setObjectName(QStringLiteral("closeRow"));
    m_closeRow->setFixedSize(m_panelWidth, px(70));
    m_closeRow->setStyleSheet(QStringLiteral("background-color:rgba(64, 66, 68, 0);"));
    m_closeRow->hide();
    auto *closeRowLayout = new QHBoxLayout(m_closeRow);
    closeRowLayout->setContentsMargins(0, 0, 0, 0);
    closeRowLayout->setSpacing(0);
    closeRowLayout->addStretch();
    // This one-pixel white bar is added after the round button in the close row.
    m_spacer = new QWidget(m_closeRow);
    m_spacer->setFixedSize(1, px(20));
    m_spacer->setStyleSheet(QStringLiteral("background-color:#ffffff;"));
    m_roundCloseButton = new QToolButton(m_closeRow);
    m_roundCloseButton->setObjectName(QStringLiteral("roundCloseButton"));
    m_roundCloseButton->setFixedSize(px(50), px(50));
    m_roundCloseButton->setIcon(QIcon(m_iconDir + QStringLiteral("ID_LM_FILE_SHARE_CLOSE.png")));
    m_roundCloseButton->setIconSize(QSize(px(50), px(50)));
    m_roundCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_roundCloseButton->setAutoRaise(true);
    closeRowLayout->addWidget(m_roundCloseButton);
    closeRowLayout->addWidget(m_spacer);
    // The round button first tells the library to drop its work, then closes the dialog.
    connect(m_roundCloseButton, &QToolButton::clicked, this, &LmFileShare::sltclose);
    m_overlayLayout->addWidget(m_closeRow, 0, Qt::AlignHCenter);

    // Before this point m_titleLabel was null and retranslateUi returned early; this call fills
    // every text for the first time, with the progress text of the working view.
    m_view = View::Working;
    retranslateUi();
}

void LmFileShare::retranslateUi()
{
    // changeEvent can deliver LanguageChange before initWidget has built the labels, and every
    // line below dereferences them.
    if (!m_titleLabel)
        return;
    m_titleLabel->setText(QObject::tr("ID_FILE_SHARE"));
    m_scanHintLabel->setText(QObject::tr("ID_FILE_SHARE_Scan_Code"));
    m_largeScanHintLabel->setText(QObject::tr("ID_FILE_SHARE_Scan_Code"));
    // The close buttons show a picture alone: their names say what they do.
    for (auto *button : findChildren<QToolButton *>())
        button->setAccessibleName(QObject::tr("ID_CLOSED_TITLEBAR"));
    // The text is rebuilt from m_view rather than read back from the label. For example, in the
    // working view at 3 of 12 images, the new language still shows 25 %.
    switch (m_view) {
    case View::Working:
        m_statusLabel->setText(progressText(m_progressIndex, m_progressTotal));
        break;
    case View::Code:
        m_statusLabel->setText(QStringLiteral("(") + QObject::tr("ID_FILE_SHARE_CODE_CLICK") + QStringLiteral(")"));
        break;
    case View::Error:
        m_statusLabel->setText(QObject::tr("ID_NetWork_Connect_Error"));
        break;
    }
}

void LmFileShare::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Prepares for a new share. The dialog is centred on the primary screen, here including that
// screen's origin, and returns to the small frame. The animation restarts at 148 scaled pixels and
// the progress goes back to 0 of 0, shown as 0 %. initWidget must have run first.
void LmFileShare::initParam()
{
    const double s = m_scaleFactor;
    setFixedSize(m_screenWidth, m_screenHeight);
    const QRect desktop = desktopArea();
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
    m_largeCodePanel->hide();
    m_mainFrame->show();
    m_closeRow->setFixedHeight(LmWidgetHelper::scaled(s, 70));
    m_animationLabel->show();
    m_animationLabel->setAlignment(Qt::AlignCenter);
    m_codeLabel->hide();
    m_scanHintLabel->hide();
    startAnimation(LmWidgetHelper::scaled(s, 148));
    m_scanHintLabel->setStyleSheet(labelStyle(18, "#333333"));
    m_statusLabel->setStyleSheet(labelStyle(18, "#333333"));
    m_view = View::Working;
    m_progressIndex = 0;
    m_progressTotal = 0;
    m_statusLabel->setText(progressText(0, 0));
}

// A null canvas or a missing presentation gives an empty list. Pages are numbered from 1 in file
// names and slides from 0, so with prefix "/tmp/s_" and format "png", slide 0 is written to
// "/tmp/s_1.png". Only files that exist afterwards are listed, so a page that failed to export is
// left out and the list can be shorter than the page count.
QStringList LmFileShare::exportPictures(ILmCanvas *canvas, QString prefix, QString format)
{
    QStringList paths;
    ILmPresentation *presentation = canvas ? canvas->getCurrentPresentation() : nullptr;
    if (!presentation)
        return paths;
    // The count is read again after every page: exporting may build pages.
    for (int n = 1; n <= presentation->getSlideCount(); ++n) {
        ILmSlide *slide = presentation->getSlide(n - 1);
        if (!slide)
            continue;
        const QString path = prefix + QString::number(n) + QLatin1Char('.') + format;
        slide->exportImage(path, presentation->getPageRect(), format);
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    return paths;
}

// The library learns the code path before the upload check. Its answer comes back through
// slgShareFileUpload to sltShareFileUpload. That slot reads m_pendingFile when it has to send the
// images itself.
void LmFileShare::UploadShareFile(QJsonObject file)
{
    const QString fileGuid = file.value(QStringLiteral("file_guid")).toString();
    const QString localFilePath = file.value(QStringLiteral("localfilePath")).toString();
    m_shareLibrary->onSetCodePath(localFilePath);
    m_shareLibrary->onCheckFileIsUpload(fileGuid);
    m_pendingFile = file;
}

// As in UploadShareFile, the code path is set before the library receives the record.
void LmFileShare::UploadShareFileInfoDB(QJsonObject file)
{
    m_shareLibrary->onSetCodePath(file.value(QStringLiteral("localfilePath")).toString());
    m_shareLibrary->onUploadFileInfoDB(file);
}

// The file guid is not read. An existing upload goes straight to the code view with its URL;
// otherwise the images of the file kept by UploadShareFile are sent.
void LmFileShare::sltShareFileUpload(bool uploaded, QString, QString codeUrl)
{
    if (uploaded)
        sltShareFileCodeUrl(codeUrl);
    else
        m_shareLibrary->onUploadFileImages(m_pendingFile);
}

// Examples: 3 of 12 gives 25.0, shown as "25"; 1 of 3 gives 33.33, shown as "33". Any total of 0
// or less shows 0, so there is no division by zero.
QString LmFileShare::progressText(int index, int total)
{
    const double percent = total > 0 ? 100.0 * index / total : 0.0;
    return QObject::tr("ID_FILE_SHARE_Gen") + QLatin1Char(' ') + QString::number(percent, 'f', 0) + QLatin1Char('%');
}

void LmFileShare::sltsharefileProgress(int index, int total)
{
    // These values are stored so that retranslateUi can rebuild the same percentage after a
    // language change.
    m_progressIndex = index;
    m_progressTotal = total;
    m_statusLabel->setText(progressText(index, total));
}

void LmFileShare::sltsharefileUploadResult(bool flag, QJsonObject obj)
{
    // The record's values are the lesson's own: only its shape is logged.
    LM_SHARE_LOG(QStringLiteral("upload result %1, record keys: %2")
                     .arg(flag ? QStringLiteral("true") : QStringLiteral("false"), obj.keys().join(QLatin1Char(','))));
    // A failed image upload goes to the error view. A successful one passes the returned record on
    // to the library, along with its local path.
    if (!flag) {
        showNetworkError();
        return;
    }
    UploadShareFileInfoDB(obj);
}

QString LmFileShare::codeImagePath(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    QString path = url;
    return path.remove(QStringLiteral("file:///"));
}

// The animation stops and the code view takes its place. The code is loaded from the local path.
// If the pixmap is null, for example because the file is missing or unreadable, both code labels
// are cleared, but the code view and hint are still shown.
void LmFileShare::sltShareFileCodeUrl(QString url)
{
    LM_SHARE_LOG(url);
    const double s = m_scaleFactor;
    if (m_movie)
        m_movie->stop();
    m_animationLabel->hide();
    m_codeLabel->show();
    m_view = View::Code;
    m_statusLabel->setStyleSheet(labelStyle(18, "#777777"));
    m_statusLabel->setText(QStringLiteral("(") + QObject::tr("ID_FILE_SHARE_CODE_CLICK") + QStringLiteral(")"));
    m_scanHintLabel->setStyleSheet(labelStyle(20, "#333333"));
    m_scanHintLabel->show();
    const QPixmap code(codeImagePath(url));
    const int small = LmWidgetHelper::scaled(s, 210);
    const int big = LmWidgetHelper::scaled(s, 500);
    if (code.isNull()) {
        m_codeLabel->clear();
        m_largeCodeLabel->clear();
    } else {
        // The code is scaled to 210 and 500 scaled-pixel squares. Fast transformation keeps the
        // edges between pixels hard rather than blending them.
        m_codeLabel->setPixmap(code.scaled(small, small, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_largeCodeLabel->setPixmap(code.scaled(big, big, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    // From here on a press on the content panel opens the enlarged view through eventFilter, and
    // the hand cursor shows that it can be pressed.
    m_contentPanel->installEventFilter(this);
    m_contentPanel->setCursor(Qt::PointingHandCursor);
}

// Any enlarged view is left for the small frame. The animation is then replaced by the
// network-error picture and message. Setting m_view to Error keeps that message after a language
// change.
void LmFileShare::showNetworkError()
{
    const double s = m_scaleFactor;
    m_closeRow->setFixedHeight(LmWidgetHelper::scaled(s, 70));
    m_mainFrame->show();
    m_largeCodePanel->hide();
    // Shown or not yet, the error view is what the dialog will show.
    if (!m_mainFrame->isHidden()) {
        if (m_movie)
            m_movie->stop();
        m_view = View::Error;
        m_statusLabel->setText(QObject::tr("ID_NetWork_Connect_Error"));
        m_animationLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        m_animationLabel->setPixmap(QPixmap(m_iconDir + QStringLiteral("ID_LM_FILE_SHARE_NETWORKERROR.png")));
        m_animationLabel->show();
        m_codeLabel->hide();
        m_scanHintLabel->hide();
    }
}

void LmFileShare::sltHttpNetError(QString mark)
{
    if (m_movie)
        m_movie->stop();
    // The mark is only logged; every kind of network error gets the same error view.
    LM_SHARE_LOG(QStringLiteral("sltHttpNetError ") + mark);
    showNetworkError();
}

void LmFileShare::sltHttpAuthenticateError()
{
    LM_SHARE_LOG(QStringLiteral("sltHttpAuthenticateError"));
    showNetworkError();
}

void LmFileShare::sltHttpConnectError()
{
    LM_SHARE_LOG(QStringLiteral("sltHttpConnectError"));
    showNetworkError();
}

void LmFileShare::slthttptimeout()
{
    LM_SHARE_LOG(QStringLiteral("slthttptimeout"));
    showNetworkError();
}

void LmFileShare::sltclose()
{
    // close() deletes the dialog, because initWidget set WA_DeleteOnClose.
    m_shareLibrary->onDeleteWork();
    close();
}

// In the shown code the filter is installed only on the content panel. Every mouse press reaching
// a watched object is consumed, and a press on the content panel swaps the small frame for the
// overlay. It then re-centres the dialog on the primary screen and shows it again. m_enlarged from
// then on turns off dragging.
bool LmFileShare::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_contentPanel) {
            m_enlarged = true;
            hide();
            m_mainFrame->hide();
            m_overlay->show();
            m_largeCodePanel->show();
            m_closeRow->show();
            const QRect desktop = desktopArea();
            move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
            show();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LmFileShare::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the dialog; any other key gets QDialog's handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The press point is kept inside the dialog. mouseMoveEvent places the dialog's top-left at the
// cursor's global position minus that point, so the grabbed spot stays under the cursor. For
// example, a press at (100,20) followed by a move of the cursor to (500,300) puts the dialog at
// (400,280).
void LmFileShare::mousePressEvent(QMouseEvent *event)
{
    if (m_enlarged)
        return;
    m_dragging = true;
    m_pressX = event->pos().x();
    m_pressY = event->pos().y();
}

void LmFileShare::mouseMoveEvent(QMouseEvent *event)
{
    if (m_enlarged || !m_dragging)
        return;
    move(event->globalPos() - QPoint(m_pressX, m_pressY));
}

void LmFileShare::mouseReleaseEvent(QMouseEvent *)
{
    if (m_enlarged)
        return;
    m_dragging = false;
}

bool LmFileShare::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
#ifdef Q_OS_WIN
    // WM_NCACTIVATE carries a nonzero wParam when the window becomes active. Returning false lets
    // Qt go on handling the message.
    if (eventType == "windows_generic_MSG") {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_NCACTIVATE) {
            changeDialogEffect(msg->wParam != 0);
            return false;
        }
    }
#endif
    return QDialog::nativeEvent(eventType, message, result);
}

// Shifts the dialog horizontally when activation changes: left when it becomes active, right when
// it stops being active. Repeats of the same state are ignored, so the position cannot drift. The
// shift is 2 px below scale 1, for example 2 px at 0.75, and otherwise 2 px scaled.
void LmFileShare::changeDialogEffect(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    const int d = m_scaleFactor < 1 ? 2 : LmWidgetHelper::scaled(m_scaleFactor, 2);
    move(active ? x() - d : x() + d, y());
}
