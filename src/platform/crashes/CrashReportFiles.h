#pragma once

#include "framework/support/Prelude.h"

#include <QString>

namespace Korvid::CrashReportFiles {

/// The folder of the data folder where the crash handlers leave their reports for the next start.
inline QString FolderIn(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/telemetry/crashes");
}

/// A report is a few files with one stem. The facts come last, so a report without them is not complete yet.
inline constexpr char FactsSuffix[] = ".report";
/// The program counters of the crashed thread, innermost first, as raw native pointers.
inline constexpr char FramesSuffix[] = ".frames";
/// The crashed process's memory map, to find the module of each frame.
inline constexpr char MapsSuffix[] = ".maps";
/// The last lines of the crashed run's log, added by the next start.
inline constexpr char LogSuffix[] = ".log";

} // namespace Korvid::CrashReportFiles
