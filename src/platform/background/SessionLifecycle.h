#pragma once

#include "framework/events/Event.h"

#include <QDBusConnection>
#include <QObject>

namespace Korvid {

/// Tells when the computer is about to sleep and when it has woken up, as the login manager (org.freedesktop.login1)
/// announces it. Without the system bus it tells nothing, with a line in the log. UI thread.
class SessionLifecycle final : public QObject {
    Q_OBJECT

public:
    explicit SessionLifecycle(const QDBusConnection& bus = QDBusConnection::systemBus());

    Event<> Suspending;
    Event<> Resuming;

private Q_SLOTS:
    void OnPrepareForSleep(bool isGoingToSleep);
};

} // namespace Korvid
