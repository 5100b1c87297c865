#pragma once

#include "lmmessagewidget.h"
#include "quillspan_export.h"

#include <QStringList>

class QToolButton;

// Asks, when a 4 : 3 page changes proportion, whether the slides' content
// is to be adapted to the new frame or kept as it is.
class QUILLSPAN_EXPORT PageScaleWgt : public LmMessageWidget
{
    Q_OBJECT
public:
    PageScaleWgt(QWidget *parent, double scaleFactor);
    ~PageScaleWgt() override;

    QToolButton *changeButton() const;
    QToolButton *unchangedButton() const;
    int selectedIndex() const;

Q_SIGNALS:
    void signalClickButton(QString type);

public Q_SLOTS:
    void btnZoominClicked();
    void btnZoomoutClicked();
    void sltOK();

protected:
    void changeEvent(QEvent *event) override;

private:
    QToolButton *makeChoice(const QString &key, QWidget *parent);
    void retranslateUi();

    double m_scaleFactor;
    // Translated in the "QObject" context, like the rest of the bottom bar.
    QStringList m_keys{QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_CONTENT_CHANGE")),
                       QStringLiteral(QT_TRANSLATE_NOOP("QObject", "ID_CONTENT_UNCHANGE"))};
    QToolButton *m_change = nullptr;
    QToolButton *m_unchanged = nullptr;
    int m_selected = 1;
};
