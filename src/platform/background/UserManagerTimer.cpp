#include "platform/background/UserManagerTimer.h"

#include "framework/tasks/Executor.h"
#include "platform/desktop/BusCall.h"
#include "platform/files/FileInfo.h"
#include "platform/files/FileSystem.h"

#include <QDBusMessage>
#include <QFileInfo>

#include <algorithm>

namespace Korvid {
namespace {

constexpr auto Service = "org.freedesktop.systemd1";
constexpr auto Path = "/org/freedesktop/systemd1";
constexpr auto Manager = "org.freedesktop.systemd1.Manager";
/// Stopping a timer that the manager never loaded.
constexpr auto NoSuchUnit = "org.freedesktop.systemd1.NoSuchUnit";
/// The refusals that mean that the application is not to run in the background: the user has masked the timer, or
/// the bus's policy keeps the application from the manager.
constexpr auto UnitMasked = "org.freedesktop.systemd1.UnitMasked";
constexpr const char* Denials[] = {UnitMasked, "org.freedesktop.DBus.Error.AccessDenied"};

/// A unit file that links to /dev/null is the user's mask, which says that the unit is never to start. Writing ours
/// in its place, or deleting it at a logout, would undo that choice.
bool IsMasked(const QString& path) {
    const QFileInfo file(path);
    return file.isSymLink() && file.symLinkTarget() == u"/dev/null"_s;
}

} // namespace

UserManagerTimer::UserManagerTimer(QDBusConnection bus, QString unitFolder, BackgroundCommand command)
    : bus_(std::move(bus)),
      unitFolder_(unitFolder.isEmpty() ? BackgroundUnits::DefaultFolder() : std::move(unitFolder)),
      command_(std::move(command)) {}

Task<> UserManagerTimer::RegisterAsync(std::chrono::minutes interval) {
    thread_.Check();
    if (!co_await IsManagerThereAsync())
        throw NotSupportedException(u"There is no service manager of the user on the session bus."_s);
    co_await WriteUnitsAsync(BackgroundUnits::For(command_, interval));
    co_await CallManagerAsync(u"Reload"_s, {}, {}, IsRegistering::Yes);
    co_await CallManagerAsync(u"EnableUnitFiles"_s, {QStringList{PathOf(BackgroundUnits::TimerName)}, false, true}, {},
                              IsRegistering::Yes);
    // A timer that runs already starts its quarter anew.
    co_await CallManagerAsync(u"RestartUnit"_s, {QString::fromLatin1(BackgroundUnits::TimerName), u"replace"_s}, {},
                              IsRegistering::Yes);
}

Task<> UserManagerTimer::UnregisterAsync() {
    thread_.Check();
    if (!co_await IsManagerThereAsync()) {
        // What an earlier login left goes all the same, and no manager starts it.
        co_await RemoveUnitsAsync();
        co_return;
    }
    co_await CallManagerAsync(u"StopUnit"_s, {QString::fromLatin1(BackgroundUnits::TimerName), u"replace"_s},
                              QString::fromLatin1(NoSuchUnit));
    // A masked timer has nothing of ours left to disable.
    co_await CallManagerAsync(u"DisableUnitFiles"_s,
                              {QStringList{QString::fromLatin1(BackgroundUnits::TimerName)}, false},
                              QString::fromLatin1(UnitMasked));
    co_await RemoveUnitsAsync();
    co_await CallManagerAsync(u"Reload"_s, {});
}

Task<bool> UserManagerTimer::IsManagerThereAsync() const {
    if (!bus_.isConnected())
        co_return false;
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                       u"org.freedesktop.DBus"_s, u"NameHasOwner"_s);
    call << QString::fromLatin1(Service);
    const QDBusMessage reply = co_await CallBusAsync(bus_, call);
    co_return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
        reply.arguments().constFirst().toBool();
}

Task<> UserManagerTimer::CallManagerAsync(QString method, QVariantList arguments, QString harmless,
                                          IsRegistering registering) const {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                                       QString::fromLatin1(Manager), method);
    call.setArguments(arguments);
    const QDBusMessage reply = co_await CallBusAsync(bus_, call);
    if (reply.type() == QDBusMessage::ReplyMessage || (!harmless.isEmpty() && reply.errorName() == harmless))
        co_return;
    QString message =
        Format("{}: the service manager's {} failed: {}", reply.errorName(), method, reply.errorMessage());
    // Taking the timer away again is no use of the background, so only a registration is denied.
    if (registering == IsRegistering::Yes &&
        std::ranges::any_of(Denials, [&](const char* denial) { return reply.errorName() == QLatin1String(denial); }))
        throw BackgroundAccessDeniedException(reply.errorName(), std::move(message));
    throw IOException(std::move(message));
}

Task<> UserManagerTimer::WriteUnitsAsync(BackgroundUnits units) const {
    co_await Executor::Pool()->RunAsync([folder = unitFolder_, timer = PathOf(BackgroundUnits::TimerName),
                                         service = PathOf(BackgroundUnits::ServiceName), units] {
        for (const QString& unit : {timer, service}) {
            if (IsMasked(unit))
                throw BackgroundAccessDeniedException(QString::fromLatin1(UnitMasked),
                                                      Format("The user has masked '{}'.", unit));
        }
        FileSystem::CreateDirectories(folder);
        FileSystem::Replace(service, units.Service);
        FileSystem::Replace(timer, units.Timer);
    });
}

Task<> UserManagerTimer::RemoveUnitsAsync() const {
    co_await Executor::Pool()->RunAsync([folder = unitFolder_, timer = PathOf(BackgroundUnits::TimerName),
                                         service = PathOf(BackgroundUnits::ServiceName)] {
        FileSystem::TryDeleteFile(JoinPath(folder, u"timers.target.wants/"_s + BackgroundUnits::TimerName));
        for (const QString& unit : {timer, service}) {
            if (!IsMasked(unit))
                FileSystem::TryDeleteFile(unit);
        }
    });
}

QString UserManagerTimer::PathOf(const char* unit) const {
    return JoinPath(unitFolder_, QString::fromLatin1(unit));
}

} // namespace Korvid
