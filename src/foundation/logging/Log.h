#pragma once

#include "foundation/logging/LogLevel.h"
#include "foundation/logging/LogText.h"

#include <exception>
#include <memory>

namespace Quillmark {
template <class T>
class Task;
}

namespace Korvid {

class ILoggerInternal;
struct LogFile;

/// The application's log. Any thread may write; nothing is formatted for a level that is switched off, and writing
/// never throws. Only a Fatal line waits until it is in the file.
///
///     Log::LogInfo("Synchronization started");
///     Log::LogInfo("Stored {} records of {}", count, type);
///     Log::LogTrace("Answer: {}", [&] { return Expensive(); });  // A function is called only if the line is written.
///     catch (...) { Log::LogErrorException(std::current_exception(), "Upload failed"); }
class Log {
public:
    Log() = delete;

    static void LogTrace(const LogText& text) { Write(LogLevel::Trace, text); }
    template <class First, class... Rest>
    static void LogTrace(LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Write<First, Rest...>(LogLevel::Trace, pattern, first, rest...);
    }

    static void LogDebug(const LogText& text) { Write(LogLevel::Debug, text); }
    template <class First, class... Rest>
    static void LogDebug(LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Write<First, Rest...>(LogLevel::Debug, pattern, first, rest...);
    }

    static void LogInfo(const LogText& text) { Write(LogLevel::Info, text); }
    template <class First, class... Rest>
    static void LogInfo(LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Write<First, Rest...>(LogLevel::Info, pattern, first, rest...);
    }

    static void LogWarn(const LogText& text) { Write(LogLevel::Warn, text); }
    template <class First, class... Rest>
    static void LogWarn(LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Write<First, Rest...>(LogLevel::Warn, pattern, first, rest...);
    }

    static void LogError(const LogText& text) { Write(LogLevel::Error, text); }
    template <class First, class... Rest>
    static void LogError(LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Write<First, Rest...>(LogLevel::Error, pattern, first, rest...);
    }

    static void LogFatal(const LogText& text) { Write(LogLevel::Fatal, text); }
    template <class First, class... Rest>
    static void LogFatal(LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Write<First, Rest...>(LogLevel::Fatal, pattern, first, rest...);
    }

    /// For a level that is chosen at run time.
    static void Write(LogLevel level, const LogText& text) noexcept;
    template <class First, class... Rest>
    static void Write(LogLevel level, LogPattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
        const auto build = [&] {
            return Format(pattern.Text, LogDetail::Evaluate(first), LogDetail::Evaluate(rest)...);
        };
        Write(level, LogText(build, pattern.Where));
    }

    /// Writes a handled error and its inner errors as a block of Error lines. A cancellation is one line at Debug, and
    /// an error that the application's close caused one line at Info: neither is a fault.
    static void LogErrorException(const std::exception_ptr& error, const QString& message = {},
                                  std::source_location where = std::source_location::current());
    /// Writes an error and its inner errors as a block of Fatal lines; a cancellation or the close as above.
    static void LogFatalException(const std::exception_ptr& error, const QString& message = {}, bool handled = true,
                                  std::source_location where = std::source_location::current());
    static QString ToStringIncludingInnerExceptions(const std::exception_ptr& error);

    static LogLevel MinLogLevel();
    static void SetMinLogLevel(LogLevel level);
    static bool IsEnabled(LogLevel level) { return level >= MinLogLevel(); }

    /// The logger that takes the lines, Qt's own messages among them. Throws while there is none.
    static std::shared_ptr<ILoggerInternal> Instance();
    /// Returns the previous logger. Without one, as in a tool or a test, warnings and worse go to standard error.
    static std::shared_ptr<ILoggerInternal> SetInstance(std::shared_ptr<ILoggerInternal> logger);
    /// Where the logger writes. Throws while there is none.
    static LogFile File();
    /// The last 1000 lines, oldest first, those logged before this call among them. Throws while there is no logger.
    static Task<QStringList> GetLastLinesAsync();
};

} // namespace Korvid
