#pragma once

#include "quillspan_export.h"

#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class ILmConfigManager;
class QToolButton;

// The page-proportion picker (16 : 9, 4 : 3, 16 : 10). A new proportion is
// stored in the settings and announced with whether slide content is to be
// adapted; leaving 4 : 3 asks the user first.
class QUILLSPAN_EXPORT LmBottomPageScaleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LmBottomPageScaleWidget(QWidget *owner);
    ~LmBottomPageScaleWidget() override;

    void setConfigManger(ILmConfigManager *configManager);
    void updateOptType(int type);
    void initWidget(QMap<QString, QVariant> params);
    void setCurScaleInfo(QString proportion);
    void setPageScaleRate(QString proportion);
    QToolButton *entry(const QString &text) const;
    QString contentType() const;

Q_SIGNALS:
    void signalChangePageScale(QString proportion);
    void sigSettingFrameProportionChanged(QString oldValue, QString newValue, QString type);

public Q_SLOTS:
    void btnPanelClicked(bool bChecked);
    void sltSaveModifyButton(QString type);

    // True when pages of `proportion` are narrower than pages of `than`
    // (stored forms, "16:9" and the like).
    static bool isNarrower(const QString &proportion, const QString &than);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool confirmContentChange();
    void retranslateUi();

    QMap<QString, QToolButton *> m_buttons;
    QString m_contentType;
    double m_scaleFactor = 1.0;
    int m_operationType = 0;
    ILmConfigManager *m_configManager = nullptr;
    QPointer<QWidget> m_owner;
};
