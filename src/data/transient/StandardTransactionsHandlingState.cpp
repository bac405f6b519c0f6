/*
 * Serves the time without an editing session: a save begins a write transaction of its own, and
 * the request for a session switches to the session state and is run again there.
 */
#include "data/transient/StandardTransactionsHandlingState.h"

#include "data/saves/UnitOfWork.h"
#include "data/transient/TransientContextHandlingState.h"
#include "framework/errors/Exception.h"

namespace Korvid {

std::shared_ptr<DataManagerStateBase> StandardTransactionsHandlingState::Create(IDataManagerStateMachine& owner) {
    return std::make_shared<StandardTransactionsHandlingState>(owner);
}

Task<std::shared_ptr<UnitOfWork>> StandardTransactionsHandlingState::StartSaveAsync() {
    return UnitOfWork::BeginAsync(Owner().Database(), TransactionType::Write);
}

// The session id is not needed here, since the rerun passes it to the new state once more.
Task<QString> StandardTransactionsHandlingState::StartTransientContextAsync(QString, CancellationToken token) {
    return SwitchStateAndRerunMethodInNewStateAsync<QString>(&TransientContextHandlingState::Create, std::move(token));
}

void StandardTransactionsHandlingState::ThrowNotSupported() {
    throw InvalidOperationException(u"This method is not supported on this state!"_s);
}

} // namespace Korvid
