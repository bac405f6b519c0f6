#pragma once

#include "framework/tasks/Task.h"

#include <functional>
#include <memory>
#include <source_location>

namespace Korvid {

/// Creates a state for its owner. An empty factory stands for "no further switch".
template <class State, class Owner>
using StateFactory = std::function<std::shared_ptr<State>(Owner&)>;

/// What a state may ask of the object that it is a state of. `Owner` is the interface that derives from this and adds
/// what else the states need. Belongs to the owner's thread.
template <class State, class Owner>
class IMultiStateObject {
public:
    virtual ~IMultiStateObject() = default;

    /// Completes when the new state, and each that it hands on to, has run its entry action. Switches run one after
    /// the other, so an entry action must not await one: it returns the next factory.
    Task<> SwitchStateAsync(StateFactory<State, Owner> factory, CancellationToken token = {}) {
        return SwitchStateUnlessAsync({}, std::move(factory), std::move(token));
    }

    /// The same, but does nothing if `withdrawn` is cancelled by the time the switch has its turn. A switch that takes
    /// too long is logged as coming from `where`.
    virtual Task<> SwitchStateUnlessAsync(CancellationToken withdrawn, StateFactory<State, Owner> factory,
                                          CancellationToken token,
                                          std::source_location where = std::source_location::current()) = 0;

    /// Runs `action` between two switches. There is no blocking form: the owner's thread never waits for the lock, and
    /// as every state belongs to that thread too, whether a state has been left is read without it.
    virtual Task<> RunStateLockedAsync(UniqueFunction<void()> action) = 0;
};

} // namespace Korvid
