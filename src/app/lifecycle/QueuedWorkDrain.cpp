#include "app/lifecycle/QueuedWorkDrain.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/Timers.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <map>
#include <optional>

namespace Korvid {
namespace {

/// Quiet rounds in a row, that is rounds in which no thread ran anything but the barriers, before the threads count as
/// idle.
constexpr int QuietRoundsNeeded = 3;

/// One turn of the UI thread's queue and its deferred deletions.
void RunUiWork() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool IsPoolIdle() {
    const QThreadPool* pool = QThreadPool::globalInstance();
    return !pool || pool->activeThreadCount() == 0;
}

struct Barrier {
    QString Name;
    std::shared_ptr<Executor> Thread;
    /// The thread's count of work run, read by the barrier on that thread, once all queued before it had ended.
    Task<std::uint64_t> Passed;
};

Barrier PostBarrier(QString name, std::shared_ptr<Executor> thread) {
    auto passed = thread->RunAsync([thread = thread.get()] { return thread->ItemsRun(); });
    return {std::move(name), std::move(thread), std::move(passed)};
}

/// One barrier on each thread, which passes once all that its thread had queued before it has run.
std::vector<Barrier> PostBarriers() {
    std::vector<Barrier> barriers;
    barriers.push_back(PostBarrier(u"the UI thread"_s, Executor::Ui()));
    for (const auto& queue : BackgroundTaskQueue::RunningQueues())
        barriers.push_back(PostBarrier(queue.Name.isEmpty() ? u"unnamed"_s : queue.Name, queue.Executor));
    return barriers;
}

QStringList Busy(const std::vector<Barrier>& barriers) {
    QStringList names;
    for (const auto& barrier : barriers) {
        if (!barrier.Passed.IsCompleted())
            names.append(barrier.Name);
    }
    if (!IsPoolIdle())
        names.append(u"the pool"_s);
    return names;
}

/// What each thread and the pool had run when a round's barriers passed.
struct Readings {
    std::map<const Executor*, std::uint64_t> Threads;
    std::uint64_t Pool = 0;
};

Readings Read(const std::vector<Barrier>& barriers) {
    Readings readings{.Pool = Executor::Pool()->ItemsRun()};
    for (const auto& barrier : barriers) {
        if (barrier.Passed.IsCompletedSuccessfully())
            readings.Threads[barrier.Thread.get()] = barrier.Passed.Result();
    }
    return readings;
}

/// Whether nothing ran between the two rounds' barriers: on each thread only the earlier barrier itself, and nothing
/// in the pool. A thread that is new since the earlier round makes it loud.
bool IsQuiet(const Readings& before, const Readings& after) {
    if (after.Pool != before.Pool)
        return false;
    return std::ranges::all_of(after.Threads, [&](const auto& reading) {
        const auto earlier = before.Threads.find(reading.first);
        return earlier != before.Threads.end() && reading.second == earlier->second + 1;
    });
}

} // namespace

bool QueuedWorkDrain::Run(std::chrono::milliseconds patience) {
    const Timers::TimePoint start = SteadyNow();
    std::optional<Readings> last;
    for (int quietRounds = 0; quietRounds < QuietRoundsNeeded;) {
        const std::vector<Barrier> barriers = PostBarriers();
        for (;;) {
            RunUiWork();
            const QStringList busy = Busy(barriers);
            if (busy.isEmpty())
                break;
            if (SteadyNow() - start >= patience) {
                Log::LogWarn("Work queued on the threads had not ended within {} ms of closing: {}", patience.count(),
                             busy.join(u", "_s));
                return false;
            }
            // The others' barriers do not wake this thread.
            QThread::usleep(200);
        }
        Readings readings = Read(barriers);
        quietRounds = last && IsQuiet(*last, readings) ? quietRounds + 1 : 0;
        last = std::move(readings);
    }
    return true;
}

bool QueuedWorkDrain::RunUntil(const Task<>& work, std::chrono::milliseconds bound) {
    const Timers::TimePoint start = SteadyNow();
    for (;;) {
        RunUiWork();
        if (work.IsCompleted())
            return true;
        if (SteadyNow() - start >= bound) {
            Log::LogError("The work that closing waits for had not ended within {} ms", bound.count());
            return false;
        }
        QThread::usleep(200);
    }
}

} // namespace Korvid
