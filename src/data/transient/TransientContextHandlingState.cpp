/*
 * Keeps the open editing sessions as a stack of nested units. The first begins a transaction once
 * the synchronization is out of the way; later ones and the saves begin savepoints in the
 * innermost. Sessions end from the inside out, and each leaves the stack before the database is
 * asked to commit or roll back, so it is gone from there even if that fails. When the stack is
 * empty after an end or a failed opening, the machine returns to the standard state.
 */
#include "data/transient/TransientContextHandlingState.h"

#include "data/saves/ChangeNotifier.h"
#include "data/saves/UnitOfWork.h"
#include "data/transient/StandardTransactionsHandlingState.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid {

std::shared_ptr<DataManagerStateBase> TransientContextHandlingState::Create(IDataManagerStateMachine& owner) {
    return std::make_shared<TransientContextHandlingState>(owner);
}

Task<std::shared_ptr<UnitOfWork>> TransientContextHandlingState::StartSaveAsync() {
    // The stack is empty only while the first session opens or the last one ends, and the save
    // lock keeps saves out during both.
    Q_ASSERT(!transientContextStack_.empty());
    return transientContextStack_.back().Unit->BeginInnerAsync();
}

Task<QString> TransientContextHandlingState::StartTransientContextAsync(QString transientSessionIdFromCustomizing,
                                                                        CancellationToken) {
    const Task<std::shared_ptr<UnitOfWork>> opened = OpenContextAsync();
    // The error is taken as a value, because the state may have to be left before it is reported.
    if (const std::exception_ptr error = co_await ErrorOf(opened)) {
        co_await LeaveIfEmptyAsync();
        // Leaving the state with a cancellation would start the whole operation again.
        if (IsCancellation(error))
            throw InvalidOperationException(u"The transient context could not be opened."_s, error);
        std::rethrow_exception(error);
    }
    // Pushed only after the opening has succeeded, so that a failed one leaves the outer sessions
    // as they were.
    transientContextStack_.push_back({opened.Result(), transientSessionIdFromCustomizing});
    co_return opened.Result()->Id();
}

Task<> TransientContextHandlingState::CommitTransientContextAsync(QString id) {
    const std::shared_ptr<UnitOfWork> context = PopInnermost("CommitTransientContext", id);
    const Task<> committed = context->CommitAsync();
    // A failed commit leaves the unit to be rolled back. AbandonAsync only logs a further error,
    // so that the caller gets that of the commit, and the event tells of the objects whose changes
    // were given up. After a success only the outermost session starts the synchronization,
    // because an inner one has merely passed its changes outwards.
    if (co_await ErrorOf(committed)) {
        co_await context->AbandonAsync();
        Owner().Notifier().TriggerDataChangedEvent(context->OverallAffectedBusinessObjects());
    } else if (context->IsOutermost()) {
        Owner().Notifier().TriggerSync();
    }
    co_await LeaveIfEmptyAsync();
    // Throws the commit's error only now, since an earlier throw would skip leaving the state.
    co_await committed;
}

Task<> TransientContextHandlingState::RollbackTransientContextAsync(QString id) {
    const std::shared_ptr<UnitOfWork> context = PopInnermost("RollbackTransientContext", id);
    const Task<> rolledBack = context->RollbackAsync();
    // Held back until the end, so that the change is announced and the state left even when the
    // rollback fails.
    co_await ErrorOf(rolledBack);
    Owner().Notifier().TriggerDataChangedEvent(context->OverallAffectedBusinessObjects());
    co_await LeaveIfEmptyAsync();
    co_await rolledBack;
}

BusinessObjectMap
TransientContextHandlingState::GetAffectedBusinessObjectsForTransientSession(const QString& id) const {
    // Looks through all open sessions, not just the innermost, and compares the ids of their
    // units, not those given by the customizing.
    for (const TransientContextStackEntry& entry : transientContextStack_) {
        if (entry.Unit->Id() == id)
            return GetBusinessObjectMap(entry.Unit->OverallAffectedBusinessObjects());
    }
    throw ArgumentException(Format("GetAffectedBusinessObjectsForTransientSession: id {} not found.", id));
}

std::optional<QStringList> TransientContextHandlingState::GetTransientSessionsArray() const {
    QStringList ids;
    // Prepending turns the order round, innermost first: sessions opened as A, B, C give C, B, A.
    for (const TransientContextStackEntry& entry : transientContextStack_)
        ids.prepend(entry.TransientSessionIdFromCustomizing);
    return ids;
}

Task<std::shared_ptr<UnitOfWork>> TransientContextHandlingState::OpenContextAsync() {
    if (!transientContextStack_.empty())
        co_return co_await transientContextStack_.back().Unit->BeginInnerAsync();
    // Needed only for the outermost session, and before its transaction begins: if this fails,
    // there is nothing to roll back.
    co_await Owner().AbortCurrentSyncAndPreventNextAsync();
    co_return co_await UnitOfWork::BeginAsync(Owner().Database(), TransactionType::TransientContext);
}

void TransientContextHandlingState::RequireInnermost(const char* operation, const QString& id) const {
    if (transientContextStack_.empty())
        throw InvalidOperationException(Format("{} called before start: empty stack.", operation));
    // With S1 open and S2 inside it, a call for S1 is refused until S2 has ended.
    const QString& innermost = transientContextStack_.back().Unit->Id();
    if (innermost != id) {
        throw InvalidOperationException(
            Format("{} called with id '{}' which was not the last one on the stack '{}'.", operation, id, innermost));
    }
}

std::shared_ptr<UnitOfWork> TransientContextHandlingState::PopInnermost(const char* operation, const QString& id) {
    // Throws before the stack is touched, so a call with a wrong id changes nothing.
    RequireInnermost(operation, id);
    // A copy of the pointer, because pop_back destroys the entry and with it the stack's hold on
    // the unit.
    const std::shared_ptr<UnitOfWork> innermost = transientContextStack_.back().Unit;
    transientContextStack_.pop_back();
    return innermost;
}

Task<> TransientContextHandlingState::LeaveIfEmptyAsync() {
    // An outer session is still open, so its transaction goes on and the state stays.
    if (!transientContextStack_.empty())
        co_return;
    // First, because those who hear of the closing ask whether a session is still open. However the session ended,
    // the synchronization has been held back for it and may go on, to send the saves from before it.
    co_await SwitchStateAsync(&StandardTransactionsHandlingState::Create);
    Owner().OnTransientSessionClosed();
}

} // namespace Korvid
