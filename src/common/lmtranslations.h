#pragma once

#include "quillspan_export.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The module's own translation catalogues, which it carries inside the
// library (":/quillspan/translations/quillspan_<language>.qm"): the widgets
// label themselves with keys such as "ID_SLIDE_COPY", and a host loads the
// catalogue of its language once, the way it loads those of the other
// libraries it uses. Every widget relabels through QEvent::LanguageChange,
// so calling install again switches the language of a running program.
class QUILLSPAN_EXPORT LmTranslations
{
public:
    // Installs the catalogue that suits `locale` into the application,
    // trying its interface languages in order ("zh_CN", then "zh"), and
    // removes the one this call installed before. Without a catalogue for
    // the locale the English one is installed, so the widgets never show
    // their keys; the call returns false then.
    static bool install(const QLocale &locale);
    // The language of the catalogue in force ("en", "zh_CN", "mn"), or an
    // empty string before the first install.
    static QString installedLanguage();
    // The languages the module has catalogues for, e.g. {"en", "mn", "zh_CN"}.
    static QStringList availableLanguages();
};
