#include "platform/background/SessionLifecycle.h"

#include "foundation/logging/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QScopeGuard>

namespace Korvid {
namespace {

constexpr auto Service = "org.freedesktop.login1";
constexpr auto Path = "/org/freedesktop/login1";
constexpr auto Manager = "org.freedesktop.login1.Manager";

} // namespace

SessionLifecycle::SessionLifecycle(const QDBusConnection& bus) : bus_(bus) {
    if (!bus_.isConnected() ||
        !bus_.connect(Service, Path, Manager, "PrepareForSleep", this, SLOT(OnPrepareForSleep(bool)))) {
        Log::LogInfo("No login manager on the system bus: suspend and resume are not followed");
        return;
    }
    TakeDelayLock();
}

void SessionLifecycle::TakeDelayLock() {
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Manager, u"Inhibit"_s);
    call << u"sleep"_s << u"Tambrel"_s << u"Pausing the work in progress"_s << u"delay"_s;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError()) {
            Log::LogInfo("The computer goes to sleep without waiting for the application: {}", reply.error().message());
            return;
        }
        delayLock_ = reply.value();
    });
}

void SessionLifecycle::OnPrepareForSleep(bool isGoingToSleep) {
    thread_.Check();
    Log::LogInfo(isGoingToSleep ? "The computer is going to sleep" : "The computer has woken up");
    if (isGoingToSleep) {
        // Closing the lock lets the sleep go on, also when a handler has failed.
        const auto release = qScopeGuard([this] { delayLock_ = {}; });
        Suspending.Raise();
    } else {
        Resuming.Raise();
        TakeDelayLock();
    }
}

} // namespace Korvid
