#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/background/BackgroundUnits.h"
#include "platform/background/ISystemBackgroundTrigger.h"

#include <QDBusConnection>

namespace Korvid {

/// The background trigger as a timer of the user's service manager (org.freedesktop.systemd1 on the session bus),
/// whose service starts the application without a window for one background run. The units are written into the
/// user's own unit folder and enabled there, so that the timer also runs after the next login. UI thread.
class UserManagerTimer final : public ISystemBackgroundTrigger {
public:
    /// Units in `unitFolder`, by default the user's ("systemd/user" in the configuration folder).
    explicit UserManagerTimer(QDBusConnection bus = QDBusConnection::sessionBus(), QString unitFolder = {},
                              BackgroundCommand command = BackgroundCommand::OfThisProgram());

    Task<> RegisterAsync(std::chrono::minutes interval) override;
    Task<> UnregisterAsync() override;

private:
    Task<bool> IsManagerThereAsync() const;
    enum class IsRegistering { No, Yes };
    /// Throws IOException when the manager fails, unless with the error named `harmless`; while registering,
    /// BackgroundAccessDeniedException for a refusal that denies the application the background.
    Task<> CallManagerAsync(QString method, QVariantList arguments, QString harmless = {},
                            IsRegistering registering = IsRegistering::No) const;
    Task<> WriteUnitsAsync(BackgroundUnits units) const;
    Task<> RemoveUnitsAsync() const;
    QString PathOf(const char* unit) const;

    QDBusConnection bus_;
    const QString unitFolder_;
    const BackgroundCommand command_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
