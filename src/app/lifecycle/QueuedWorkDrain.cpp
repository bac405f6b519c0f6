#include "app/lifecycle/QueuedWorkDrain.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/BackgroundTaskQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

namespace Korvid {
namespace {

/// A round whose barriers all run this soon found next to nothing queued before them.
constexpr qint64 QuietRoundMs = 5;
/// Rounds in a row that must be quiet: work that a job queues on another thread is behind the next round's barrier.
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
    Task<> Passed;
};

/// One barrier on each thread, which passes once all that its thread had queued before it has run.
std::vector<Barrier> PostBarriers() {
    std::vector<Barrier> barriers;
    barriers.push_back({u"the UI thread"_s, Executor::Ui()->RunAsync([] {})});
    for (const auto& queue : BackgroundTaskQueue::RunningQueues())
        barriers.push_back({queue.Name.isEmpty() ? u"unnamed"_s : queue.Name, queue.Executor->RunAsync([] {})});
    return barriers;
}

QStringList Busy(const std::vector<Barrier>& barriers) {
    QStringList names;
    for (const auto& [name, passed] : barriers) {
        if (!passed.IsCompleted())
            names.append(name);
    }
    if (!IsPoolIdle())
        names.append(u"the pool"_s);
    return names;
}

} // namespace

bool QueuedWorkDrain::Run(std::chrono::milliseconds patience) {
    QElapsedTimer watch;
    watch.start();
    for (int quietRounds = 0; quietRounds < QuietRoundsNeeded;) {
        QElapsedTimer round;
        round.start();
        const std::vector<Barrier> barriers = PostBarriers();
        for (;;) {
            RunUiWork();
            const QStringList busy = Busy(barriers);
            if (busy.isEmpty())
                break;
            if (watch.hasExpired(patience.count())) {
                Log::LogWarn("Work queued on the threads had not ended within {} ms of closing: {}", patience.count(),
                             busy.join(u", "_s));
                return false;
            }
            // The others' barriers do not wake this thread.
            QThread::usleep(200);
        }
        quietRounds = round.hasExpired(QuietRoundMs) ? 0 : quietRounds + 1;
    }
    return true;
}

} // namespace Korvid
