/*
 * Blocks a test while its thread's event loop keeps turning, so that work queued for the thread
 * still runs. Awaiting a task goes through the condition wait, whereas draining the queue stops as
 * soon as nothing is left to process. Both loops throw a TimeoutException once their deadline has
 * passed.
 */
#include "support/core/Await.h"

#include "framework/tasks/Executor.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace Quillmark {

void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience, std::source_location where) {
    const QDeadlineTimer deadline(patience);
    // Other threads may change the condition without sending this one an event.
    QTimer poll;
    poll.start(2ms);
    while (!condition()) {
        if (deadline.hasExpired())
            throw TimeoutException(Format("Waited in vain at {}:{}", where.file_name(), where.line()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions alone, so without this, objects given to
        // deleteLater() would outlive the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void RunQueuedWork() {
    const QDeadlineTimer deadline(TestPatience);
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
        if (deadline.hasExpired())
            throw TimeoutException(u"The event queue never ran empty"_s);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AwaitCompletion(const Task<>& task, std::source_location where) {
    if (task.IsCompleted())
        return;
    // The task may complete on another thread; the empty call posted to this thread's executor
    // gives the waiting loop an event to wake up for.
    task.OnCompleted([here = Executor::Current()](const std::exception_ptr&) { here->Post([] {}); });
    WaitUntil([&] { return task.IsCompleted(); }, TestPatience, where);
}

} // namespace Quillmark
