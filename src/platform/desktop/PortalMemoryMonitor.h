#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/desktop/MemoryUsageLevel.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace Korvid {

/// Tells when the desktop reports that memory runs low, as the desktop portal's memory monitor
/// (org.freedesktop.portal.MemoryMonitor) announces it. Without the portal it tells nothing, and calls `whenAbsent`
/// once it knows, in its constructor or later. UI thread.
class PortalMemoryMonitor final : public QObject {
    Q_OBJECT

public:
    explicit PortalMemoryMonitor(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                 std::function<void()> whenAbsent = {});

    /// The portal's level, 0 to 255, on this application's scale: from 255, which the portal sends when the system
    /// is about to end processes, the application is over its limit.
    static MemoryUsageLevel LevelOf(uchar portalLevel);

    Event<MemoryUsageLevel> UsageIncreased;

private Q_SLOTS:
    void OnLowMemoryWarning(uchar level);

private:
    ThreadAffinity thread_;
};

} // namespace Korvid
