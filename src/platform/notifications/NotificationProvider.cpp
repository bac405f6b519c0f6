#include "platform/notifications/NotificationProvider.h"

#include "foundation/logging/Log.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/notifications/NotificationQuery.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>

namespace Korvid {
namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";
constexpr auto Interface = "org.freedesktop.Notifications";
/// The action that the desktop reports for a click on the notification itself.
constexpr auto DefaultAction = "default";

/// `server` is the well-known name or the unique name of one that answered before.
QDBusMessage Call(const QString& method, const QVariantList& arguments, const QString& server = Service) {
    auto call = QDBusMessage::createMethodCall(server, Path, Interface, method);
    call.setArguments(arguments);
    return call;
}

/// The id of the bus, or an empty text if it does not say. The task ends with `context`.
Task<QString> BusIdAsync(const QDBusConnection& bus, QObject* context) {
    const TaskCompletionSource<QString> id;
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                     u"org.freedesktop.DBus"_s, u"GetId"_s)),
        context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [id, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QString> reply = *watcher;
        id.TrySetResult(reply.isError() ? QString() : reply.value());
    });
    return id.GetSoleTask();
}

/// What a notification shows is plain text: a desktop that reads the body as markup gets it escaped, and one that
/// does not shows it as it stands.
QString Body(const SystemNotificationContent& content, bool isPlainText) {
    const auto text = [isPlainText](const QString& line) { return isPlainText ? line : line.toHtmlEscaped(); };
    QString body = text(content.Text);
    if (!content.SubText.isNull())
        body += u"\n"_s + text(content.SubText);
    return body;
}

class SystemNotification final : public ISystemNotification {
public:
    explicit SystemNotification(qint32 id) : id_(id) {}

    qint32 Id() const override { return id_; }
    Task<> UpdateAsync(std::function<void(SystemNotificationContent&)>) override { return {}; }

private:
    const qint32 id_;
};

class ReattachedNotification final : public IReattachedSystemNotification {
public:
    ReattachedNotification(std::weak_ptr<NotificationProvider> provider, qint32 id)
        : provider_(std::move(provider)), id_(id) {}

    qint32 Id() const override { return id_; }
    void Dispose() override {
        if (const auto provider = provider_.lock())
            provider->DisposeNotification(id_);
    }

private:
    const std::weak_ptr<NotificationProvider> provider_;
    const qint32 id_;
};

} // namespace

NotificationProvider::NotificationProvider(
    Quillmark::DeferredAll<ISystemNotificationButtonHandler> getButtonHandlers,
    Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers,
    std::shared_ptr<ISettingsStorageProvider> settings, const QDBusConnection& bus)
    : NotificationProviderBase(std::move(getButtonHandlers), std::move(getConversationHandlers)),
      bus_(bus),
      settings_(std::move(settings)) {
    if (!bus_.isConnected()) {
        Log::LogInfo("No session bus: system notifications are not shown");
        return;
    }
    bus_.connect(Service, Path, Interface, "ActionInvoked", this, SLOT(OnActionInvoked(uint, QString, QDBusMessage)));
    bus_.connect(Service, Path, Interface, "NotificationClosed", this,
                 SLOT(OnNotificationClosed(uint, uint, QDBusMessage)));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(Call("GetCapabilities", {})), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        // Until the desktop has answered, or if it cannot, the body is escaped: record data never becomes markup.
        if (!reply.isError())
            isBodyPlainText_ = !reply.value().contains(u"body-markup"_s);
    });
    isRestoring_ = true;
    Detach(RestoreAsync(BusIdAsync(bus_, this)));
}

Task<> NotificationProvider::RestoreAsync(Task<QString> busId) {
    std::optional<ShownNotifications> stored;
    try {
        // A damaged file is set aside with one line: it only costs the earlier run's notifications.
        stored = co_await settings_->LoadSettingsOrStartAfreshAsync<ShownNotifications>();
    } catch (...) {
        // The earlier run's notifications then stay until the user closes them.
        Log::LogErrorException(std::current_exception());
    }
    busId_ = co_await std::move(busId);
    isRestoring_ = false;

    // On another bus the same numbers belong to other notifications, maybe of other applications. Nothing of this
    // run is shown yet.
    const QSet<qint32> disposed = std::exchange(disposedWhileRestoring_, {});
    if (stored && !busId_.isEmpty() && stored->Bus == busId_) {
        for (const ShownNotification& entry : stored->Entries) {
            if (disposed.contains(entry.Id))
                Close(entry);
            else
                shown_.append(entry);
        }
    }
    Save();
    for (const auto& send : std::exchange(waitingForRestore_, {}))
        send();
}

Task<std::shared_ptr<ISystemNotification>>
NotificationProvider::ShowSystemNotificationAsync(SystemNotificationContent content) {
    thread_.Check();
    const qint32 id = content.Id ? *content.Id : NextOwnId();
    const auto isDisposed = std::make_shared<bool>(false);
    unnumbered_.insert(id, isDisposed);
    // Shown after the earlier run's, so that it replaces one of them under the same id.
    if (isRestoring_)
        waitingForRestore_.append([this, id, content, isDisposed] { Send(id, content, isDisposed); });
    else
        Send(id, content, isDisposed);
    co_return std::make_shared<SystemNotification>(id);
}

