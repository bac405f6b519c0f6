/*
 * Takes crash dumps from the folder, turns them into crash records and passes these to a store
 * callback. KeepLogOfCrashedRun comes first, at start, since it copies the end of a log file that
 * the new run will write to. HandOverPendingAsync then reads all reports on the pool and removes
 * each one only after the callback has completed for it. The work captures copies of the folder
 * and shared pointers to the locks, so it does not need the object that started it.
 */
#include "telemetry/PendingCrashReports.h"

#include "foundation/logging/Log.h"
#include "foundation/logging/LogSinks.h"
#include "framework/tasks/Executor.h"
#include "platform/crashes/CrashSymbols.h"
#include "telemetry/TelemetryManager.h"

#include <boost/core/demangle.hpp>

namespace Korvid {
namespace {

// A sender takes precedence over a fault address. With neither name nor sender, signal 11 and
// address 16 give "Signal 11 at address 0x10".
QString DescribeSignal(const CrashDump& dump) {
    QString text = dump.SignalName.isEmpty() ? u"Signal %1"_s.arg(dump.Signal) : dump.SignalName;
    if (dump.Sender)
        text += u", sent by process %1"_s.arg(*dump.Sender);
    else if (dump.FaultAddress)
        text += u" at address 0x%1"_s.arg(*dump.FaultAddress, 0, 16);
    return text;
}

} // namespace

PendingCrashReports::PendingCrashReports(QString folder) : folder_(std::move(folder)) {}

void PendingCrashReports::KeepLogOfCrashedRun(const QString& folder, const QString& logFile) {
    const CrashReportFolder reports(folder);
    // Pruning first saves attaching a log to reports that are about to go.
    reports.Prune();
    std::optional<QString> log;
    for (const QString& id : reports.Ids()) {
        if (reports.HasLog(id))
            continue; // kept by an earlier start, whose log was that of the crash
        // The log is read at most once, and not at all if no report needs it. The optional tells
        // "not read yet" from an empty log.
        if (!log)
            log = TelemetryManager::CrashAttachment(LogSinks::LastLinesOf(logFile));
        reports.KeepLog(id, *log);
    }
}

// An exception type that is present but empty means termination without an exception; an absent
// one means a signal. The dump's time is in seconds, so it is multiplied by 1000.
TelemetryRecord PendingCrashReports::ToRecord(const CrashDump& dump) {
    TelemetryRecord record{.RecordKind = TelemetryRecord::Kind::Crash,
                           .Time = DateTime::FromUnixMilliseconds(dump.Time * 1000)};
    if (dump.ExceptionType) {
        // The type is stored as a mangled name: "St13runtime_error" becomes "std::runtime_error".
        const QString type = dump.ExceptionType->isEmpty()
                                 ? QString()
                                 : QString::fromStdString(boost::core::demangle(qPrintable(*dump.ExceptionType)));
        record.ExceptionType = type.isEmpty() ? u"std::terminate"_s : type;
        record.ExceptionMessage = type.isEmpty()
                                      ? u"Terminated without an exception"_s
                                      : u"Terminated by an exception of type %1 that nobody handled"_s.arg(type);
    } else {
        record.ExceptionType = dump.SignalName.isEmpty() ? u"Signal %1"_s.arg(dump.Signal) : dump.SignalName;
        record.ExceptionMessage = u"The application crashed: "_s + DescribeSignal(dump);
    }
    // The version is that of the crashed run, which may differ from the one the sending channel
    // reports.
    record.ExceptionMessage += u" (version %1)"_s.arg(dump.Version);
    record.Name = record.ExceptionMessage;
    record.StackTrace = CrashSymbols::Describe(dump.Frames, dump.MemoryMap, dump.Time).join(u'\n');
    record.LogText = dump.LogText.value_or(QString());
    return record;
}

bool PendingCrashReports::HasPending() const {
    return !folder_.Ids().isEmpty();
}

Task<> PendingCrashReports::HandOverPendingAsync(std::function<Task<>(TelemetryRecord)> store) {
    const CrashReportFolder folder = folder_;
    const auto mutex = diskMutex_;
    const auto handOver = handOver_;
    // Held for the whole hand-over, so that a second call cannot read the same reports and store
    // them twice. It is an AsyncMutex because it stays locked across co_await.
    const auto turn = co_await handOver->LockAsync();
    auto pending = co_await Executor::Pool()->InvokeAsync([folder, mutex] {
        // This lock is taken and released within one pool task, since a std::mutex must be
        // unlocked by the thread that locked it.
        const std::scoped_lock lock(*mutex);
        std::vector<std::pair<QString, TelemetryRecord>> read;
        for (const QString& id : folder.Ids()) {
            if (const auto dump = folder.Read(id)) {
                read.emplace_back(id, ToRecord(*dump));
            } else {
                Log::LogWarn("The crash report {} cannot be read and is dropped", id);
                // Left in place, an unreadable report would be tried again at each hand-over and
                // keep HasPending true.
                folder.Remove(id);
            }
        }
        return read;
    });
    Log::LogInfo("Sending {} crash reports of earlier runs", pending.size());
    for (auto& [id, record] : pending) {
        try {
            co_await store(std::move(record));
        } catch (...) {
            Log::LogErrorException(std::current_exception(),
                                   u"The crash report %1 could not be queued and waits for the next start"_s.arg(id));
            // Skips the removal, so the report stays in the folder, and goes on with the next one.
            continue;
        }
        // Only now is the record in the callback's care. If the process ends before this removal,
        // the report is handed over again rather than lost.
        co_await Executor::Pool()->InvokeAsync([folder, mutex, id] {
            const std::scoped_lock lock(*mutex);
            folder.Remove(id);
        });
    }
}

void PendingCrashReports::DeletePending() {
    Detach(Executor::Pool()->InvokeAsync([folder = folder_, mutex = diskMutex_] {
        const std::scoped_lock lock(*mutex);
        for (const QString& id : folder.Ids())
            folder.Remove(id);
        Log::LogInfo("The crash reports of earlier runs are deleted unsent");
    }));
}

} // namespace Korvid
