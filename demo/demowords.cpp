/*
 * Builds the count-of-pages phrase, with a separate translated form for exactly one page.
 */
#include "demowords.h"

#include <QCoreApplication>

QString DemoWords::pages(int count)
{
    return count == 1 ? QCoreApplication::translate("DemoWords", "1 page")
                      : QCoreApplication::translate("DemoWords", "%1 pages").arg(count);
}
