#pragma once

#include "quillspan_export.h"

#include <QString>

// Whether a program is running on this machine, asked by the name the system
// lists it under. On Windows that is the image name ("Renewly.exe"), and the
// system's "tasklist" answers; elsewhere it is the executable's file name,
// matched exactly against every process's /proc/<pid>/comm.
class QUILLSPAN_EXPORT LmProcessProbe
{
public:
    // The longest the question may block, in milliseconds.
    static constexpr int timeout = 30000;

    // `baseName` with the platform's executable suffix ("Renewly" becomes
    // "Renewly.exe" on Windows and stays as it is elsewhere).
    static QString programName(const QString &baseName);

    // True when a process of `name` runs. A probe that fails or times out
    // answers false.
    static bool isRunning(const QString &name, int timeoutMs = timeout);
};
