#include "platform/desktop/PortalMemoryMonitor.h"

#include "foundation/logging/Log.h"

namespace Korvid {

PortalMemoryMonitor::PortalMemoryMonitor(const QDBusConnection& bus) {
    QDBusConnection connection = bus;
    if (!connection.isConnected() ||
        !connection.connect(u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
                            u"org.freedesktop.portal.MemoryMonitor"_s, u"LowMemoryWarning"_s, this,
                            SLOT(OnLowMemoryWarning(uchar))))
        Log::LogInfo("No session bus: memory warnings of the desktop are not followed");
}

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
    UsageIncreased.Raise(LevelOf(level));
}

} // namespace Korvid
