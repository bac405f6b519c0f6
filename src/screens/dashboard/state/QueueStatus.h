#pragma once

#include "database/modifications/ModificationBlockRecord.h"
#include "foundation/values/DateTime.h"

#include <optional>

namespace Korvid {

/// How the dashboard counts an unconfirmed save.
enum class SyncStatus { Pending = 0, Error = 1 };

/// One unconfirmed save as the dashboard counts it: still on its way, or refused for good. A plain value.
class QueueStatus {
public:
    /// A failed block that the hub server will take again at `retryAt` is still on its way. Throws
    /// ArgumentOutOfRangeException for a status outside the enumeration.
    QueueStatus(ModificationBlockStatus status, std::optional<DateTime> retryAt);

    SyncStatus Status() const { return status_; }

    friend bool operator==(const QueueStatus&, const QueueStatus&) = default;

private:
    SyncStatus status_;
};

} // namespace Korvid
