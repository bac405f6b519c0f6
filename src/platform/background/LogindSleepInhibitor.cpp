#include "platform/background/LogindSleepInhibitor.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "platform/background/SleepWatcher.h"
#include "platform/desktop/BusCall.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

namespace Korvid {
namespace {

constexpr auto Service = "org.freedesktop.login1";
constexpr auto Path = "/org/freedesktop/login1";
constexpr auto Manager = "org.freedesktop.login1.Manager";

/// Answers that say that nobody could have granted the hold, as opposed to a refusal.
bool IsAbsence(const QString& errorName) {
    static const QStringList absent{
        u"org.freedesktop.DBus.Error.ServiceUnknown"_s, u"org.freedesktop.DBus.Error.NameHasNoOwner"_s,
        u"org.freedesktop.DBus.Error.UnknownObject"_s,  u"org.freedesktop.DBus.Error.UnknownMethod"_s,
        u"org.freedesktop.DBus.Error.Disconnected"_s,   u"org.freedesktop.DBus.Error.NoReply"_s};
    return absent.contains(errorName);
}

} // namespace

LogindSleepInhibitor::LogindSleepInhibitor(QDBusConnection bus) : bus_(std::move(bus)) {}

Task<std::optional<Subscription>> LogindSleepInhibitor::InhibitAsync(QString why, std::function<void()> revoked) {
    return Executor::Ui()->InvokeAsync([bus = bus_, why = std::move(why), revoked = std::move(revoked)] {
        return InhibitHereAsync(bus, why, revoked);
    });
}

Task<std::optional<Subscription>> LogindSleepInhibitor::InhibitHereAsync(QDBusConnection bus, QString why,
                                                                         std::function<void()> revoked) {
    if (!bus.isConnected())
        throw NotSupportedException(u"There is no system bus."_s);

    // The watcher listens before the lock exists, so that no sleep in between goes unheard.
    auto* watcher = new SleepWatcher(std::move(revoked));
    bus.connect(QString::fromLatin1(Service), QString::fromLatin1(Path), QString::fromLatin1(Manager),
                u"PrepareForSleep"_s, watcher, SLOT(OnPrepareForSleep(bool)));
    const auto release = [bus, watcher] {
        QDBusConnection(bus).disconnect(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                        QString::fromLatin1(Manager), u"PrepareForSleep"_s, watcher,
                                        SLOT(OnPrepareForSleep(bool)));
        watcher->deleteLater();
    };

    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                                       QString::fromLatin1(Manager), u"Inhibit"_s);
    call << u"idle"_s << u"Tambrel"_s << why << u"block"_s;
    const QDBusMessage reply = co_await CallBusAsync(bus, call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        release();
        if (reply.type() != QDBusMessage::ErrorMessage || IsAbsence(reply.errorName()))
            throw NotSupportedException(u"The login manager is not available: "_s + reply.errorMessage());
        Log::LogInfo("The login manager refused the inhibitor lock: {}", reply.errorMessage());
        co_return std::nullopt;
    }
    // The lock lasts while this descriptor is open.
    auto lock = std::make_shared<QDBusUnixFileDescriptor>(qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments()[0]));
    co_return Subscription([release, lock]() mutable {
        lock.reset();
        release();
    });
}

} // namespace Korvid
