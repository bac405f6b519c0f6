#pragma once

#include "foundation/logging/LogLevel.h"

namespace Korvid {

/// Where a line was written. A line of the logger's own has none.
struct LogCallSite {
    QString Member;
    QString File; ///< Without folders.
    int Line = 0;

    /// From the compiler's signature of a function and the path of its file; either may be null.
    static LogCallSite From(const char* signature, const char* path, int line);
};

/// One line on its way to the logger.
struct LogEntry {
    LogLevel Level = LogLevel::Info;
    QString Message;
    LogCallSite CallSite;
};

} // namespace Korvid
