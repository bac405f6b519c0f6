#include "foundation/logging/Log.h"

#include "foundation/logging/ILoggerInternal.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/ApplicationClosing.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Korvid {

namespace {

constexpr qsizetype HeaderRuleLength = 54;
constexpr qsizetype ErrorRuleLength = 75;

std::atomic<LogLevel> minLogLevel = LogLevel::Info;

struct InstanceSlot {
    std::mutex Mutex;
    std::shared_ptr<ILoggerInternal> Logger;
};

InstanceSlot& Slot() {
    static auto* const slot = new InstanceSlot; // Never destroyed: threads may still log during exit.
    return *slot;
}

std::shared_ptr<ILoggerInternal> InstanceOrNull() {
    const std::lock_guard lock(Slot().Mutex);
    return Slot().Logger;
}

void Deliver(LogEntry entry) noexcept {
    try {
        if (const auto logger = InstanceOrNull())
            logger->Write(std::move(entry));
        else if (entry.Level >= LogLevel::Warn)
            fmt::print(stderr, "{}: {}\n", ToString(entry.Level), entry.Message);
    } catch (...) {
        // Logging is called from destructors and catch blocks, and there is nowhere left to report this.
    }
}

LogLevel LevelOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return LogLevel::Debug;
    case QtInfoMsg:
        return LogLevel::Info;
    case QtWarningMsg:
        return LogLevel::Warn;
    case QtCriticalMsg:
        return LogLevel::Error;
    case QtFatalMsg:
        break;
    }
    return LogLevel::Fatal;
}

void TakeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message)); // The process is about to abort: say why.
    if (!Log::IsEnabled(LevelOf(type)))
        return;
    auto site = LogCallSite::From(context.function, context.file, context.line);
    if (site.Member.isEmpty())
        site.Member = context.category;
    Deliver({LevelOf(type), message, std::move(site)});
}

QString Build(const LogText& text) {
    try {
        return text.Build();
    } catch (...) {
        return "<Calculation message threw an exception>: " + MessageOf(std::current_exception());
    }
}

std::exception_ptr InnerOf(const std::exception_ptr& error) {
    const auto* ours = ExceptionAs<Exception>(error);
    return ours ? ours->InnerException() : nullptr;
}

QString Origin(const std::source_location& where) {
    const int line = static_cast<int>(where.line());
    return Format("{}({}:{})", LogCallSite::From(where.function_name(), nullptr, line).Member, where.file_name(), line);
}

QString StackTraceOf(const std::exception_ptr& error) {
    const auto* ours = ExceptionAs<Exception>(error);
    return ours ? ours->StackTrace().trimmed() : QString();
}

QString MessageAndStack(const std::exception_ptr& error) {
    const QString stack = StackTraceOf(error);
    return stack.isEmpty() ? MessageOf(error) : MessageOf(error) + u'\n' + stack;
}

/// A native error carries no stack trace; its class stands in that place.
QString StackOrClass(const std::exception_ptr& error) {
    const QString stack = StackTraceOf(error);
    return stack.isEmpty() ? TypeNameOf(error) : stack;
}

QString Rule(qsizetype length) {
    return QString(length, u'-');
}

/// An error that the application's close caused is no fault: one line at Info says what the close ended.
void LogEndedByClose(const std::exception_ptr& error, const QString& message, const std::source_location& where) {
    Log::LogInfo("Ended by the close in {}: {} {}", Origin(where), message, Describe(error));
}

/// A cancellation is how work ends when the page, window or run that it served has gone: no fault, and no Error or
/// Fatal line that a crash report would count as one. A time-out derives from it but is a failure, and stays one.
bool IsPlainCancellation(const std::exception_ptr& error) {
    const auto* cancellation = ExceptionAs<OperationCanceledException>(error);
    return cancellation && typeid(*cancellation) == typeid(OperationCanceledException);
}

void LogCancelled(const std::exception_ptr& error, const QString& message, const std::source_location& where) {
    Log::LogDebug("Cancelled in {}: {} {}", Origin(where), message, Describe(error));
}

/// Says whether the error was written as no fault. A cancellation that nothing handled ends the process, and is one.
bool LogIfNoFault(const std::exception_ptr& error, const QString& message, const std::source_location& where,
                  bool handled = true) {
    if (ApplicationClosing::IsEndedByClose(error))
        LogEndedByClose(error, message, where);
    else if (handled && IsPlainCancellation(error))
        LogCancelled(error, message, where);
    else
        return false;
    return true;
}

} // namespace

void Log::Write(LogLevel level, const LogText& text) noexcept {
    if (!IsEnabled(level))
        return;
    const auto& where = text.Where();
    Deliver({level, Build(text),
             LogCallSite::From(where.function_name(), where.file_name(), static_cast<int>(where.line()))});
}

void Log::LogErrorException(const std::exception_ptr& error, const QString& message, std::source_location where) {
    if (LogIfNoFault(error, message, where))
        return;
    LogError("Exception (handled) in {}: \n{}", Origin(where), Rule(HeaderRuleLength));
    if (!message.isEmpty())
        LogError(message);
    // Built as the line is, so that an error that cannot describe itself leaves a line in its place.
    for (auto current = error; current; current = InnerOf(current)) {
        LogError(
            "{}\n{}\n{}", [&] { return MessageOf(current); }, [&] { return StackOrClass(current); },
            Rule(ErrorRuleLength));
    }
}

void Log::LogFatalException(const std::exception_ptr& error, const QString& message, bool handled,
                            std::source_location where) {
    if (LogIfNoFault(error, message, where, handled))
        return;
    LogFatal("{} in {}: {}", handled ? "Exception (handled)" : "Unhandled Exception", Origin(where),
             Rule(HeaderRuleLength));
    if (!message.isEmpty())
        LogFatal(message);
    LogFatal(ToStringIncludingInnerExceptions(error));
}

QString Log::ToStringIncludingInnerExceptions(const std::exception_ptr& error) {
    if (!error)
        return Format("<issue printing exception details: exception was null>\n{}\n", Rule(ErrorRuleLength));
    QString text;
    for (auto current = error; current; current = InnerOf(current)) {
        try {
            text += Format("{}: {}\n{}\n", TypeNameOf(current).section(u'.', -1), MessageAndStack(current),
                           Rule(ErrorRuleLength));
        } catch (...) {
            text += Format("<issue printing exception details>\n{}\n", Rule(ErrorRuleLength));
        }
    }
    return text;
}

LogLevel Log::MinLogLevel() {
    return minLogLevel.load(std::memory_order_relaxed);
}

void Log::SetMinLogLevel(LogLevel level) {
    minLogLevel = level;
}

std::shared_ptr<ILoggerInternal> Log::Instance() {
    if (auto logger = InstanceOrNull())
        return logger;
    throw InvalidOperationException(
        "Logger is initialized too late! make sure it is initialized before the first access!");
}

std::shared_ptr<ILoggerInternal> Log::SetInstance(std::shared_ptr<ILoggerInternal> logger) {
    static QtMessageHandler previousHandler = nullptr;
    const std::lock_guard lock(Slot().Mutex);
    if (logger && !Slot().Logger)
        previousHandler = qInstallMessageHandler(&TakeQtMessage);
    else if (!logger && Slot().Logger)
        qInstallMessageHandler(previousHandler);
    return std::exchange(Slot().Logger, std::move(logger));
}

LogFile Log::File() {
    return Instance()->File();
}

Task<QStringList> Log::GetLastLinesAsync() {
    return Instance()->GetLastLinesAsync();
}

} // namespace Korvid
