#pragma once

#include "quillspan_export.h"

#include <QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;

// The bottom bar's indicator for one long file operation: a line, the
// operation's name and a thin green progress bar.
class QUILLSPAN_EXPORT handlerProgress : public QWidget
{
    Q_OBJECT
public:
    handlerProgress(QWidget *parent, double scaleFactor);
    ~handlerProgress() override;

    void setOperationType(QString type);
    void setMaximum(int maximum);
    int maximum() const;
    void setValue(int value);
    int value() const;
    QString labelText() const;

    // The label key of an operation type, or an empty string for types the
    // bar does not name.
    static QString labelKey(const QString &type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    double m_scaleFactor;
    QString m_type;
    struct Form
    {
        QHBoxLayout *horizontalLayout = nullptr;
        QGridLayout *gridLayout = nullptr;
        QFrame *line = nullptr;
        QLabel *label = nullptr;
        QGridLayout *gridLayout_2 = nullptr;
        QProgressBar *progressValue = nullptr;
        QString labelText;
    } m_form;
    int m_maximum = 100;
};
