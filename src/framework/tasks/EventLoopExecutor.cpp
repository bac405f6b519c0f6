/*
 * Turns posted work into Qt events for a receiver object on the executor's thread, whose event
 * loop then runs them. The receiver exists only between opening and closing, and posting looks at
 * it under the mutex. Work posted without one is kept or destroyed, as the last close chose.
 */
#include "framework/tasks/EventLoopExecutor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace Quillmark {
namespace {

struct WorkEvent final : QEvent {
    explicit WorkEvent(Executor::Work work) : QEvent(QEvent::User), Work(std::move(work)) {}
    Executor::Work Work;
};

} // namespace

class EventLoopExecutor::Receiver final : public QObject {
public:
    explicit Receiver(EventLoopExecutor& executor) : executor_(executor) {}

private:
    void customEvent(QEvent* event) override {
        executor_.RunLogged(std::exchange(static_cast<WorkEvent*>(event)->Work, {}));
    }

    EventLoopExecutor& executor_;
};

EventLoopExecutor::EventLoopExecutor() = default;
EventLoopExecutor::~EventLoopExecutor() = default;

std::shared_ptr<EventLoopExecutor> EventLoopExecutor::OfThisThread() {
    // Weak, because Qt may emit finished() after the thread's own variables are gone.
    thread_local std::weak_ptr<EventLoopExecutor> known;
    if (auto executor = known.lock())
        return executor;

    auto executor = std::make_shared<EventLoopExecutor>();
    executor->Open();
    // This connection holds the strong reference that keeps the executor alive until its thread
    // finishes; the thread's own variable does not.
    QObject::connect(QThread::currentThread(), &QThread::finished, executor->receiver_.get(),
                     [executor] { executor->Close(); });
    known = executor;
    return executor;
}

void EventLoopExecutor::Post(Work work) {
    // Held across the posting, so that Close() cannot take the receiver away between the check and
    // its use.
    const std::scoped_lock lock(mutex_);
    if (receiver_)
        QCoreApplication::postEvent(receiver_.get(), new WorkEvent(std::move(work)));
    else if (keepsLateWork_)
        lateWork_.push_back(std::move(work));
}

void EventLoopExecutor::Open() {
    const std::scoped_lock lock(mutex_);
    receiver_ = std::make_unique<Receiver>(*this);
}

void EventLoopExecutor::Close(LateWork late) {
    // Destroyed outside the lock: dropping work cancels tasks, whose awaiters are posted here in turn.
    std::unique_ptr<Receiver> closed;
    const std::scoped_lock lock(mutex_);
    closed.swap(receiver_);
    // Set before the receiver is destroyed, so work posted while its events are dropped already
    // follows this choice.
    keepsLateWork_ = late == LateWork::Keep;
}

} // namespace Quillmark
