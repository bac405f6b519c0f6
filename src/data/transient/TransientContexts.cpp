/*
 * Starts, commits and rolls back editing sessions while saves are paused, and leaves the state
 * change itself to the state machine. Starting and committing give up when the pause is not
 * granted in time, whereas a rollback aborts the open save and asks again. The pause is a guard
 * local to the coroutine, so it is held until the state machine has finished.
 */
#include "data/transient/TransientContexts.h"

#include "data/saves/SaveTransactions.h"
#include "data/transient/DataManagerStateMachine.h"
#include "framework/errors/Exception.h"

namespace Korvid {

Task<QString> TransientContexts::StartAsync(QString transientSessionIdFromCustomizing) {
    thread_.Check();
    const auto pause = co_await TryPauseSavesAsync();
    if (!pause)
        throw InvalidOperationException(u"A transient context cannot be opened while a save is still open."_s);
    co_return co_await states_.StartTransientContextAsync(transientSessionIdFromCustomizing);
}

Task<> TransientContexts::CommitAsync(QString id) {
    thread_.Check();
    // Checked before the pause, so a wrong id fails at once and not after a wait of up to ten
    // seconds.
    states_.CurrentState()->RequireInnermost("CommitTransientContext", id);
    const auto pause = co_await TryPauseSavesAsync();
    if (!pause)
        throw InvalidOperationException(u"A transient context cannot be committed while a save is still open."_s);
    const AsyncLockGuard pass = saves_.EnterCommit();
    co_await states_.CommitTransientContextAsync(id);
}

Task<> TransientContexts::RollbackAsync(QString id) {
    thread_.Check();
    // A refusal must not cost anybody a save.
    states_.CurrentState()->RequireInnermost("RollbackTransientContext", id);
    AsyncLockGuard pause;
    while (!(pause = co_await TryPauseSavesAsync())) {
        // Sessions may have changed during the wait, so the id is checked again before a save is
        // aborted for it.
        states_.CurrentState()->RequireInnermost("RollbackTransientContext", id);
        saves_.AbortOpenSave(u"Its transient context is rolled back."_s);
    }
    co_await states_.RollbackTransientContextAsync(id);
}

BusinessObjectMap TransientContexts::GetAffectedBusinessObjects(const QString& id) const {
    thread_.Check();
    return states_.CurrentState()->GetAffectedBusinessObjectsForTransientSession(id);
}

std::optional<QStringList> TransientContexts::GetSessionIds() const {
    thread_.Check();
    return states_.CurrentState()->GetTransientSessionsArray();
}

Task<AsyncLockGuard> TransientContexts::TryPauseSavesAsync() {
    const CancellationSource patience;
    Task<AsyncLockGuard> pause = saves_.PauseAsync(patience.Token());
    // A pause that is granted at once needs no timer.
    if (!pause.IsCompleted())
        patience.CancelAfter(SavePatience);
    try {
        co_return co_await std::move(pause);
    } catch (const OperationCanceledException&) {
        co_return AsyncLockGuard();
    }
}

} // namespace Korvid
