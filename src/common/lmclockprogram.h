#pragma once

#include "quillspan_export.h"

#include <QString>

// Where the separate classroom clock program is installed. Its installer
// records the folder under one key of the system's settings: the registry
// on Windows; elsewhere the same organisation and application in the
// system-wide native settings, whose folder a host (or a test) can move with
// QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir).
// The tool picker offers the clock timer, and the preferences page enables
// its tile, only when the program is really there.
class QUILLSPAN_EXPORT LmClockProgram
{
public:
    // The key as the installer writes it on Windows.
    static QString registryKey();
    // The value under the key that holds the folder.
    static QString installPathValue();
    // The program's file name on this platform.
    static QString programFileName();

    // The recorded folder, trimmed; empty when nothing is recorded.
    static QString installPath();
    // The program's full path, or empty when no folder is recorded: an
    // empty folder must not turn into a path relative to the working
    // directory or the root, where a file of that name can lie by accident.
    static QString programPath();
    // True when programPath() names an existing file (not a directory).
    static bool isInstalled();
};
