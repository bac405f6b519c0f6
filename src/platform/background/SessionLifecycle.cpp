#include "platform/background/SessionLifecycle.h"

#include "foundation/logging/Log.h"

namespace Korvid {

SessionLifecycle::SessionLifecycle(const QDBusConnection& bus) {
    if (!bus.isConnected() || !QDBusConnection(bus).connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                                            "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                                            SLOT(OnPrepareForSleep(bool))))
        Log::LogInfo("No login manager on the system bus: suspend and resume are not followed");
}

void SessionLifecycle::OnPrepareForSleep(bool isGoingToSleep) {
    Log::LogInfo(isGoingToSleep ? "The computer is going to sleep" : "The computer has woken up");
    (isGoingToSleep ? Suspending : Resuming).Raise();
}

} // namespace Korvid
