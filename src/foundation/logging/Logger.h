#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/logging/ILoggerInternal.h"
#include "foundation/logging/LogLayout.h"
#include "framework/tasks/BackgroundTaskQueue.h"

#include <atomic>

namespace Korvid {

class LogSinks;
class UnhandledFailureLogging;

/// The application's logger. Start-up creates it first, on the UI thread, and hands it to `Log::SetInstance`. Any
/// thread may write; the sinks are written on the thread "log".
class Logger final : public ILoggerInternal, public IApplicationEventReceiver {
public:
    struct Options {
        Korvid::LogFile LogFile;
        QString Version;
        LogLevel MinLogLevel = LogLevel::Info;
        bool ActivateConsole = false;
    };

    /// Starts the session with its header, and from now on logs the failures that nobody handles.
    explicit Logger(const Options& options);
    ~Logger() override;

    /// Switches extended logging on.
    static void SetMinimumSensitiveLogLevel();
    /// Switches extended logging off: back to the level of the options.
    static void SetDefaultLogLevel();

    static void SetMarkUnhandledExceptionsAsHandled(bool mark);
    /// Logs an exception that reached the event loop, and tells whether the application should go on.
    static bool LogNativeException(const std::exception_ptr& error, const QString& message);

    void Write(LogEntry entry) override;
    LogFile File() const override { return file_; }
    Task<QStringList> GetLastLinesAsync() override;
    /// Forgets the lines that are kept in memory.
    Task<> ClearLogsAsync();

    /// Writes what is queued and closes the file. Later lines are dropped.
    void Dispose();

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    Task<> NotifyApplicationStartupFinishedAsync() override;
    void NotifyApplicationPaused() override;
    void NotifyApplicationDestroyed() override;
    void NotifyApplicationClosed() override;
    void NotifyApplicationResumed() override;
    void NotifyActivatedBackground() override;

private:
    void Enqueue(LogEntry entry, bool wait);
    void WaitWhileWriting(const Task<>& written) const;
    void WriteSessionHeader(const QString& version);
    void EnterState(AppExecutionState state, const QString& message);

    const LogFile file_;
    std::atomic<AppExecutionState> state_ = AppExecutionState::NotRunning;
    std::atomic<bool> isDisposed_ = false;
    std::atomic<quint64> linesWritten_ = 0;
    std::unique_ptr<LogSinks> sinks_;
    BackgroundTaskQueue queue_{u"log"_s};
    std::unique_ptr<UnhandledFailureLogging> unhandledFailures_;
};

} // namespace Korvid
