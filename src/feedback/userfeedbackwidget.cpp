/*
 * A modal feedback form that posts a text and an optional contact through LmCloudOperator and
 * reacts to the operator's reply signals. initUi builds the form once, and retranslateUi fills in
 * its words, again on each LanguageChange. A submit, from the button or from Return in the contact
 * field, must first pass inputAccepted. An accepting reply closes the form and shows a
 * userfeedbackWarnWidget; a refusal or any network error shows its message in the error label and
 * brings a hidden form back. m_errorKey records whether that message is one of ours, so that it
 * can be retranslated.
 */
#include "userfeedbackwidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmcloudmanager.h"
#include "lmcloudoperator.h"
#include "lmcloudsettings.h"
#include "lmwidgethelper.h"
#include "userfeedbackwarnwidget.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>
#include <QTextEdit>
#include <QVBoxLayout>

UserFeedbackWidget::UserFeedbackWidget(ILmCloudManager *cloudManager, double scaleFactor, QWidget *parent)
    : LmBaseDialog(parent, true)
    , m_cloudOperator(new LmCloudOperator(this))
    , m_appKey(LmCloudSettings::applicationKey())
    , m_productKind(QStringLiteral("白板软件"))
    , m_scaleFactor(scaleFactor)
{
    setWindowModality(Qt::WindowModal);
    // Nobody signed in, or no account service at all: no user id.
    m_userId = cloudManager ? cloudManager->getUserInfo(QStringLiteral("uid")) : QString();

    // Connected before any request can be sent, so no reply is missed; the operator is a child of
    // this form and is deleted with it.
    connect(m_cloudOperator, &LmCloudOperator::sigHttpNetError, this, &UserFeedbackWidget::sltHttpNetError);
    connect(m_cloudOperator, &LmCloudOperator::sigHttpAuthenticateError, this, &UserFeedbackWidget::sltHttpAuthenticateError);
    connect(m_cloudOperator, &LmCloudOperator::sigHttpConnectError, this, &UserFeedbackWidget::sltHttpConnectError);
    connect(m_cloudOperator, &LmCloudOperator::sighttptimeout, this, &UserFeedbackWidget::slthttptimeout);
    connect(m_cloudOperator, &LmCloudOperator::sigUserReportWARES, this, &UserFeedbackWidget::sltUserReportWARES);

    initUi();
}

UserFeedbackWidget::~UserFeedbackWidget() = default;

// Optional: with no manager set, a submit sends the report but runs no follow-up action.
void UserFeedbackWidget::setILmActionsManager(ILmActionsManager *manager)
{
    m_actionsManager = manager;
}

LmCloudOperator *UserFeedbackWidget::cloudOperator() const
{
    return m_cloudOperator;
}

