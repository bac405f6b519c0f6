/*
 * Folds the statuses of a modification block into the dashboard's two. Only a failed block can be
 * an error, and only when it has no retry time.
 */
#include "screens/dashboard/state/QueueStatus.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid {

QueueStatus::QueueStatus(ModificationBlockStatus status, std::optional<DateTime> retryAt) {
    switch (status) {
    case ModificationBlockStatus::Open:
    case ModificationBlockStatus::Locked:
    case ModificationBlockStatus::Transferred:
    case ModificationBlockStatus::Blocked:
    case ModificationBlockStatus::Unknown:
        status_ = SyncStatus::Pending;
        return;
    case ModificationBlockStatus::Failed:
        status_ = retryAt ? SyncStatus::Pending : SyncStatus::Error;
        return;
    }
    // Reached only by a number that names none of the cases, since each of them returns. Without a
    // `default`, compilers can warn about an enumerator added later.
    throw ArgumentOutOfRangeException(u"status"_s, Format("{} is not a modification block status.", int(status)));
}

} // namespace Korvid
