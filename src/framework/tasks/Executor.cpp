#include "framework/tasks/Executor.h"

#include "framework/errors/FailureReport.h"
#include "framework/tasks/EventLoopExecutor.h"
#include "framework/tasks/ThreadStart.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace Quillmark {
namespace {

thread_local bool isPoolThread = false;

class PoolExecutor final : public Executor {
public:
    void Post(Work work) override {
        // There is no pool once the application is being destroyed.
        if (QThreadPool* pool = QThreadPool::globalInstance())
            pool->start(new Job(*this, std::move(work)));
    }

private:
    class Job final : public QRunnable {
    public:
        Job(PoolExecutor& pool, Work work) : pool_(pool), work_(std::move(work)) {}
        void run() override {
            isPoolThread = true;
            ThreadStart::PrepareThisThread();
            pool_.RunLogged(std::exchange(work_, {}));
        }

    private:
        PoolExecutor& pool_;
        Work work_;
    };
};

/// Never destroyed: static objects may still complete tasks while the process exits.
template <class Type>
const std::shared_ptr<Type>& Immortal() {
    static const auto* const instance = new std::shared_ptr<Type>(std::make_shared<Type>());
    return *instance;
}

thread_local bool isUiThread = false;

void OpenUiExecutor() {
    isUiThread = true;
    Immortal<EventLoopExecutor>()->Open();
    // A timer or another thread may still complete a task that the main thread awaits, while the process ends; the
    // coroutine and the models that it holds must not be released on that thread.
    qAddPostRoutine([] { Immortal<EventLoopExecutor>()->Close(EventLoopExecutor::LateWork::Keep); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(OpenUiExecutor)

std::shared_ptr<Executor> Executor::Ui() {
    return Immortal<EventLoopExecutor>();
}

std::shared_ptr<Executor> Executor::Pool() {
    return Immortal<PoolExecutor>();
}

void Executor::EndPool() {
    if (QThreadPool* pool = QThreadPool::globalInstance())
        pool->waitForDone();
}

std::shared_ptr<Executor> Executor::Current() {
    if (isUiThread)
        return Ui();
    if (isPoolThread || !QThread::currentThread()->eventDispatcher())
        return Pool();
    return EventLoopExecutor::OfThisThread();
}

void Executor::RunLogged(const Work& work) {
    try {
        work();
    } catch (...) {
        ReportFailure(u"Queued work failed"_s, std::current_exception());
    }
    // Counted once it has ended, so that a reading taken by later work on the same thread includes it.
    itemsRun_.fetch_add(1, std::memory_order_release);
}

Task<> Yield() {
    return Executor::Current()->RunAsync([] {});
}

} // namespace Quillmark