// Called once, from the constructor; it leaves all words to retranslateUi, which runs at its end.
void UserFeedbackWidget::initUi()
{
    const double s = m_scaleFactor;
    auto px = [s](double v) { return LmWidgetHelper::scaled(s, v); };

    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("feedbackCentre"));

    // Header.
    auto *header = new QHBoxLayout();
    header->setAlignment(Qt::AlignLeft);
    header->setSpacing(0);
    header->setContentsMargins(px(12), 0, 0, 0);
    m_titleLabel = new QLabel(centre);
    m_titleLabel->setObjectName(QStringLiteral("feedlbl"));
    m_titleLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_titleLabel->setFixedHeight(px(38));
    m_titleLabel->setStyleSheet(
        QStringLiteral("QLabel#feedlbl{font-size:%1px;font-family:Microsoft YaHei;color:#333333;}").arg(14 * s));
    auto *closeButton = new QPushButton(centre);
    closeButton->setObjectName(QStringLiteral("closeBtn"));
    closeButton->setFixedSize(px(38), px(38));
    // Return in the form must never close it: no button is the default.
    closeButton->setAutoDefault(false);
    closeButton->setDefault(false);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setStyleSheet(QStringLiteral("QPushButton#closeBtn{background-color:transparent;border-image: url(%1);}"
                                              "QPushButton#closeBtn:hover{border-image: url(%2);}"
                                              "QPushButton#closeBtn:pressed{border-image: url(%3);}")
                                   .arg(QStringLiteral("imageDir:/qml/ID_SYSTEM_SETUP_CLOSE_TOOL.png"),
                                        QStringLiteral("imageDir:/qml/ID_SYSTEM_SETUP_CLOSE_HOVER.png"),
                                        QStringLiteral("imageDir:/qml/ID_SYSTEM_SETUP_CLOSE_PRESS.png")));
    connect(closeButton, &QPushButton::clicked, this, &UserFeedbackWidget::slotClosetnClick);
    header->addWidget(m_titleLabel);
    header->addStretch();
    header->addWidget(closeButton);

    // Middle frame.
    auto *middle = new QFrame(centre);
    middle->setObjectName(QStringLiteral("midFrame"));
    middle->setStyleSheet(QStringLiteral("QFrame#midFrame{border-top:1px solid #d9d9d9;border-bottom:1px solid #d9d9d9;}"));

    m_textFrame = new QFrame(middle);
    m_textFrame->setObjectName(QStringLiteral("frame"));
    // Fixed design sizes: at scale 1.5 the text frame is 630 by 420.
    m_textFrame->setFixedSize(px(420), px(280));
    m_textFrame->setStyleSheet(
        QStringLiteral("QFrame#frame{background-color:#ffffff;border: 1px solid #D9D9D9;border-radius: %1px;}").arg(4 * s));

    m_feedbackEdit = new QTextEdit(m_textFrame);
    m_feedbackEdit->setObjectName(QStringLiteral("feedbackEdit"));
    m_feedbackEdit->setFixedHeight(px(260));
    m_feedbackEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Breaks even an unbroken run, such as a long link, so it wraps at the frame edge.
    m_feedbackEdit->setWordWrapMode(QTextOption::WrapAnywhere);
    m_feedbackEdit->setAcceptRichText(false);
    m_feedbackEdit->setStyleSheet(QStringLiteral("QTextEdit{border:0px;font-size:%1px;color:#333333;selection-color:#ffffff;"
                                                 "selection-background-color:#1078d5;}")
                                      .arg(14 * s));
    // Mouse presses inside a QTextEdit reach its viewport, not the editor itself, so both are
    // filtered.
    m_feedbackEdit->viewport()->installEventFilter(this);
    m_feedbackEdit->installEventFilter(this);
    connect(m_feedbackEdit, &QTextEdit::textChanged, this, &UserFeedbackWidget::slotTextEdit);

    m_counterLabel = new QLabel(m_textFrame);
    m_counterLabel->setObjectName(QStringLiteral("counterLabel"));
    m_counterLabel->setFixedHeight(px(16));
    m_counterLabel->setStyleSheet(QStringLiteral("font-size:%1px;color:#cccccc;border:0px;").arg(12 * s));
    auto *counterRow = new QHBoxLayout();
    counterRow->setSpacing(0);
    counterRow->setContentsMargins(0, 0, px(s + s), 0);
    counterRow->addStretch();
    counterRow->addWidget(m_counterLabel);
    counterRow->addSpacing(px(s + s));
    auto *textColumn = new QVBoxLayout(m_textFrame);
    textColumn->setSpacing(0);
    textColumn->setContentsMargins(px(s + s), 0, px(s + s), 0);
    textColumn->addWidget(m_feedbackEdit);
    textColumn->addLayout(counterRow);

    m_contactEdit = new QLineEdit(middle);
    m_contactEdit->setObjectName(QStringLiteral("contactEdit"));
    m_contactEdit->setFixedSize(px(420), px(40));
    m_contactEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Filtered for presses, which hide the error, and for Return or Enter, which submit and close
    // the form.
    m_contactEdit->installEventFilter(this);
    m_contactEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #D9D9D9;font-size:%1px;color:#333333;"
                                                "selection-color:#ffffff;selection-background-color:#1078d5;"
                                                "border-radius:%2px;padding-left:%2px;}")
                                     .arg(14 * s)
                                     .arg(4 * s));
    auto *contactRow = new QHBoxLayout();
    contactRow->setContentsMargins(0, px(8), 0, 0);
    contactRow->addStretch();
    contactRow->addWidget(m_contactEdit);
    contactRow->addStretch();

    m_errorLabel = new QLabel(middle);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setFixedHeight(px(22));
    // Server words are shown as they are, never as markup.
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setStyleSheet(QStringLiteral("font-size: %1px;color:red;border:0px;").arg(px(14)));
    m_errorLabel->hide();
    auto *errorRow = new QHBoxLayout();
    errorRow->setContentsMargins(0, 0, 0, px(s + s));
    errorRow->addWidget(m_errorLabel);
    errorRow->addStretch();

    auto *middleColumn = new QVBoxLayout(middle);
    middleColumn->setSpacing(0);
    middleColumn->setContentsMargins(px(26), px(20), px(26), 0);
    middleColumn->addWidget(m_textFrame);
    middleColumn->addLayout(contactRow);
    middleColumn->addLayout(errorRow);
    middleColumn->addStretch();

    // Bottom frame.
    auto *bottom = new QFrame(centre);
    bottom->setObjectName(QStringLiteral("subFrame"));
    bottom->setFixedHeight(px(56));
    bottom->setStyleSheet(QStringLiteral("QFrame#subFrame{border:0px;border-bottom-left-radius:%1px;"
                                         "border-bottom-right-radius:%1px;background-color:#ffffff;}")
                              .arg(4 * s));
    m_submitButton = new QPushButton(bottom);
    m_submitButton->setObjectName(QStringLiteral("submitBtn"));
    m_submitButton->setFixedSize(px(108), px(32));
    m_submitButton->setFocusPolicy(Qt::NoFocus);
    m_submitButton->setAutoDefault(false);
    m_submitButton->setDefault(false);
    m_submitButton->setStyleSheet(QStringLiteral("QPushButton#submitBtn{background-color:#50B4FB;border-radius:%1px;"
                                                 "border:0px;font-size: %2px;color:#ffffff;}"
                                                 "QPushButton#submitBtn:hover{background-color:#4CABEF;}"
                                                 "QPushButton#submitBtn:pressed{background-color:#48A2E2;}")
                                      .arg(px(s + s))
                                      .arg(px(14)));
    connect(m_submitButton, &QPushButton::clicked, this, &UserFeedbackWidget::slotSubmitBtnClicked);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addStretch();
    bottomRow->addWidget(m_submitButton);
    bottomRow->addStretch();

    auto *centreColumn = new QVBoxLayout(centre);
    centreColumn->setSpacing(0);
    centreColumn->setContentsMargins(0, 0, 0, 0);
    centreColumn->addLayout(header);
    centreColumn->addWidget(middle);
    centreColumn->addWidget(bottom);
    centre->setStyleSheet(QStringLiteral("QWidget#feedbackCentre{background-color:#ffffff;}"));
    setCenterWidget(centre);

    retranslateUi();
}

