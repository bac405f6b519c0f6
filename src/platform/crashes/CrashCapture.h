#pragma once

#include "framework/support/Prelude.h"

#include <QString>

namespace Korvid {

/// Catches the crash of this process: on SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT and in `std::terminate` it writes a
/// report for the next start into a folder (see `CrashReportFiles`) and then lets the crash take its course, so that
/// the process ends with the status of the signal. The handlers make only async-signal-safe calls over what the
/// installation prepared. The installing thread, and every thread started through `ThreadStart`, gets an alternate
/// signal stack, so that a stack overflow is caught on any of them. A fault inside the handler keeps what it has
/// written (the facts of the crash come first) and ends the process with the first crash's signal.
///
/// Installed once per process, by the main thread before the other threads start.
class CrashCapture {
public:
    struct Options {
        QString Folder;
        QString Version;
    };

    /// False where crashes stay uncaught: under the address sanitizer, which reports them itself, or when the folder
    /// cannot be made. A second call changes nothing.
    static bool Install(const Options& options);
};

} // namespace Korvid
