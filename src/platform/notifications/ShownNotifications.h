#pragma once

#include "foundation/values/Value.h"

#include <QList>
#include <QString>

namespace Korvid {

/// A notification that the desktop shows for the application, under the desktop's own number for it.
struct ShownNotification {
    qint32 Id = 0;
    uint DesktopId = 0;
    /// The unique bus name of the notification service that showed it: a service that has restarted since numbers
    /// its notifications anew.
    QString Server;
    /// The query of the tap action, if there is one.
    QString TapQuery;
    /// Shown by an earlier run of the application; not stored.
    bool IsFromEarlierRun = false;
};

/// The notifications that may still be shown, kept across a restart, so that the next run can still close them and
/// answer their buttons. The desktop's numbers mean something only on the session bus where they were given.
struct ShownNotifications {
    static constexpr auto SettingsName = "Korvid.Components.Notifications.ShownNotifications";
    /// The desktop reports a notification closed only to a running application, so those that the user dismissed
    /// while it was not running are never reported; the oldest beyond this many are forgotten.
    static constexpr qsizetype MaximumKept = 50;

    /// The id of the session bus, which each start of the bus draws anew.
    QString Bus;
    /// The oldest first.
    QList<ShownNotification> Entries;

    Value ToValue() const;
    static ShownNotifications FromValue(const Value& stored);
};

} // namespace Korvid
