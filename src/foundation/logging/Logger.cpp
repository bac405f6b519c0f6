/*
 * Takes log entries from callers and turns them into written lines on the queue's own thread, so
 * that most callers need not wait for the disk. Write and the lifecycle notifications meet in
 * Enqueue, which captures the time and state and queues a task that renders the line and passes it
 * to the sinks. Fatal entries and state changes also wait for their line, as long as the queue
 * still makes progress. The sinks are used only in queued tasks until Dispose has shut the queue
 * down, after which new entries are dropped.
 */
#include "foundation/logging/Logger.h"

#include "foundation/device/DeviceFacts.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogSinks.h"
#include "foundation/logging/UnhandledFailureLogging.h"
#include "framework/errors/Exception.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

#include <link.h>

namespace Korvid {

namespace {

/// A disk that hangs must not freeze the caller for good.
constexpr auto WritePatience = 5s;
constexpr qsizetype HeaderRuleLength = 200;

// Shared by the whole process, because the static methods that use it have no logger instance at
// hand.
std::atomic<LogLevel> defaultLogLevel = LogLevel::Info;
std::atomic<bool> markUnhandledExceptionsAsHandled = false;

QString DescribeDevice() {
    const DeviceFacts device = DeviceFacts::OfThisDevice();
    const QString model = device.Model.isEmpty() ? u"Not available"_s : device.Model;
    return Format("{} {} {}", device.Platform, device.VersionString, model);
}

QString DescribeNow() {
    const auto now = QDateTime::currentDateTime();
    const QLocale locale;
    // Converting to a fixed offset makes the abbreviation a UTC offset such as "UTC+02:00" instead
    // of a zone name.
    return Format("{} {} {}", locale.toString(now.date(), QLocale::ShortFormat), now.time().toString(),
                  now.toOffsetFromUtc(now.offsetFromUtc()).timeZoneAbbreviation());
}

QStringList LoadedLibraries() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            // The main program is reported with an empty name and is left out.
            if (*library->dlpi_name)
                static_cast<QStringList*>(list)->append(library->dlpi_name);
            // Any other value would end the iteration early.
            return 0;
        },
        &names);
    return names;
}

} // namespace

Logger::Logger(const Options& options)
    : file_(options.LogFile),
      sinks_(std::make_unique<LogSinks>(file_, options.ActivateConsole)),
      unhandledFailures_(std::make_unique<UnhandledFailureLogging>()) {
    // The levels are set before the header is written, since WriteSessionHeader asks Log which
    // levels are enabled.
    defaultLogLevel = options.MinLogLevel;
    Log::SetMinLogLevel(options.MinLogLevel);
    WriteSessionHeader(options.Version);
}

Logger::~Logger() {
    Dispose();
}

void Logger::SetMinimumSensitiveLogLevel() {
    Log::SetMinLogLevel(LogLevel::Trace);
    Log::LogInfo("Setting log level to '{}'", ToString(LogLevel::Trace));
}

void Logger::SetDefaultLogLevel() {
    // Logged before the level changes: with a default of Warn, this Info line would no longer pass
    // afterwards.
    Log::LogInfo("Reset log level to '{}'", ToString(defaultLogLevel));
    Log::SetMinLogLevel(defaultLogLevel);
}

void Logger::SetMarkUnhandledExceptionsAsHandled(bool mark) {
    markUnhandledExceptionsAsHandled = mark;
}

bool Logger::LogNativeException(const std::exception_ptr& error, const QString& message) {
    // Read once, so that the notice in the log and the returned answer agree even if another
    // thread changes the flag meanwhile.
    const bool goOn = markUnhandledExceptionsAsHandled;
    const char* notice = " ************* THIS EXCEPTION WAS MARKED AS HANDLED; ALL FOLLOWUP ERRORS COULD BE CAUSED BY "
                         "THIS! *************";
    Log::LogFatalException(error, goOn ? message + notice : message, false);
    return goOn;
}

void Logger::Write(LogEntry entry) {
    const bool wait = entry.Level == LogLevel::Fatal;
    Enqueue(std::move(entry), wait);
}

Task<QStringList> Logger::GetLastLinesAsync() {
    // Reading on the queue thread keeps the list from changing during the copy. After Dispose, the
    // queue's exception reaches the caller, unlike in Enqueue.
    return queue_.EnqueueBackgroundTask([this] { return sinks_->RecentLines(); });
}

Task<> Logger::ClearLogsAsync() {
    return queue_.EnqueueBackgroundTask([this] { sinks_->ClearRecentLines(); });
}

