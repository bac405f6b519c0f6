#pragma once

#include "foundation/logging/LogEntry.h"

class QDateTime;

namespace Korvid {

/// Where the application is in its lifecycle, as the letter that tags each line.
enum class AppExecutionState : char {
    NotRunning = 'N',
    Initialized = 'I',
    Background = 'B',
    Foreground = 'F',
    Suspended = 'S',
    Destroyed = 'D',
    Closed = 'C',
};

/// An entry as every sink shows it, without the line ending:
/// "Mar-04/09:15:02:071|I---F|Load(Store.cpp:180)   |message ", the call site padded to 80 characters.
QString RenderLogLine(const LogEntry& entry, const QDateTime& time, AppExecutionState state);

} // namespace Korvid
