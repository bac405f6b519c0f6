/*
 * Subscribes to the desktop portal's low memory signal and raises each warning as an event on the
 * application's own scale. If the caller wants to know about a missing monitor, the constructor
 * also asks for the monitor's version, and an error in reply counts as absence.
 */
#include "platform/desktop/PortalMemoryMonitor.h"

#include "foundation/logging/Log.h"

#include <QDBusPendingCallWatcher>

namespace Korvid {

namespace {

const QString Portal = u"org.freedesktop.portal.Desktop"_s;
const QString PortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString Monitor = u"org.freedesktop.portal.MemoryMonitor"_s;

} // namespace

PortalMemoryMonitor::PortalMemoryMonitor(const QDBusConnection& bus, std::function<void()> whenAbsent) {
    // Connecting changes the object, so it needs a copy that is not const; both refer to the same
    // bus connection.
    QDBusConnection connection = bus;
    if (!connection.isConnected() || !connection.connect(Portal, PortalPath, Monitor, u"LowMemoryWarning"_s, this,
                                                         SLOT(OnLowMemoryWarning(uchar)))) {
        Log::LogInfo("No session bus: memory warnings of the desktop are not followed");
        if (whenAbsent)
            whenAbsent();
        return;
    }
    // The signal stays connected; only the question about the version is left out when nobody
    // waits for its answer.
    if (!whenAbsent)
        return;
    // A portal that has the monitor knows its version; asking also starts a portal that the bus starts on demand.
    auto call = QDBusMessage::createMethodCall(Portal, PortalPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call.setArguments({Monitor, u"version"_s});
    // As a child of the monitor the watcher goes with it, so `whenAbsent` is not called after
    // that.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, whenAbsent = std::move(whenAbsent)] {
        watcher->deleteLater();
        if (!watcher->isError())
            return;
        Log::LogInfo("The desktop portal has no memory monitor: {}", watcher->error().message());
        whenAbsent();
    });
}

// Each step reaches up to the next: 50 to 99 is Medium, 100 to 254 is High, and anything under 50
// is Low.
MemoryUsageLevel PortalMemoryMonitor::LevelOf(uchar portalLevel) {
    // The portal's own steps are 50 (low), 100 (medium) and 255 (critical).
    if (portalLevel >= 255)
        return MemoryUsageLevel::OverLimit;
    if (portalLevel >= 100)
        return MemoryUsageLevel::High;
    if (portalLevel >= 50)
        return MemoryUsageLevel::Medium;
    return MemoryUsageLevel::Low;
}

void PortalMemoryMonitor::OnLowMemoryWarning(uchar level) {
    thread_.Check();
    UsageIncreased.Raise(LevelOf(level));
}

} // namespace Korvid
