#pragma once

#include "lmbasedialog.h"
#include "quillspan_export.h"

#include <QString>

class ILmActionsManager;
class ILmCloudManager;
class LmCloudOperator;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The feedback form: up to 300 characters of comment and an optional
// contact (a QQ number, a mobile number or an e-mail address). It checks
// both, hands them to the cloud operator, shows any failure in a red line
// under the form, and on success closes and leaves a short notice.
class QUILLSPAN_EXPORT UserFeedbackWidget : public LmBaseDialog
{
    Q_OBJECT
public:
    UserFeedbackWidget(ILmCloudManager *cloudManager, double scaleFactor, QWidget *parent = nullptr);
    ~UserFeedbackWidget() override;

    void setILmActionsManager(ILmActionsManager *manager);
    // The cloud operator the form sends with; the host may point it at
    // another location.
    LmCloudOperator *cloudOperator() const;

    // The longest comment, in characters.
    static constexpr int maxLength = 300;

public Q_SLOTS:
    void sltHttpNetError(QString mark);
    void sltHttpAuthenticateError();
    void sltHttpConnectError();
    void slthttptimeout();
    void sltUserReportWARES(bool accepted, QString message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void slotClosetnClick();
    void slotSubmitBtnClicked(bool checked);
    void slotTextEdit();

private:
    bool checkContactContent(QString text);
    bool checkEmail(QString text);
    bool checkMobile(QString text);
    bool checkQQ(QString text);
    void initUi();
    void retranslateUi();
    static QString counterText(int length);
    // Steps shared by the button and the Enter key: false when the input
    // is refused, the reason shown.
    bool inputAccepted();
    void showError(const QString &text);

    LmCloudOperator *m_cloudOperator = nullptr;
    ILmActionsManager *m_actionsManager = nullptr;
    QString m_appKey;
    QString m_productKind;
    QString m_userId;
    QFrame *m_textFrame = nullptr;
    QTextEdit *m_feedbackEdit = nullptr;
    QLineEdit *m_contactEdit = nullptr;
    QLabel *m_errorLabel = nullptr;
    QLabel *m_counterLabel = nullptr;
    QPushButton *m_submitButton = nullptr;
    double m_scaleFactor = 1.0;

    QLabel *m_titleLabel = nullptr;
    QString m_errorKey;
};
