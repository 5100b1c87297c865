#pragma once

#include "lmbasedialog.h"

class QLabel;
class QPushButton;
class QToolButton;

// A confirmation dialog: a title row with a close button, the caller's
// content, and OK / Cancel. exec() returns non-zero when confirmed, after
// sigOK() has been emitted.
class HOSTKIT_EXPORT LmMessageWidget : public LmBaseDialog
{
    Q_OBJECT
public:
    LmMessageWidget(QWidget *parent, double scaleFactor, int buttonCount, bool modeless);
    ~LmMessageWidget() override;

    void setContentWidget(QWidget *widget);
    void setTitleText(const QString &text);
    void setOkBtnText(const QString &text);
    void setCancelText(const QString &text);
    void setCloseBtnPixName(const QString &name);
    QPushButton *getOKBtn() const;
    QPushButton *getCancelBtn() const;

Q_SIGNALS:
    void sigOK();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QWidget *m_frame;
    QLabel *m_title;
    QToolButton *m_close;
    QWidget *m_contentHolder;
    QWidget *m_content = nullptr;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
