#pragma once

#include "quillspan_export.h"

#include <QDialog>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <functional>

class ILmCanvas;
class LmShareClassFile;
class QFrame;
class QLabel;
class QMovie;
class QToolButton;
class QVBoxLayout;

// The screen-sized share dialog: while the lesson's pages go to the cloud it
// shows an animation and the per cent done, then the QR code students scan;
// a press on the code shows it enlarged on a dimmed screen. Any failure of
// the transfer ends in a picture and a message. It deletes itself on close.
class QUILLSPAN_EXPORT LmFileShare : public QDialog
{
    Q_OBJECT
public:
    LmFileShare(double scaleFactor, QWidget *parent = nullptr);
    ~LmFileShare() override;

    void initWidget(const QMap<QString, QVariant> &params);
    void initParam();
    // Writes page n of the canvas's presentation to prefix + n + "." +
    // format, for every page there is, and lists the files written.
    QStringList exportPictures(ILmCanvas *canvas, QString prefix, QString format);
    // Shares the file described: "file_guid", "localfilePath", and what the
    // sharing library needs besides (its "images").
    void UploadShareFile(QJsonObject file);
    void UploadShareFileInfoDB(QJsonObject file);
    void showNetworkError();

    // The sharing library the dialog drives; its location and public base
    // come from the cloud settings, the host may set them here too.
    LmShareClassFile *shareLibrary() const;

    // Makes the sharing library of every dialog built after the call; an
    // empty function restores the ordinary library.
    using ShareLibraryFactory = std::function<LmShareClassFile *(const QString &appKey, const QString &appLabel, QObject *parent)>;
    static void setShareLibraryFactory(ShareLibraryFactory factory);

    // The local file a code URL names: "file:///home/t/a%20b/code.png" is
    // "/home/t/a b/code.png".
    static QString codeImagePath(const QString &url);
    // The status words for `index` of `total` images sent; 0 % of nothing.
    static QString progressText(int index, int total);

public Q_SLOTS:
    void sltShareFileCodeUrl(QString url);
    void sltHttpNetError(QString mark);
    void sltHttpAuthenticateError();
    void sltHttpConnectError();
    void slthttptimeout();
    void sltsharefileUploadResult(bool flag, QJsonObject obj);
    void sltsharefileProgress(int index, int total);
    void sltclose();
    void sltShareFileUpload(bool uploaded, QString fileGuid, QString codeUrl);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void changeEvent(QEvent *event) override;

private:
    enum class View { Working, Code, Error };
    void changeDialogEffect(bool active);
    void startAnimation(int size);
    void retranslateUi();
    QString labelStyle(double fontSize, const char *colour) const;

    QToolButton *m_roundCloseButton = nullptr;
    QLabel *m_animationLabel = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_largeCodeLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_scanHintLabel = nullptr;
    QLabel *m_largeScanHintLabel = nullptr;
    QMovie *m_movie = nullptr;
    LmShareClassFile *m_shareLibrary = nullptr;
    QWidget *m_spacer = nullptr;
    QWidget *m_contentPanel = nullptr;
    QFrame *m_mainFrame = nullptr;
    QFrame *m_overlay = nullptr;
    QWidget *m_largeCodePanel = nullptr;
    QWidget *m_closeRow = nullptr;
    QVBoxLayout *m_overlayLayout = nullptr;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    QJsonObject m_pendingFile;
    bool m_dragging = false;
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_enlarged = false;
    double m_scaleFactor = 1.0;
    QString m_iconDir;
    int m_panelWidth = 0;
    int m_panelHeight = 0;
    bool m_active = false;

    QLabel *m_titleLabel = nullptr;
    View m_view = View::Working;
    int m_progressIndex = 0;
    int m_progressTotal = 0;
};
