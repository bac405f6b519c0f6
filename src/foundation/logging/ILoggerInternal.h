#pragma once

#include "foundation/logging/LogEntry.h"
#include "foundation/logging/LogFile.h"
#include "framework/tasks/Task.h"

#include <QStringList>

namespace Korvid {

/// What stands behind `Log`. Called from any thread.
class ILoggerInternal {
public:
    virtual ~ILoggerInternal() = default;

    /// Takes a line that has passed the minimum level. A Fatal line is written when this returns.
    virtual void Write(LogEntry entry) = 0;
    virtual LogFile File() const = 0;
    virtual Task<QStringList> GetLastLinesAsync() = 0;
};

} // namespace Korvid