void UserFeedbackWidget::retranslateUi()
{
    m_titleLabel->setText(tr("ID_SYSTEM_HELP_FEEDBACK"));
    m_feedbackEdit->setPlaceholderText(tr("ID_SYSTEM_HELP_TEXT"));
    m_contactEdit->setPlaceholderText(tr("ID_SYSTEM_HELP_FEEDBACK_Contactinfo"));
    m_submitButton->setText(tr("ID_SYSTEM_HELP_FEEDBACK_SUBMIT"));
    // The close button is not a member: it is found by the object name set in initUi, so that name
    // must stay closeBtn.
    findChild<QPushButton *>(QStringLiteral("closeBtn"))->setAccessibleName(LmWidgetHelper::keyText(QStringLiteral("ID_CLOSED_TITLEBAR")));
    m_counterLabel->setText(counterText(m_feedbackEdit->toPlainText().length()));
    // A message of ours follows the language; the server's own words stay.
    if (!m_errorKey.isEmpty())
        m_errorLabel->setText(tr(m_errorKey.toUtf8().constData()));
}

void UserFeedbackWidget::changeEvent(QEvent *event)
{
    // The base handles the event first; the form's own words are then set again from whatever
    // catalogue is now loaded.
    LmBaseDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QString UserFeedbackWidget::counterText(int length)
{
    // Digits read the same in every language the module speaks.
    return QStringLiteral("%1/%2").arg(length).arg(maxLength);
}

void UserFeedbackWidget::slotClosetnClick()
{
    close();
}

// The caller sets or clears m_errorKey before calling, so that retranslateUi knows whether the
// text shown can be translated.
void UserFeedbackWidget::showError(const QString &text)
{
    m_errorLabel->setText(text);
    m_errorLabel->show();
    // Return in the contact field sends and closes at once: a send that then
    // fails brings the form back, with what was written, rather than leave
    // the teacher believing it went.
    if (isHidden()) {
        show();
        activateWindow();
    }
}

// Checks in order: feedback that is empty or only whitespace, then a contact that is given but
// matches none of the accepted forms. An empty contact is allowed. The first failure records its
// key, shows its message and stops the check.
bool UserFeedbackWidget::inputAccepted()
{
    if (m_feedbackEdit->toPlainText().trimmed().isEmpty()) {
        m_errorKey = QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_NOTEXT");
        showError(tr("ID_SYSTEM_HELP_FEEDBACK_NOTEXT"));
        return false;
    }
    const QString contact = m_contactEdit->text();
    if (!contact.isEmpty() && !checkContactContent(contact)) {
        m_errorKey = QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_ErrContactinfo");
        showError(tr("ID_SYSTEM_HELP_FEEDBACK_ErrContactinfo"));
        return false;
    }
    return true;
}

// The form stays open after sending: sltUserReportWARES closes it on an accepting reply. The
// request carries the feedback, the contact and the user id taken at construction, which is empty
// when there is no cloud manager.
void UserFeedbackWidget::slotSubmitBtnClicked(bool)
{
    if (!inputAccepted())
        return;
    QMap<QString, QVariant> params;
    params.insert(QStringLiteral("feedback"), m_feedbackEdit->toPlainText());
    params.insert(QStringLiteral("contact"), m_contactEdit->text());
    params.insert(QStringLiteral("uid"), m_userId);
    m_cloudOperator->saveUserFeedBack(m_appKey, m_productKind, params);

    // Runs right after the request is sent, not on the reply; it is skipped when no manager is set
    // or the manager has no such action.
    if (m_actionsManager) {
        if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_FINISH"))) {
            action->setParameters(QJsonObject{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")}});
            action->execute();
        }
    }
}

// Runs on every change, including the one made by its own setPlainText below. At or under the
// limit it only updates the counter, which turns red at exactly maxLength.
void UserFeedbackWidget::slotTextEdit()
{
    const QString text = m_feedbackEdit->toPlainText();
    const int n = text.length();
    const double s = m_scaleFactor;
    if (n <= maxLength) {
        m_counterLabel->setStyleSheet(
            (n == maxLength ? QStringLiteral("font-size:%1px;color:red;") : QStringLiteral("font-size:%1px;color:#cccccc;"))
                .arg(12 * s));
        m_counterLabel->setText(counterText(n));
        return;
    }
    // Too long: drop what was just typed or pasted, the characters that end
    // at the cursor; never before the start, never half a character.
    const int position = m_feedbackEdit->textCursor().position();
    // With the text 3 characters over and the cursor at 10, start is 7 and end is 10, so positions
    // 7 to 9 go. With the cursor at 1, start is clamped to 0 and end is 3, so characters after the
    // cursor go as well.
    int start = qMax(0, position - (n - maxLength));
    int end = start + (n - maxLength);
    // A cut that would split a surrogate pair widens by one unit to take the whole character, so
    // the text can end one unit below the limit.
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    if (end < n && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
        ++end;
    QString shortened = text;
    shortened.remove(start, end - start);
    m_feedbackEdit->setPlainText(shortened);
    QTextCursor cursor = m_feedbackEdit->textCursor();
    // The cursor is put back where the cut began, so typing goes on at the same place.
    cursor.setPosition(start);
    m_feedbackEdit->setTextCursor(cursor);
    // Setting the text ran this slot again: the counter shows the new count.
}

// Five to ten digits, the first not 0: 12345 passes, while 01234 and 1234 fail.
bool UserFeedbackWidget::checkQQ(QString text)
{
    return QRegExp(QStringLiteral("^[1-9][0-9]{4,9}$"), Qt::CaseSensitive).exactMatch(text);
}

bool UserFeedbackWidget::checkMobile(QString text)
{
    // exactMatch needs the whole text to match: an optional prefix, one of the listed three-digit
    // groups, then eight digits, so without a prefix the number has 11 digits.
    return QRegExp(QStringLiteral("(0|86|17951)?(13[0-9]|15[012356789]|18[0-9]|14[57]|17[678])[0-9]{8}$")).exactMatch(text);
}

bool UserFeedbackWidget::checkEmail(QString text)
{
    const int at = text.indexOf(QLatin1Char('@'));
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    return at >= 1 && dot - at >= 2 && text.length() > dot + 2;
}

bool UserFeedbackWidget::checkContactContent(QString text)
{
    // Any one of the three forms is enough; an empty contact never gets here, since inputAccepted
    // lets it pass.
    return checkQQ(text) || checkMobile(text) || checkEmail(text);
}

bool UserFeedbackWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // A press clears the shown error when the user is back at the feedback text or clicks the
        // contact field.
        const bool editing = m_feedbackEdit->hasFocus() || m_feedbackEdit->viewport()->hasFocus();
        if (editing || watched == m_contactEdit)
            m_errorLabel->hide();
    } else if (event->type() == QEvent::KeyPress && watched == m_contactEdit) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_contactEdit->clearFocus();
            // Return sends and closes at once, without waiting for the reply; if the send then
            // fails, showError brings the form back.
            if (inputAccepted()) {
                QMap<QString, QVariant> params;
                params.insert(QStringLiteral("feedback"), m_feedbackEdit->toPlainText());
                params.insert(QStringLiteral("contact"), m_contactEdit->text());
                m_cloudOperator->saveUserFeedBack(m_appKey, m_productKind, params);
                close();
            }
        }
    }
    // Nothing is consumed here: every event goes on to the base filter and from there to its
    // target.
    return LmBaseDialog::eventFilter(watched, event);
}

