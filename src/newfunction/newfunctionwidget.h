#pragma once

#include "quillspan_export.h"

#include <QMap>
#include <QPoint>
#include <QVariant>
#include <QWidget>

// The what's-new card: the text of "NewFunctions.ini" beside the program
// on a white rounded card with a shadow, a title and a close button. The
// user drags it anywhere by any point.
class QUILLSPAN_EXPORT NewFunctionWidget : public QWidget
{
    Q_OBJECT
public:
    NewFunctionWidget(double scaleFactor, QWidget *parent = nullptr);
    ~NewFunctionWidget() override;

    void initWidget(const QMap<QString, QVariant> &params);
    // The text of "NewFunctions.ini" in the application's folder for the
    // module's interface language: "functionInformation/English" in English,
    // "functionInformation/Mongolian" in Mongolian, and
    // "functionInformation/Chinese" in Chinese and wherever the language
    // has no text of its own. Empty when the file or the key is missing.
    QString ReadSettings();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressOffset;
    double m_scaleFactor = 1.0;
    class QLabel *m_titleLabel = nullptr;
    class QLabel *m_content = nullptr;
};