void NotificationProvider::Send(qint32 id, const SystemNotificationContent& content,
                                const std::shared_ptr<bool>& isDisposed) {
    if (*isDisposed) {
        unnumbered_.remove(id, isDisposed);
        return;
    }
    const QString tag = QString::number(id);
    QStringList actions;
    QString tapQuery;
    if (content.TapAction) {
        tapQuery = NotificationQuery::Of(content.TapAction->Data, content.TapAction->HandlerName, tag);
        actions << DefaultAction << content.Title;
    }
    if (!content.Buttons.isEmpty() && content.Buttons.size() <= MaximumButtons) {
        for (const auto& button : content.Buttons)
            actions << NotificationQuery::Of(button.Data, button.HandlerName, tag) << button.Label;
    }

    // Showing the same id again replaces what is shown under it; in place where this run showed it, as the number
    // may belong to another service by now.
    uint replaces = 0;
    for (const ShownNotification& shown : shown_)
        if (shown.Id == id && !shown.IsFromEarlierRun)
            replaces = shown.DesktopId;

    // The desktop shows the application's icon and finds its entry by the name under which it is installed.
    const QVariantMap hints{{"urgency", QVariant::fromValue<uchar>(content.Urgent ? 2 : 1)},
                            {"desktop-entry", u"tambrel"_s}};
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(Call("Notify", {u"Tambrel"_s, replaces, u"tambrel"_s, content.Title,
                                       Body(content, isBodyPlainText_), actions, hints, -1})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, id, tapQuery, isDisposed] {
        watcher->deleteLater();
        unnumbered_.remove(id, isDisposed);
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            Log::LogInfo("The desktop shows no notifications: {}", reply.error().message());
            return;
        }
        const ShownNotification now{
            .Id = id, .DesktopId = reply.value(), .Server = reply.reply().service(), .TapQuery = tapQuery};
        if (*isDisposed) {
            Close(now);
            return;
        }
        // Whatever else was shown under the id: an earlier run's, or one that was not replaced in place because its
        // number came after this one was asked for.
        for (const ShownNotification& before : shown_)
            if (before.Id == id && (before.DesktopId != now.DesktopId || before.Server != now.Server))
                Close(before);
        shown_.removeIf([id](const ShownNotification& shown) { return shown.Id == id; });
        shown_.append(now);
        Save();
    });
}

qint32 NotificationProvider::NextOwnId() {
    // The low 32 bits of the clock's milliseconds, moved on past the last one so that two notifications shown in the
    // same millisecond do not share an id, which would make the second replace the first.
    const auto now = static_cast<quint32>(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    const bool isAfterLast = !lastOwnId_ || static_cast<qint32>(now - static_cast<quint32>(*lastOwnId_)) > 0;
    lastOwnId_ = static_cast<qint32>(isAfterLast ? now : static_cast<quint32>(*lastOwnId_) + 1);
    return *lastOwnId_;
}

void NotificationProvider::DisposeNotification(qint32 id) {
    thread_.Check();
    for (const auto& isDisposed : unnumbered_.values(id))
        *isDisposed = true;
    if (isRestoring_)
        disposedWhileRestoring_.insert(id);
    const qsizetype removed = shown_.removeIf([this, id](const ShownNotification& shown) {
        if (shown.Id == id)
            Close(shown);
        return shown.Id == id;
    });
    if (removed > 0)
        Save();
}

void NotificationProvider::DisposeNotification(const QString& tag) {
    thread_.Check();
    bool isNumber = false;
    const qint32 id = tag.toInt(&isNumber);
    if (isNumber)
        DisposeNotification(id);
}

Task<> NotificationProvider::HandleNotificationActionAsync(QHash<QString, QString> query) {
    thread_.Check();
    if (!query.contains(u"data"_s) || !query.contains(u"handlerName"_s) || !query.contains(u"notificationId"_s))
        co_return;
    bool isNumber = false;
    const qint32 id = query.value(u"notificationId"_s).toInt(&isNumber);
    if (!isNumber)
        throw FormatException(Format("Not a notification id: '{}'", query.value(u"notificationId"_s)));
    // Keeps this provider alive through the handler, as the notification refers to it.
    const auto self = shared_from_this();
    co_await HandleNotificationButtonClickAsync(
        query.value(u"handlerName"_s), std::make_shared<ReattachedNotification>(self, id), query.value(u"data"_s));
}

void NotificationProvider::Close(const ShownNotification& shown) {
    bus_.asyncCall(Call("CloseNotification", {shown.DesktopId}, shown.Server));
}

void NotificationProvider::Save() {
    // Until then the stored ones are the earlier run's, which the restore takes over.
    if (isRestoring_)
        return;
    Detach(settings_->SaveSettingsAsync(ShownNotifications{.Bus = busId_, .Entries = shown_}));
}

QList<ShownNotification>::iterator NotificationProvider::Find(uint desktopId, const QString& server) {
    return std::ranges::find_if(
        shown_, [&](const ShownNotification& shown) { return shown.DesktopId == desktopId && shown.Server == server; });
}

void NotificationProvider::OnActionInvoked(uint desktopId, const QString& action, const QDBusMessage& signal) {
    thread_.Check();
    // A service that has restarted since gives the same numbers to other notifications.
    const auto shown = Find(desktopId, signal.service());
    if (shown == shown_.end())
        return;
    const QString query = action == QLatin1String(DefaultAction) ? shown->TapQuery : action;
    Detach(HandleNotificationActionAsync(NotificationQuery::Parse(query)));
    ActionInvoked.Raise();
}

void NotificationProvider::OnNotificationClosed(uint desktopId, uint /*reason*/, const QDBusMessage& signal) {
    thread_.Check();
    const auto closed = Find(desktopId, signal.service());
    if (closed == shown_.end())
        return;
    shown_.erase(closed);
    Save();
}

} // namespace Korvid
