/*
 * Holds stateless helpers shared by the widgets: scaling design sizes, building icon paths and
 * URLs, converting page proportions between the stored "16:9" form and the shown "16 : 9" form,
 * translating "ID_" keys, sizing menus to their widest entry, setting up QML pages and registering
 * their types, and keeping a rectangle within the available screen area.
 */
#include "lmwidgethelper.h"

#include "ilmmodule.h"
#include "ilmslide.h"
#include "ilmsoftwareupdate.h"
#include "rectangleex.h"

#include <QCoreApplication>
#include <QEvent>
#include <QAbstractButton>
#include <QFileInfo>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QStyleOption>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

double LmWidgetHelper::scaleFactor(double fallback)
{
    const QVariant v = QCoreApplication::instance() ? QCoreApplication::instance()->property("scalefactor")
                                                    : QVariant();
    // The fallback is used when there is no application or when it has no "scalefactor" property.
    return v.isValid() ? v.toDouble() : fallback;
}

int LmWidgetHelper::scaled(double scaleFactor, double designValue)
{
    // The product is truncated, not rounded: scaled(1.5, 15) gives 22.
    return static_cast<int>(scaleFactor * designValue);
}

QString LmWidgetHelper::iconPath(const QString &dir, const QString &commandId, const QString &state)
{
    // This is plain concatenation, so `dir` needs its trailing separator: ("icons/", "undo",
    // "_hover") gives "icons/undo_hover.png".
    return dir + commandId + state + QStringLiteral(".png");
}

