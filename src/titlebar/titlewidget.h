#pragma once

#include "quillspan_export.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class ILmActionsManager;
class ILmModule;
class ILmSoftWareUpdate;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

// The strip across the top of the main window: logo, the File, Edit, Draw
// and Help menus, the document title and the window buttons. The menus show
// the host's own actions for its commands, so triggering, enabling and
// checking an entry is the host's command handling; the bar adds the title,
// Paste following the clipboard, the check on the drawing tool in force and
// enabling file entries on request.
class QUILLSPAN_EXPORT TitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TitleWidget(QWidget *parent = nullptr);

    void setActionsManager(ILmActionsManager *actionsManager);
    // Reads the scale factor, lays the bar out and makes the (empty) menus.
    void initWidget();
    // Fills the menus with the host's actions; after initWidget.
    void initAction();

    // Each key a File entry's command, each value whether it is enabled.
    void setMenuActionEnable(QMap<QString, QVariant> map);

    QLabel *titleLabel() const;
    QMenuBar *menuBar() const;
    QMenu *fileMenu() const;
    QMenu *editMenu() const;
    QMenu *drawMenu() const;
    QMenu *helpMenu() const;
    QPushButton *minimizeButton() const;
    QPushButton *closeButton() const;
    QPushButton *logoButton() const;
    double scaleFactor() const;
    QString currentModuleId() const;
    // The embedded style sheet a scale factor picks.
    static QString styleSheetFor(double scaleFactor);

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap params);
    void signalCloseWindow();
    void signalUpdateEnabled(QString bUpdate, QString Version, QString Log);
    void startThread(ILmSoftWareUpdate *software);
    void signalMiniShow();

public Q_SLOTS:
    // A document's file path, or empty for a new document.
    void slt_setTitle(QString title);
    void hoveredMenu(QAction *action);
    // The tool module in force; null checks nothing.
    void slotSwitchModule(ILmModule *module);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slt_onClicked();

private:
    void fillMenu(QMenu *menu, const char *const *ids, int count, QActionGroup *group);
    void showTitle(const QString &name);
    QAction *commandAction(const QString &id) const;
    QList<QMenu *> menus() const;
    void retranslateUi();
    // Wide enough for the four menu titles, and at least the designed width.
    void fitMenuBar();
    // Each menu wide enough for its entries, and at least the designed width.
    void fitMenus();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_minimize = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_logo = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_drawMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    double m_scaleFactor = 1.0;
    ILmActionsManager *m_actionsManager = nullptr;
    QString m_currentModuleId;
    // The title shows the new-document name without a counter.
    bool m_defaultTitle = false;
};
