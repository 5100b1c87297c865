#pragma once

#include "quillspan_export.h"

#include <QWidget>

class QLabel;
class QTimer;
class QVBoxLayout;

// A small grey toast centred on the first screen that closes itself after
// two seconds. It does not delete itself: whoever shows one without a
// parent sets Qt::WA_DeleteOnClose, or keeps and reuses it.
class QUILLSPAN_EXPORT LmMessageBox : public QWidget
{
    Q_OBJECT
public:
    LmMessageBox(double scaleFactor, QString text, QWidget *parent = nullptr);
    ~LmMessageBox() override;

    // How long a toast stays, in milliseconds.
    static constexpr int lifetime = 2000;

public slots:
    void sltTimeOut();

private:
    double m_scaleFactor = 1.0;
    QString m_text;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
