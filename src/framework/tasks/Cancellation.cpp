/*
 * Delivers a cancellation from a source to the callbacks registered with its tokens. Source,
 * tokens and registrations meet in one shared state, whose mutex guards the callbacks but is not
 * held while one of them runs. A registration owns an entry whose release takes its callback out
 * again. Linked sources and time limits build on this: each holds the state to be cancelled only
 * weakly, so neither keeps it alive.
 */
#include "framework/tasks/Cancellation.h"

#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"

#include <QScopeGuard>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace Quillmark {

struct Detail::CancellationState {
    using Callbacks = std::map<uint64_t, UniqueFunction<void()>>;

    void Cancel() {
        // Set before the callbacks are drained. A Register() that takes the lock earlier has its
        // callback found by TakeFirst(); one that takes it after the last drain sees the flag and
        // runs its callback itself.
        IsCanceled = true;
        std::exception_ptr firstFailure;
        // One at a time, because a callback may end the registration of a later one.
        while (const auto next = TakeFirst()) {
            try {
                next.mapped()();
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
        if (firstFailure)
            std::rethrow_exception(firstFailure);
    }

    /// The caller destroys the callback outside the lock: it may own further registrations.
    Callbacks::node_type Take(uint64_t id) {
        const std::scoped_lock lock(Mutex);
        return Registered.extract(id);
    }

    // Ids only grow, so the first key is the oldest registration: of 0, 1 and 2 with 1 withdrawn,
    // 0 runs and then 2.
    Callbacks::node_type TakeFirst() {
        const std::scoped_lock lock(Mutex);
        return Registered.empty() ? Callbacks::node_type() : Registered.extract(Registered.begin());
    }

    std::mutex Mutex;
    std::atomic<bool> IsCanceled = false;
    uint64_t NextId = 0;
    Callbacks Registered;
    std::vector<CancellationRegistration> Links;
    std::shared_ptr<void> TimeLimit;
};

namespace {

/// Calls `action` when the last copy of the result is destroyed.
template <class Action>
std::shared_ptr<void> OnRelease(Action action) {
    return std::make_shared<QScopeGuard<Action>>(std::move(action));
}

void CancelIfAlive(const std::weak_ptr<Detail::CancellationState>& weak) {
    if (const auto state = weak.lock())
        state->Cancel();
}

} // namespace

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCanceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(UniqueFunction<void()> callback) const {
    if (!state_)
        return {};
    std::unique_lock lock(state_->Mutex);
    if (state_->IsCanceled) {
        // The callback may use this token again, and the mutex is not recursive.
        lock.unlock();
        callback();
        return {};
    }
    const uint64_t id = state_->NextId++;
    state_->Registered.emplace(id, std::move(callback));
    // Once the callback has been taken to run, Take() finds no such id and the release does
    // nothing.
    return CancellationRegistration(OnRelease([state = state_, id] { state->Take(id); }));
}

CancellationRegistration CancellationToken::RegisterOnCurrentThread(UniqueFunction<void()> callback) const {
    struct Entry {
        UniqueFunction<void()> Callback;
        CancellationRegistration Registration;
    };
    auto entry = std::make_shared<Entry>(Entry{.Callback = std::move(callback)});
    // The executor is chosen now, on the registering thread, not when the cancellation comes. The
    // entry is held weakly because it owns this very registration: a strong pointer would close a
    // circle through the state, and the callback would outlive what the caller holds.
    entry->Registration = Register([executor = Executor::Current(), weak = std::weak_ptr(entry)] {
        executor->Post([weak] {
            if (const auto alive = weak.lock())
                alive->Callback();
        });
    });
    return CancellationRegistration(std::move(entry));
}

CancellationSource::CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    // A token that is cancelled already runs this at once, so the source is returned cancelled.
    for (const CancellationToken& token : tokens)
        source.state_->Links.push_back(token.Register([weak = std::weak_ptr(source.state_)] { CancelIfAlive(weak); }));
    return source;
}

void CancellationSource::Cancel() const {
    // A callback may destroy this source.
    std::shared_ptr(state_)->Cancel();
}

void CancellationSource::CancelAfter(std::chrono::milliseconds delay) const {
    const CancellationSource timer;
    auto limit = OnRelease([timer] { timer.Cancel(); });
    {
        const std::scoped_lock lock(state_->Mutex);
        // Leaves the earlier limit in `limit`, which is released on return, outside the lock, and
        // so withdraws the earlier delay. After 100 ms and then 500 ms, the first delay ends with
        // `withdrawn` set and only the second cancels.
        limit.swap(state_->TimeLimit);
    }
    Delay(delay, timer.Token()).OnCompleted([weak = std::weak_ptr(state_)](const std::exception_ptr& withdrawn) {
        if (!withdrawn)
            CancelIfAlive(weak);
    });
}

} // namespace Quillmark
