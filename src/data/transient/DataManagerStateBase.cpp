/*
 * Logs the name of the state being entered, taken from its dynamic type, and then leaves the entry
 * to StateBase.
 */
#include "data/transient/DataManagerStateBase.h"

#include "foundation/logging/Log.h"
#include "framework/support/TypeName.h"

namespace Korvid {

Task<DataManagerStateBase::Factory> DataManagerStateBase::ExecuteStateEntryActionAsync(CancellationToken token) {
    Log::LogInfo("DataManager: Switch to state {}", ShortTypeName(typeid(*this)));
    return StateBase::ExecuteStateEntryActionAsync(std::move(token));
}

} // namespace Korvid
