/*
 * The exception's type alone decides how a failed call is logged, so a native function that throws
 * an ArgumentException for a fault of its own is written off as the script's mistake, at Warn,
 * whatever fault level its caller asked for.
 */
#include "scripting/errors/ScriptCallFailures.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"

namespace Korvid {

bool IsScriptMistake(const std::exception_ptr& error) {
    return ExceptionAs<JsApiInvalidUsageException>(error) || ExceptionAs<ArgumentException>(error);
}

void LogScriptCallFailure(const std::exception_ptr& error, const QString& function, LogLevel faultLevel,
                          std::source_location where) {
    if (IsScriptMistake(error))
        Log::Write(
            LogLevel::Warn,
            LogText([&] { return Format("'{}' refused a script's call: {}", function, Describe(error)); }, where));
    else if (faultLevel == LogLevel::Fatal)
        Log::LogFatalException(error, function, true, where);
    else
        Log::LogErrorException(error, function, where);
}

} // namespace Korvid
