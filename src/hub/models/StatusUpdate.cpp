/*
 * Converts a block's status between the hub server's JSON and its struct.
 */
#include "hub/models/StatusUpdate.h"

#include "hub/models/WireValue.h"

namespace Korvid {
namespace {

// The order must stay that of StatusEnum. Reading yields the position counted from 1 and writing
// subtracts 1, so "completed" at index 1 is Completed = 2 both ways.
constexpr const char* StatusNames[] = {"error", "completed", "unknown"};

} // namespace

StatusUpdate StatusUpdate::FromValue(const Value& json) {
    const WireValue update(json, ModelName);
    return {.BlockId = update["blockId"].Text(),
            .Status = update["status"].Choice<StatusEnum>(StatusNames),
            .Message = update["message"].Text(),
            .RetryAt = update["retryAt"].Text(),
            .ErrorCode = update["errorCode"].Text()};
}

ValueMap StatusUpdate::ToValue() const {
    return {{"blockId", Wire::OmitNull(BlockId)},
            {"status", Status ? Value(StatusNames[int(*Status) - 1]) : Value()},
            {"message", Wire::OmitNull(Message)},
            {"retryAt", Wire::OmitNull(RetryAt)},
            {"errorCode", Wire::OmitNull(ErrorCode)}};
}

} // namespace Korvid
