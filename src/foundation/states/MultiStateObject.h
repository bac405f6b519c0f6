#pragma once

#include "foundation/states/StateBase.h"
#include "foundation/states/StateSwitchWatchdog.h"
#include "framework/observables/ObservableObject.h"
#include "framework/support/TypeName.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/Executor.h"

#include <optional>
#include <vector>

namespace Korvid {

/// An object that hands its operations to one exchangeable state at a time. It belongs to one thread, on which all its
/// operations are called. With ObservableObject as `Base` that is the UI thread, and `CurrentState` is observable.
///
///     class IDoor : public IMultiStateObject<DoorState, IDoor> {};
///     class Door : public MultiStateObject<DoorState, IDoor> {
///         Door() { SetInitialState([](IDoor& door) { return std::make_shared<Closed>(door); }); }
///         Task<> EnterAsync() {
///             return RunStateAgnosticAsync([](DoorState& state, auto token) { return state.EnterAsync(token); });
///         }
///     };
template <class State, class OwnerInterface, std::derived_from<LifetimeBound> Base = LifetimeBound>
class MultiStateObject : public Base, public OwnerInterface {
public:
    using Factory = StateFactory<State, OwnerInterface>;

    /// Null until the first switch.
    std::shared_ptr<State> CurrentState() const {
        if (changes_)
            changes_->ReportRead();
        return current_->Object;
    }

    Task<> SwitchStateUnlessAsync(CancellationToken withdrawn, Factory factory, CancellationToken token,
                                  std::source_location where = std::source_location::current()) final {
        const auto guard = co_await stateLock_.LockAsync(token);
        if (withdrawn.IsCancellationRequested())
            co_return;
        token.ThrowIfCancellationRequested();
        const StateSwitchWatchdog watchdog(
            [this, alive = this->Lifetime()] { return alive.expired() ? QString() : StateName(); }, where);
        while (factory) {
            try {
                LeaveState();
                EnterState(factory);
                factory = co_await current_->Object->ExecuteStateEntryActionAsync(current_->Cancellation.Token());
            } catch (...) {
                factory = HandleStateInitializationException(std::current_exception());
            }
        }
    }

    Task<> RunStateLockedAsync(UniqueFunction<void()> action) final {
        const auto guard = co_await stateLock_.LockAsync();
        action();
    }

    /// Cancelled when the current state is left: work that a state starts outside its entry action ends with it.
    CancellationToken CurrentStateToken() const { return current_->Cancellation.Token(); }

    /// Cancels the running operations, which then end with their result type's default. The state stays in place.
    void Dispose() {
        if (std::exchange(isDisposed_, true))
            throw ObjectDisposedException(u"Cannot access a disposed object."_s);
        current_->Cancellation.Cancel();
    }

protected:
    MultiStateObject() {
        if constexpr (std::derived_from<Base, ObservableObject>)
            changes_.emplace(PropertyIdentity(this, "CurrentState"));
    }

    ~MultiStateObject() override {
        current_->Cancellation.Cancel();
        for (const auto& left : left_) {
            if (const auto tenure = left.lock())
                tenure->Object.reset();
        }
        current_->Object.reset();
    }

    /// The last statement of the constructor. An entry action that does not suspend has run when this returns.
    void SetInitialState(Factory factory) {
        if (current_->Object) {
            throw InvalidOperationException(u"This method can be called only once and must be the last statement in "
                                            "the constructor of the derived class"_s);
        }
        Detach(this->SwitchStateAsync(std::move(factory)));
    }

    /// Awaits `action(state, token)` on the current state, after a switch in progress has ended. When the action is
    /// cancelled because the state was left, it runs again on the next one.
    template <class Action>
    std::invoke_result_t<Action&, State&, CancellationToken> RunStateAgnosticAsync(Action action) {
        using Result = typename std::invoke_result_t<Action&, State&, CancellationToken>::ResultType;
        for (;;) {
            auto guard = co_await stateLock_.LockAsync();
            const std::shared_ptr<Tenure> tenure = current_;
            guard.Release();
            if (!tenure->Object)
                throw InvalidOperationException(u"The object has no state."_s);
            try {
                co_return co_await action(*tenure->Object, tenure->Cancellation.Token());
            } catch (const OperationCanceledException&) {
                // Any other cancellation, such as a request's time-out, would only come again.
                if (!isDisposed_ && tenure == current_)
                    throw;
            }
            if (isDisposed_)
                co_return Result();
        }
    }

    /// Decides about a failed factory or entry action: gives the factory of a state to fall back on, an empty one to
    /// stay, or throws to fail the switch.
    virtual Factory HandleStateInitializationException(std::exception_ptr error) { std::rethrow_exception(error); }

private:
    /// One state's time as the current one. Running operations hold this rather than the state, so that the owner can
    /// take all its states with it when it is destroyed.
    struct Tenure {
        std::shared_ptr<State> Object;
        CancellationSource Cancellation;
    };

    void LeaveState() {
        const auto left = std::exchange(current_, std::make_shared<Tenure>(Tenure{current_->Object}));
        if (!left->Object)
            return;
        std::erase_if(left_, [](const auto& tenure) { return tenure.expired(); });
        left_.push_back(left);
        // The state may be the caller of this switch, so it must survive the present turn.
        Executor::Current()->Post([left] {});
        if (!left->Object->IsDisposed())
            left->Object->Dispose();
        left->Cancellation.Cancel();
    }

    void EnterState(const Factory& factory) {
        auto state = factory(*this);
        if (!state)
            throw InvalidOperationException(u"The state factory created no state."_s);
        current_->Object = std::move(state);
        if (changes_)
            changes_->ReportChange();
    }

    QString StateName() const {
        const State* state = current_->Object.get();
        return state ? ShortTypeName(typeid(*state)) : QString();
    }

    AsyncMutex stateLock_;
    std::shared_ptr<Tenure> current_ = std::make_shared<Tenure>();
    std::vector<std::weak_ptr<Tenure>> left_;
    std::optional<ChangeSource> changes_;
    bool isDisposed_ = false;
};

} // namespace Korvid
