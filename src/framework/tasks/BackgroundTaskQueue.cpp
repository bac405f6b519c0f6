#include "framework/tasks/BackgroundTaskQueue.h"

#include "framework/tasks/ThreadStart.h"

#include <QCoreApplication>
#include <QThread>

#include <future>
#include <mutex>

namespace Quillmark {
namespace {

struct KnownQueue {
    QString Name;
    std::weak_ptr<Executor> Executor;
};

struct KnownQueues {
    std::mutex Mutex;
    std::vector<KnownQueue> Queues;
};

KnownQueues& Known() {
    static auto* const known = new KnownQueues; // Never destroyed: a queue may end during exit.
    return *known;
}

void Forget(const std::shared_ptr<Executor>& executor) {
    auto& known = Known();
    const std::scoped_lock lock(known.Mutex);
    std::erase_if(known.Queues, [&](const KnownQueue& queue) {
        return queue.Executor.expired() || queue.Executor.lock() == executor;
    });
}

} // namespace

BackgroundTaskQueue::BackgroundTaskQueue(QString name, const std::function<void(BackgroundTaskQueue&)>& initialize)
    : name_(std::move(name)), thread_(std::make_unique<QThread>()) {
    std::packaged_task<void()> start([&] {
        ThreadStart::PrepareThisThread();
        executor_ = Executor::Current();
        items_.emplace(executor_);
        if (initialize)
            initialize(*this);
    });
    auto started = start.get_future();

    thread_->setObjectName(name_);
    // Without a receiver the call is direct, on the new thread.
    QObject::connect(thread_.get(), &QThread::started, [start = std::move(start)]() mutable { start(); });
    thread_->start();
    try {
        started.get();
    } catch (...) {
        Dispose();
        throw;
    }
    auto& known = Known();
    const std::scoped_lock lock(known.Mutex);
    known.Queues.push_back({name_, executor_});
}

std::vector<BackgroundTaskQueue::Running> BackgroundTaskQueue::RunningQueues() {
    auto& known = Known();
    const std::scoped_lock lock(known.Mutex);
    std::vector<Running> running;
    for (const auto& queue : known.Queues) {
        if (auto executor = queue.Executor.lock())
            running.push_back({queue.Name, std::move(executor)});
    }
    return running;
}

BackgroundTaskQueue::~BackgroundTaskQueue() {
    Dispose();
    if (IsRunningOnQueueThread()) {
        // A thread cannot wait for itself.
        Executor::Pool()->Post([thread = thread_.release()] {
            thread->wait();
            delete thread;
        });
    }
}

bool BackgroundTaskQueue::IsRunningOnQueueThread() const {
    return QThread::currentThread() == thread_.get();
}

void BackgroundTaskQueue::WaitForBackgroundQueue(std::chrono::milliseconds timeout) {
    if (IsRunningOnQueueThread())
        return;
    try {
        EnqueueBackgroundTask([] {}).WaitFor(timeout);
    } catch (const ObjectDisposedException&) {
        // Nothing is left to wait for.
    }
}

void BackgroundTaskQueue::DisposeAfterTasksCompleted(std::chrono::milliseconds timeout) {
    WaitForBackgroundQueue(timeout);
    Dispose();
}

void BackgroundTaskQueue::Dispose() {
    Forget(executor_);
    items_->Dispose();
    // The quit goes behind the work already posted. Once the application object is gone Qt delivers no event to any
    // thread, and the thread is told directly, else waiting for it would never end.
    if (QCoreApplication::instance())
        executor_->Post([] { QThread::currentThread()->quit(); });
    else
        thread_->quit();
    if (!IsRunningOnQueueThread())
        thread_->wait();
}

QString BackgroundTaskQueue::ToString() const {
    return u"Background Queue "_s + (name_.isEmpty() ? u"<unnamed>"_s : name_);
}

} // namespace Quillmark
