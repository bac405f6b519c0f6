#pragma once

#include "framework/commands/DelegateCommandBase.h"

#include <exception>

namespace Korvid {

/// While it exists, a failure that nobody handles is logged as Fatal: one that ends the process, one of a detached
/// task and one of a command. It belongs to the UI thread.
class UnhandledFailureLogging {
public:
    UnhandledFailureLogging();
    ~UnhandledFailureLogging();
    Q_DISABLE_COPY_MOVE(UnhandledFailureLogging)

private:
    std::terminate_handler previousTerminate_;
    DetachedFailureHandler previousTaskHandler_;
    CommandExceptionHandler previousCommandHandler_;
};

} // namespace Korvid
