#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

namespace Korvid {

/// Tells when the computer is about to sleep and when it has woken up, as the login manager (org.freedesktop.login1)
/// announces it. It holds the manager's delay lock on sleep, so that the computer waits until those who hear of the
/// sleep have been told. Without the system bus it tells nothing, with a line in the log. UI thread.
class SessionLifecycle final : public QObject {
    Q_OBJECT

public:
    explicit SessionLifecycle(const QDBusConnection& bus = QDBusConnection::systemBus());

    /// Raised while the computer waits for it.
    Event<> Suspending;
    Event<> Resuming;

private Q_SLOTS:
    void OnPrepareForSleep(bool isGoingToSleep);

private:
    void TakeDelayLock();

    ThreadAffinity thread_;
    QDBusConnection bus_;
    /// The sleep waits while this is open.
    QDBusUnixFileDescriptor delayLock_;
};

} // namespace Korvid
