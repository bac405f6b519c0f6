#include "framework/tasks/BackgroundTaskQueue.h"

#include "framework/tasks/ThreadStart.h"

#include <QCoreApplication>
#include <QThread>

#include <future>

namespace Quillmark {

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
