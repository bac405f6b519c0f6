/*
 * Converts the list of shown notifications to a settings value and back. Writing limits the list
 * to its newest entries; reading skips entries that could not be matched to a notification of the
 * desktop and marks the rest as coming from an earlier run.
 */
#include "platform/notifications/ShownNotifications.h"

#include <limits>

namespace Korvid {

Value ShownNotifications::ToValue() const {
    // The newest stand at the end, so the cut falls on the front: of 53 entries the first 3 are
    // left out. The list in memory stays as it is.
    ValueList entries;
    for (const ShownNotification& entry : Entries.last(std::min(Entries.size(), MaximumKept)))
        entries.append(ValueMap{
            {"Id", entry.Id}, {"DesktopId", entry.DesktopId}, {"Server", entry.Server}, {"TapQuery", entry.TapQuery}});
    return ValueMap{{"Bus", Bus}, {"Entries", std::move(entries)}};
}

ShownNotifications ShownNotifications::FromValue(const Value& stored) {
    ShownNotifications shown{.Bus = stored["Bus"].StringOr()};
    for (const Value& entry : stored["Entries"].ListOrEmpty()) {
        // Read as 64 bits so that the range is checked before narrowing: 4294967297 would
        // otherwise pass as number 1. A missing number reads as 0 and is skipped as well.
        const qint64 desktopId = entry["DesktopId"].Int64Or(0);
        // The desktop numbers from 1.
        if (desktopId <= 0 || desktopId > std::numeric_limits<uint>::max() || !entry["Server"].IsString())
            continue;
        shown.Entries.append({.Id = qint32(entry["Id"].Int64Or(0)),
                              .DesktopId = uint(desktopId),
                              .Server = entry["Server"].AsString(),
                              .TapQuery = entry["TapQuery"].StringOr(),
                              .IsFromEarlierRun = true});
    }
    return shown;
}

} // namespace Korvid
