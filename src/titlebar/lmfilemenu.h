#pragma once

#include "quillspan_export.h"

#include <QList>
#include <QMenu>
#include <QSize>
#include <QString>
#include <QVariantMap>

class ILmApplication;

// One entry of a sub-menu: its command and a second word the menu carries.
struct MenuChildItem_
{
    QString id;
    QString name;
};

// One entry of the file menu: its command (also the key of its label and
// the base name of its icon), a second word the menu carries, and, when
// there are children, the entries of the sub-menu it opens.
struct MenuItem_
{
    QString id;
    QString name;
    QList<MenuChildItem_> children;
};

// The pop-up the host opens from its file button. It makes its own entries
// from the records it is given; a chosen entry closes the menu and leaves it
// as a command identifier through signalClickButton. One entry,
// "ID_SUBJECT_NAMES", shows the subject of the lesson.
class QUILLSPAN_EXPORT LmFileMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LmFileMenu(QWidget *parent = nullptr);
    LmFileMenu(QString title, QWidget *parent = nullptr);

    void setILmApplication(ILmApplication *application);
    // bIcon: each entry shows its icon; bCheckable: each entry can be checked.
    void init(const QList<MenuItem_> &items, bool bIcon, bool bCheckable);
    // The subject entry reads "<subject key's words><name's words>".
    void selectedSubjectName(QString name);
    void refresh(QString);
    void customize(bool);

    // Where icons are looked for, and how large the menu draws them.
    QString iconDirectory() const;
    QString topLevelIconDirectory() const;
    QSize iconSize() const;

Q_SIGNALS:
    bool signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void slotActionTriggerd(QAction *actionFrom);
    // The pointer entered (true) or left (false) the menu.
    void slotEnterMenu(bool bEnter);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideSubMenus();
    void setMenuIconSize(QMenu *menu, int size);
    void retranslateUi();
    QAction *addEntry(QMenu *menu, const QString &id, const QString &iconFolder, bool bIcon, bool bCheckable);

    QString m_iconDir;
    QString m_iconSuffix = QStringLiteral("png");
    QSize m_iconSize;
    int m_menuFontPixelSize;
    ILmApplication *m_application = nullptr;
    QString m_subjectName;
};
