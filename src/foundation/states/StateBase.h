#pragma once

#include "foundation/states/IMultiStateObject.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

/// The base of all states of one MultiStateObject: `class DoorState : public StateBase<DoorState, IDoor>`. `Base` is
/// ObservableObject for states that views bind to. Belongs to the owner's thread.
///
/// A state that has been left lives on until the operations running on it have ended, and never outlives its owner
/// unless someone else holds it.
template <class State, class OwnerInterface, std::derived_from<LifetimeBound> Base = LifetimeBound>
class StateBase : public Base {
public:
    using Factory = StateFactory<State, OwnerInterface>;

    explicit StateBase(OwnerInterface& owner) : owner_(owner) {}
    virtual ~StateBase() = default;

    /// Runs when the state becomes current. A factory as its result moves the owner on within the same switch.
    virtual Task<Factory> ExecuteStateEntryActionAsync(CancellationToken) { return TaskFromResult(Factory()); }

    /// Called when the owner leaves this state; an override calls this one too.
    virtual void Dispose() { left_.Cancel(); }
    bool IsDisposed() const { return left_.IsCancellationRequested(); }

    /// A state that has been left can no longer move its owner; its request does nothing.
    virtual Task<> SwitchStateAsync(Factory factory, CancellationToken token = {}) {
        if (IsDisposed())
            return {};
        return owner_.SwitchStateUnlessAsync(left_.Token(), std::move(factory), std::move(token));
    }

protected:
    OwnerInterface& Owner() const { return owner_; }

    /// The last step of an operation that the next state is to carry out: switches, and has the operation run again.
    template <class Result = void>
    Task<Result> SwitchStateAndRerunMethodInNewStateAsync(Factory factory, CancellationToken token) {
        co_await SwitchStateAsync(std::move(factory), std::move(token));
        throw OperationCanceledException();
    }

    /// Puts an operation off until the owner leaves this state; it then runs again on the next one.
    template <class Result = void>
    static Task<Result> WaitForNextStateAsync(CancellationToken token) {
        const TaskCompletionSource<> never;
        never.CancelOn(token);
        co_await never.GetTask();
        throw OperationCanceledException();
    }

private:
    OwnerInterface& owner_;
    CancellationSource left_;
};

} // namespace Korvid
