#pragma once

#include "foundation/logging/LogLevel.h"

#include <QString>

#include <exception>
#include <source_location>

namespace Korvid {

/// Whether a call's failure is the script's own mistake: a use that a native interface refuses
/// (`JsApiInvalidUsageException`), or an argument or option of the wrong kind (`ArgumentException`, which
/// `ScriptOptionException` and the type mismatches of `FromScript` are).
bool IsScriptMistake(const std::exception_ptr& error);

/// Logs the failure of a call that a script made. The script's own mistake is the package author's, not the client's:
/// one Warn line that names the function. Any other failure is logged with its inner errors at `faultLevel`, Error or
/// Fatal.
void LogScriptCallFailure(const std::exception_ptr& error, const QString& function,
                          LogLevel faultLevel = LogLevel::Error,
                          std::source_location where = std::source_location::current());

} // namespace Korvid