// On an accepting reply the form closes and a notice with no parent is shown; it deletes itself
// when its timer closes it. Otherwise the server's message is shown as it is, and m_errorKey is
// cleared so that a language change leaves that message untouched.
void UserFeedbackWidget::sltUserReportWARES(bool accepted, QString message)
{
    if (accepted) {
        close();
        auto *notice = new userfeedbackWarnWidget(m_scaleFactor, nullptr);
        notice->showMessage(message);
        notice->show();
        notice->activateWindow();
        return;
    }
    m_errorKey.clear();
    showError(message);
}

// Network, connection and timeout failures all show the same connection message; the details of a
// net error are not shown.
void UserFeedbackWidget::sltHttpNetError(QString)
{
    m_errorKey = QStringLiteral("ID_NetWork_Connect_Error");
    showError(tr("ID_NetWork_Connect_Error"));
}

void UserFeedbackWidget::sltHttpConnectError()
{
    m_errorKey = QStringLiteral("ID_NetWork_Connect_Error");
    showError(tr("ID_NetWork_Connect_Error"));
}

void UserFeedbackWidget::slthttptimeout()
{
    m_errorKey = QStringLiteral("ID_NetWork_Connect_Error");
    showError(tr("ID_NetWork_Connect_Error"));
}

void UserFeedbackWidget::sltHttpAuthenticateError()
{
    // An authentication failure gets its own message, which is also retranslated.
    m_errorKey = QStringLiteral("ID_FEEDBACK_INTERFACE_FAILED");
    showError(tr("ID_FEEDBACK_INTERFACE_FAILED"));
}