void Logger::Dispose() {
    // The destructor calls this again after an explicit Dispose, and only the first call does the
    // work.
    if (isDisposed_.exchange(true))
        return;
    // The order matters: first no more failures are routed here, then the queue finishes, and only
    // then do the sinks go, because queued tasks write through them.
    unhandledFailures_.reset();
    queue_.DisposeAfterTasksCompleted(WritePatience);
    sinks_.reset();
}

void Logger::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    state_ = AppExecutionState::Initialized;
    const auto value = arguments.TryPopArgumentValue("logLevel");
    if (!value)
        return;
    // "error" and "4" both select Error; text that is neither a name nor a number of a level
    // leaves the current level in place.
    if (const auto level = ParseLogLevel(*value)) {
        Log::LogInfo("Setting log level to '{}' on user request via command line", ToString(*level));
        Log::SetMinLogLevel(*level);
    } else {
        Log::LogWarn("Could not set log level to '{}'. Allowed values are Trace, Debug, Info, Warn, Error, Fatal",
                     *value);
    }
}

Task<> Logger::NotifyApplicationStartupFinishedAsync() {
    // Passes the current state back in, so the line is written but its state letter stays the
    // same.
    EnterState(state_, "Application finished");
    return {};
}

void Logger::NotifyApplicationPaused() {
    EnterState(AppExecutionState::Suspended, "Application pausing");
}

void Logger::NotifyApplicationDestroyed() {
    EnterState(AppExecutionState::Destroyed, "Application destroyed");
}

void Logger::NotifyApplicationClosed() {
    EnterState(AppExecutionState::Closed, "Application closed");
}

void Logger::NotifyApplicationResumed() {
    EnterState(AppExecutionState::Foreground, "Application resumed");
}

void Logger::NotifyActivatedBackground() {
    EnterState(AppExecutionState::Background, "Application background");
}

void Logger::Enqueue(LogEntry entry, bool wait) {
    // The queue alone decides whether a line comes in time: a check of the logger's own state before queuing would
    // leave a thread that logs while the logger closes between the two, and its Log call would throw.
    Task<> written;
    try {
        // Time and state are taken now, not when the task runs, so a backlog does not falsify
        // them.
        written = queue_.EnqueueBackgroundTask(
            [this, entry = std::move(entry), time = QDateTime::currentMSecsSinceEpoch(), state = state_.load()] {
                sinks_->Write(RenderLogLine(entry, QDateTime::fromMSecsSinceEpoch(time), state));
                // Counted after the write, as the sign of progress that WaitWhileWriting looks
                // for.
                ++linesWritten_;
            });
    } catch (const ObjectDisposedException&) {
        return; // after the close: nothing is written any more
    }
    // On the queue thread itself the wait would block the very thread that has to write the line.
    if (wait && !queue_.IsRunningOnQueueThread())
        WaitWhileWriting(written);
}

// The line may stand behind a long backlog, so only a disk that makes no progress at all is given up on.
void Logger::WaitWhileWriting(const Task<>& written) const {
    for (auto before = linesWritten_.load(); !written.WaitFor(WritePatience);) {
        const auto now = linesWritten_.load();
        // With 40 lines before and 43 after the first wait, exchange returns 40 and the loop goes
        // on from 43. If the count is still 43 after the next wait, the disk is stuck and the
        // caller is released without its line.
        if (std::exchange(before, now) == now)
            return;
    }
}

void Logger::WriteSessionHeader(const QString& version) {
    const QString rule(HeaderRuleLength, u'*');
    if (Log::IsEnabled(LogLevel::Info)) {
        // Goes straight to Write rather than through Log, as this logger is still under
        // construction and is handed to Log later.
        Write({LogLevel::Info, Format("\n{0}\nStarting Session\nDate/Time {1}\nApp Version {2}\nDevice {3}\n{0}", rule,
                                      DescribeNow(), version, DescribeDevice())});
    }
    if (Log::IsEnabled(LogLevel::Debug))
        Write({LogLevel::Debug, "\nLoaded assemblies:\n" + LoadedLibraries().join(u'\n')});
}

// Waits, so that the log is complete should the process not live much longer.
void Logger::EnterState(AppExecutionState state, const QString& message) {
    // Set before queuing, because Enqueue captures state_: the line "Application pausing" already
    // carries the letter S. The state changes even when Info lines are disabled.
    state_ = state;
    if (Log::IsEnabled(LogLevel::Info))
        Enqueue({LogLevel::Info, message}, true);
}

} // namespace Korvid
