#pragma once

#include "quillspan_export.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <QUrl>

class QAbstractButton;
class QEvent;
class QObject;
class QQuickWidget;
class QToolButton;
class QWidget;

// The plumbing every widget of the module shares: the application scale
// factor, icon locations, style-sheet painting, QML page hosting and the
// one-time registrations. Widgets call these instead of repeating them.
class QUILLSPAN_EXPORT LmWidgetHelper
{
public:
    // The application object's "scalefactor" property, or fallback when the
    // host has not set a valid one.
    static double scaleFactor(double fallback = 1.0);
    // A design pixel value times the scale factor, truncated toward zero.
    static int scaled(double scaleFactor, double designValue);

    // "<dir><commandId><state>.png", e.g. iconPath("imageDir:/64_64/", "ID_EFFECT", "_HOVER").
    static QString iconPath(const QString &dir, const QString &commandId, const QString &state = QString());
    // A search-path directory such as "imageDir:/qml/" as a file URL with a
    // trailing slash, the form QML pages expect for their icon directory.
    static QString iconDirUrl(const QString &searchPathDir);

    // Page proportions: "16:9" and the like are stored, "16 : 9" shown.
    static QString proportionDisplayForm(const QString &text);
    // withSixteenTen false leaves "16 : 10" as it is (the bottom bar's rule).
    static QString proportionStoredForm(const QString &text, bool withSixteenTen = true);

    // The words for a label key ("ID_PAGE_SELF_ADAPT"), translated in the
    // "QObject" context; any other text ("200%") as it is.
    static QString keyText(const QString &text);
    // True for a label key no catalogue has translated. Widgets grow to show
    // their words whole, but not for keys: without a catalogue they keep
    // their design sizes rather than stretch for text nobody is meant to read.
    static bool isUntranslatedKey(const QString &text);
    // Shows on each tool button directly under `menu` the words for its
    // "ID" property (keyText) and returns the buttons by the words they
    // show: the pop-up menus find their entries that way, in any language.
    // The menu and its entries are `designWidth` wide, or wider when the
    // longest words need it (isUntranslatedKey), in bold for an entry that
    // can be chosen: the one in force is bold.
    static QMap<QString, QToolButton *> relabelMenuEntries(QWidget *menu, int designWidth);
    // The percentage a zoom entry names: "66%" is 66. Text without a percent
    // sign is "fit the page", -1; text with one that is no number, 0.
    static int zoomPercent(const QString &text);

    // Shows the image at path on button at half its pixel size times the
    // scale factor, the size the module's bar icons are drawn for.
    static void setHalfSizeIcon(QAbstractButton *button, const QString &path, double scaleFactor);

    // True when `event`, seen by an event filter on `popup`, says that popup
    // window itself lost activation: the moment a pop-up closes.
    static bool isDeactivationOf(const QObject *popup, const QObject *watched, const QEvent *event);

    // `rect` moved (not resized, unless it is larger) so that it lies
    // wholly inside `available`, e.g. a screen's available geometry.
    static QRect keptOnScreen(const QRect &rect, const QRect &available);

    // Paints the style-sheet background of a plain QWidget subclass; call it
    // first in paintEvent.
    static void paintStyledBackground(QWidget *widget);

    // A QQuickWidget child of parent whose root context knows context under
    // contextName before source is loaded, so the page's bindings find it.
    // The page goes blank when context is destroyed before it.
    // The page's qsTr texts follow the application's language: its engine,
    // a child of the widget, retranslates on the LanguageChange the widget
    // passes on to its children.
    static QQuickWidget *createQmlPage(QWidget *parent, const QString &contextName, QObject *context,
                                       const QUrl &source);

    // Registers the module's own QML elements under "com.vqz.qmcomponents"
    // (majors 3 and 2); safe to call any number of times.
    static void registerQmlComponents();
    // Registers the host pointer types that travel through queued signals.
    static void registerHostMetaTypes();
};
