#pragma once

#include "hub/models/WireModel.h"

namespace Korvid {

/// What became of a modification block that was sent to the hub server.
struct StatusUpdate : WireModel<StatusUpdate> {
    static constexpr auto ModelName = "StatusUpdate";

    enum class StatusEnum { Error = 1, Completed = 2, Unknown = 3 };

    static StatusUpdate FromValue(const Value& json);
    ValueMap ToValue() const;
    friend bool operator==(const StatusUpdate&, const StatusUpdate&) = default;

    QString BlockId;
    std::optional<StatusEnum> Status;
    QString Message;
    /// When the block may be sent again, as the hub server wrote it.
    QString RetryAt;
    QString ErrorCode;
};

} // namespace Korvid
