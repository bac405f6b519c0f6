/*
 * Starts in the state without sessions and passes each save or session operation to the current
 * state. An operation is a lambda that gets the state as an argument and keeps its own copies of
 * the ids, so that it can be run again in another state after a switch.
 */
#include "data/transient/DataManagerStateMachine.h"

#include "data/transient/StandardTransactionsHandlingState.h"

namespace Korvid {

DataManagerStateMachine::DataManagerStateMachine(std::shared_ptr<IDatabaseManagerLocal> database,
                                                 ChangeNotifier& notifier)
    : database_(std::move(database)), notifier_(notifier) {
    SetInitialState(&StandardTransactionsHandlingState::Create);
}

Task<std::shared_ptr<UnitOfWork>> DataManagerStateMachine::StartSaveAsync() {
    thread_.Check();
    return RunStateAgnosticAsync([](DataManagerStateBase& state, auto) { return state.StartSaveAsync(); });
}

Task<QString> DataManagerStateMachine::StartTransientContextAsync(QString transientSessionIdFromCustomizing) {
    thread_.Check();
    // Captured by value, because the call may run after this method has returned, and a second
    // time in the new state.
    return RunStateAgnosticAsync([=](DataManagerStateBase& state, CancellationToken token) {
        return state.StartTransientContextAsync(transientSessionIdFromCustomizing, std::move(token));
    });
}

Task<> DataManagerStateMachine::CommitTransientContextAsync(QString id) {
    thread_.Check();
    return RunStateAgnosticAsync(
        [=](DataManagerStateBase& state, auto) { return state.CommitTransientContextAsync(id); });
}

Task<> DataManagerStateMachine::RollbackTransientContextAsync(QString id) {
    thread_.Check();
    return RunStateAgnosticAsync(
        [=](DataManagerStateBase& state, auto) { return state.RollbackTransientContextAsync(id); });
}

Task<> DataManagerStateMachine::AbortCurrentSyncAndPreventNextAsync() {
    TransientSessionStartedEventArgs arguments;
    TransientSessionStarted.Raise(arguments);
    // Read right after the event, so a receiver has to put its task there before its handler
    // returns.
    return arguments.AbortSyncTask;
}

} // namespace Korvid