QString LmWidgetHelper::iconDirUrl(const QString &searchPathDir)
{
    // fromLocalFile gives "file:///C:/..." on Windows and "file:///usr/..."
    // elsewhere, never a doubled slash before an absolute POSIX path.
    const QString absolute = QFileInfo(searchPathDir).absoluteFilePath();
    QString url = QUrl::fromLocalFile(absolute).toString();
    // The trailing slash lets callers append file names directly.
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

QString LmWidgetHelper::proportionDisplayForm(const QString &text)
{
    QString shown = text;
    // Only the first proportion found is converted, in the order 16:9, 4:3, 16:10; "4:3" becomes
    // "4 : 3".
    if (shown.contains(QLatin1String("16:9")))
        shown.replace(QLatin1String("16:9"), QLatin1String("16 : 9"));
    else if (shown.contains(QLatin1String("4:3")))
        shown.replace(QLatin1String("4:3"), QLatin1String("4 : 3"));
    else if (shown.contains(QLatin1String("16:10")))
        shown.replace(QLatin1String("16:10"), QLatin1String("16 : 10"));
    return shown;
}

QString LmWidgetHelper::proportionStoredForm(const QString &text, bool withSixteenTen)
{
    QString stored = text;
    if (stored.contains(QLatin1String("16 : 9")))
        stored.replace(QLatin1String("16 : 9"), QLatin1String("16:9"));
    else if (stored.contains(QLatin1String("4 : 3")))
        stored.replace(QLatin1String("4 : 3"), QLatin1String("4:3"));
    else if (withSixteenTen && stored.contains(QLatin1String("16 : 10")))
        stored.replace(QLatin1String("16 : 10"), QLatin1String("16:10"));
    return stored;
}

QString LmWidgetHelper::keyText(const QString &text)
{
    // Only texts starting with "ID_" are looked up, in the "QObject" context; any other text is
    // returned as it is.
    return text.startsWith(QLatin1String("ID_")) ? QObject::tr(text.toLatin1().constData()) : text;
}

bool LmWidgetHelper::isUntranslatedKey(const QString &text)
{
    // A text that still starts with "ID_" after translation had no entry in the catalogue.
    return text.startsWith(QLatin1String("ID_"));
}

QMap<QString, QToolButton *> LmWidgetHelper::relabelMenuEntries(QWidget *menu, int designWidth)
{
    QMap<QString, QToolButton *> entries;
    int width = designWidth;
    for (QToolButton *button : menu->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        button->setText(keyText(button->property("ID").toString()));
        // The map is keyed by the shown text; of two entries with equal text, the one found later
        // is kept.
        entries.insert(button->text(), button);
        // A raw key left untranslated does not count toward the menu's width.
        if (isUntranslatedKey(button->text()))
            continue;
        // What the entry asks for in its own font, from its style sheet.
        button->ensurePolished();
        int needs = button->sizeHint().width();
        // For enabled entries, the extra width their text takes in bold is added, so the text
        // still fits when drawn bold.
        if (button->isEnabled()) {
            QFont bold = button->font();
            bold.setBold(true);
            needs += QFontMetrics(bold).horizontalAdvance(button->text()) - button->fontMetrics().horizontalAdvance(button->text());
        }
        // The width never drops below designWidth and grows to fit the widest entry.
        width = qMax(width, needs);
    }
    for (QToolButton *button : qAsConst(entries))
        button->setFixedWidth(width);
    menu->setFixedWidth(width);
    return entries;
}

int LmWidgetHelper::zoomPercent(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return -1;
    QString number = text;
    number.remove(QLatin1Char('%'));
    // "150%" gives 150; text around the sign that is not a number gives 0.
    return number.toInt();
}

void LmWidgetHelper::setHalfSizeIcon(QAbstractButton *button, const QString &path, double scaleFactor)
{
    const QPixmap pixmap(path);
    button->setIcon(QIcon(pixmap));
    // A 64 × 64 image at a factor of 1.5 is shown at 48 × 48.
    button->setIconSize(QSize(static_cast<int>(pixmap.width() * scaleFactor * 0.5),
                              static_cast<int>(pixmap.height() * scaleFactor * 0.5)));
}

bool LmWidgetHelper::isDeactivationOf(const QObject *popup, const QObject *watched, const QEvent *event)
{
    // Only the pop-up's own deactivation counts, not that of its children.
    return watched == popup && event->type() == QEvent::WindowDeactivate;
}

void LmWidgetHelper::paintStyledBackground(QWidget *widget)
{
    QStyleOption option;
    // Drawing PE_Widget with the widget's options is what lets a style-sheet background appear on
    // a plain QWidget subclass.
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

QQuickWidget *LmWidgetHelper::createQmlPage(QWidget *parent, const QString &contextName, QObject *context,
                                            const QUrl &source)
{
    auto *page = new QQuickWidget(parent);
    page->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Should the context object go first, the engine would hand the page's
    // bindings null and each would warn with a TypeError: the page goes
    // blank first (connected before the engine's own handler, so it runs
    // first).
    QObject::connect(context, &QObject::destroyed, page, [page] { page->setSource(QUrl()); });
    // The context property is set before the source, so the page's bindings find the object when
    // it loads.
    page->rootContext()->setContextProperty(contextName, context);
    page->setSource(source);
    return page;
}

void LmWidgetHelper::registerQmlComponents()
{
    // The static initialiser runs once per process, so repeated calls do not register the types
    // again.
    static const bool registered = [] {
        // Pages import both 3.0 and 2.0; a type registered for one major
        // version only is not found under the other.
        qmlRegisterType<RectangleEx>("com.vqz.qmcomponents", 3, 0, "RectangleEx");
        qmlRegisterType<RectangleEx>("com.vqz.qmcomponents", 2, 0, "RectangleEx");
        return true;
    }();
    Q_UNUSED(registered)
}

void LmWidgetHelper::registerHostMetaTypes()
{
    static const bool registered = [] {
        // The registered names let these types travel through queued signals and be stored in a
        // QVariant.
        qRegisterMetaType<ILmModule *>("ILmModule*");
        qRegisterMetaType<ILmSlide *>("ILmSlide*");
        qRegisterMetaType<ILmSoftWareUpdate *>("ILmSoftWareUpdate*");
        qRegisterMetaType<ErrorInfo>("ErrorInfo");
        return true;
    }();
    Q_UNUSED(registered)
}

QRect LmWidgetHelper::keptOnScreen(const QRect &rect, const QRect &available)
{
    QRect kept = rect;
    // A rectangle (1800, 100, 300, 200) in (0, 0, 1920, 1080) has its right edge at 2099, so it
    // moves left to x = 1620.
    if (kept.right() > available.right())
        kept.moveRight(available.right());
    if (kept.bottom() > available.bottom())
        kept.moveBottom(available.bottom());
    // The top left wins when the rectangle is larger than the room it has.
    if (kept.left() < available.left())
        kept.moveLeft(available.left());
    if (kept.top() < available.top())
        kept.moveTop(available.top());
    return kept;
}
