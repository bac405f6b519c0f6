#include "platform/notifications/NotificationProvider.h"

#include "foundation/logging/Log.h"
#include "framework/support/Format.h"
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

QDBusMessage Call(const QString& method, const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    call.setArguments(arguments);
    return call;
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
    Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers, const QDBusConnection& bus)
    : NotificationProviderBase(std::move(getButtonHandlers), std::move(getConversationHandlers)), bus_(bus) {
    if (!bus_.isConnected()) {
        Log::LogInfo("No session bus: system notifications are not shown");
        return;
    }
    bus_.connect(Service, Path, Interface, "ActionInvoked", this, SLOT(OnActionInvoked(uint, QString)));
    bus_.connect(Service, Path, Interface, "NotificationClosed", this, SLOT(OnNotificationClosed(uint, uint)));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(Call("GetCapabilities", {})), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        // Until the desktop has answered, or if it cannot, the body is escaped: record data never becomes markup.
        if (!reply.isError())
            isBodyPlainText_ = !reply.value().contains(u"body-markup"_s);
    });
}

Task<std::shared_ptr<ISystemNotification>>
NotificationProvider::ShowSystemNotificationAsync(SystemNotificationContent content) {
    const qint32 id = content.Id ? *content.Id : NextOwnId();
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

    // Showing the same id again replaces what is shown under it.
    uint replaces = 0;
    for (auto it = shown_.cbegin(); it != shown_.cend(); ++it)
        if (it->Id == id)
            replaces = it.key();

    // The desktop shows the application's icon and finds its entry by the name under which it is installed.
    const QVariantMap hints{{"urgency", QVariant::fromValue<uchar>(content.Urgent ? 2 : 1)},
                            {"desktop-entry", u"tambrel"_s}};
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(Call("Notify", {u"Tambrel"_s, replaces, u"tambrel"_s, content.Title,
                                       Body(content, isBodyPlainText_), actions, hints, -1})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, id, tapQuery, replaces] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            Log::LogInfo("The desktop shows no notifications: {}", reply.error().message());
            return;
        }
        shown_.remove(replaces);
        shown_.insert(reply.value(), Shown{id, tapQuery});
    });
    co_return std::make_shared<SystemNotification>(id);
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
    for (auto it = shown_.cbegin(); it != shown_.cend(); ++it) {
        if (it->Id == id) {
            bus_.asyncCall(Call("CloseNotification", {it.key()}));
            return;
        }
    }
}

void NotificationProvider::DisposeNotification(const QString& tag) {
    bool isNumber = false;
    const qint32 id = tag.toInt(&isNumber);
    if (isNumber)
        DisposeNotification(id);
}

Task<> NotificationProvider::HandleNotificationActionAsync(QHash<QString, QString> query) {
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

void NotificationProvider::OnActionInvoked(uint serverId, const QString& action) {
    const auto shown = shown_.constFind(serverId);
    if (shown == shown_.cend())
        return;
    const QString query = action == QLatin1String(DefaultAction) ? shown->TapQuery : action;
    Detach(HandleNotificationActionAsync(NotificationQuery::Parse(query)));
    ActionInvoked.Raise();
}

void NotificationProvider::OnNotificationClosed(uint serverId, uint /*reason*/) {
    shown_.remove(serverId);
}

} // namespace Korvid
