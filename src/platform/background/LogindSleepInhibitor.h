#pragma once

#include "platform/background/ISleepInhibitor.h"

#include <QDBusConnection>

namespace Korvid {

/// Holds an inhibitor lock of the login manager, which keeps the computer from going to sleep while the user is idle.
/// A sleep that comes all the same, as when the lid is closed, revokes the hold. Any thread; the bus is used on the UI
/// thread.
class LogindSleepInhibitor : public ISleepInhibitor {
public:
    explicit LogindSleepInhibitor(QDBusConnection bus = QDBusConnection::systemBus());

    Task<std::optional<Subscription>> InhibitAsync(QString why, std::function<void()> revoked) override;

private:
    static Task<std::optional<Subscription>> InhibitHereAsync(QDBusConnection bus, QString why,
                                                              std::function<void()> revoked);

    QDBusConnection bus_;
};

} // namespace Korvid
