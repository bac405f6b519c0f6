#include "ui/pages/frame/host/PageTransientSession.h"

#include "data/facades/IDataManager.h"
#include "framework/tasks/TaskCombinators.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

std::optional<PageTransientSession> PageTransientSession::FromRegistration(const JsObjectPtr& options) {
    if (!options)
        return std::nullopt;
    const JsObjectPtr session = AsJsObject(options->GetProperty("transientSession"));
    if (!session)
        return std::nullopt;
    const Value id = session->GetProperty("id");
    if (!id.IsString())
        return std::nullopt;
    return PageTransientSession(id.AsString());
}

Task<> PageTransientSession::StartAsync(std::shared_ptr<IDataManager> data) {
    contextId_ = co_await data->StartTransientContextAsync(idFromCustomizing_);
}

Task<> PageTransientSession::FinishAsync(std::shared_ptr<IDataManager> data, bool commit) {
    // A discard on leaving would otherwise run into the script's commit midway.
    while (!finishing_.IsCompleted())
        co_await ErrorOf(finishing_);
    if (!IsOpen())
        co_return;
    finishing_ = EndAsync(std::move(data), commit);
    co_await Task<>(finishing_);
}

Task<> PageTransientSession::EndAsync(std::shared_ptr<IDataManager> data, bool commit) {
    const Task<> ended =
        commit ? data->CommitTransientContextAsync(*contextId_) : data->RollbackTransientContextAsync(*contextId_);
    if (const std::exception_ptr failure = co_await ErrorOf(ended)) {
        // A refusal leaves the context to a later finish. A failure of the database has ended it, with its changes:
        // another finish would only be refused, and leaving would be refused with it.
        if (co_await ErrorOf(data->GetAffectedBusinessObjectsForTransientSessionAsync(*contextId_))) {
            isFinished_ = true;
            isLost_ = true;
        }
        std::rethrow_exception(failure);
    }
    isFinished_ = true;
    isCommitted_ = commit;
}

Task<BusinessObjectMap> PageTransientSession::AffectedBusinessObjectsAsync(std::shared_ptr<IDataManager> data) const {
    // While a commit goes on, its changes are not what leaving would lose.
    while (!finishing_.IsCompleted())
        co_await ErrorOf(finishing_);
    if (!IsOpen())
        co_return BusinessObjectMap();
    co_return co_await data->GetAffectedBusinessObjectsForTransientSessionAsync(*contextId_);
}

} // namespace Korvid
