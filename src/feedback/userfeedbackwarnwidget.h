#pragma once

#include "quillspan_export.h"

#include <QWidget>

class QTimer;
class QVBoxLayout;

// The notice that feedback was sent: a small framed card that closes, and
// deletes, itself three seconds after it was made.
class QUILLSPAN_EXPORT userfeedbackWarnWidget : public QWidget
{
    Q_OBJECT
public:
    userfeedbackWarnWidget(double scaleFactor, QWidget *parent = nullptr);
    ~userfeedbackWarnWidget() override;

    // Builds and styles the notice; it always says the feedback was sent.
    void showMessage(QString message);

    static constexpr int lifetime = 3000;

public Q_SLOTS:
    void handletimer();

private:
    QVBoxLayout *m_layout = nullptr;
    QTimer *m_timer = nullptr;
    double m_scaleFactor = 1.0;
};
