#pragma once

#include "demonavigatorkind.h"

#include <QString>

// The demo's command line. Read before any application object exists, so
// that --help and a wrong option answer without a display.
class DemoOptions
{
public:
    int slides = 12;
    double scale = 1.0;
    QString config;
    QString gallery;
    // A code of DemoLanguage::choices(), or empty for the one kept in the settings.
    QString language;
    DemoNavigatorKind navigator = DemoNavigatorKind::OnDemand;

    // Fills `options` from the program's arguments. Returns -1 when the
    // program is to go on, otherwise the exit code it ends with: 0 after
    // printing the help, 2 after a wrong option (the reason printed too).
    static int parse(int argc, char *argv[], DemoOptions *options);
};
