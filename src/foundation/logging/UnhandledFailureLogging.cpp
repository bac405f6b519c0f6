#include "foundation/logging/UnhandledFailureLogging.h"

#include "foundation/logging/Log.h"

#include <cstdio>
#include <cstdlib>

namespace Korvid {

namespace {

/// The handler that was there before, such as the crash report's, which ends the process its own way.
std::atomic<std::terminate_handler> previousTerminate = nullptr;

[[noreturn]] void LogAndAbort() {
    const auto error = std::current_exception();
    std::fprintf(stderr, "Terminated. %s\n", qPrintable(Describe(error)));
    // Not handled: the process ends, so even a cancellation is a fault here.
    Log::LogFatalException(error, "unhandled domain exception", false);
    if (const std::terminate_handler previous = previousTerminate; previous && previous != &LogAndAbort)
        previous();
    std::abort();
}

void LogTaskFailure(const std::exception_ptr& error, std::source_location where) {
    Log::LogFatalException(error, "unhandled task exception", true, where);
}

void LogCommandFailure(const std::exception_ptr& error) {
    Log::LogFatalException(error, "Exception in command");
}

} // namespace

UnhandledFailureLogging::UnhandledFailureLogging()
    : previousTerminate_(std::set_terminate(&LogAndAbort)),
      previousTaskHandler_(SetDetachedFailureHandler(&LogTaskFailure)),
      previousCommandHandler_(DelegateCommandBase::GlobalExceptionHandler()) {
    previousTerminate = previousTerminate_;
    DelegateCommandBase::SetGlobalExceptionHandler(&LogCommandFailure);
}

UnhandledFailureLogging::~UnhandledFailureLogging() {
    DelegateCommandBase::SetGlobalExceptionHandler(previousCommandHandler_);
    SetDetachedFailureHandler(previousTaskHandler_);
    std::set_terminate(previousTerminate_);
}

} // namespace Korvid
