#pragma once

#include "platform/notifications/NotificationProviderBase.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace Korvid {

/// The notifications of the desktop's notification service (org.freedesktop.Notifications). A button carries the
/// query text of its handler as its action, and a press goes through `HandleNotificationActionAsync` like any
/// activation. Without the service nothing is shown, with a line in the log. UI thread.
class NotificationProvider final : public QObject,
                                   public NotificationProviderBase,
                                   public INotificationActionHandler,
                                   public std::enable_shared_from_this<NotificationProvider> {
    Q_OBJECT

public:
    static constexpr int MaximumButtons = 5;

    NotificationProvider(Quillmark::DeferredAll<ISystemNotificationButtonHandler> getButtonHandlers,
                         Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers,
                         const QDBusConnection& bus = QDBusConnection::sessionBus());

    Task<std::shared_ptr<ISystemNotification>> ShowSystemNotificationAsync(SystemNotificationContent content) override;
    void DisposeNotification(qint32 id) override;
    void DisposeNotification(const QString& tag) override;
    Task<> HandleNotificationActionAsync(QHash<QString, QString> query) override;

private Q_SLOTS:
    void OnActionInvoked(uint serverId, const QString& action);
    void OnNotificationClosed(uint serverId, uint reason);

private:
    struct Shown {
        qint32 Id;
        /// The query of the tap action, if there is one.
        QString TapQuery;
    };

    /// The id of a notification that was shown without one.
    qint32 NextOwnId();

    QDBusConnection bus_;
    /// The desktop numbers its notifications itself.
    QHash<uint, Shown> shown_;
    std::optional<qint32> lastOwnId_;
    /// Whether the desktop shows the body as it stands rather than as markup.
    bool isBodyPlainText_ = false;
};

} // namespace Korvid
