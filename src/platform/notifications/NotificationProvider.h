#pragma once

#include "foundation/settings/ISettingsStorageProvider.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/notifications/NotificationProviderBase.h"
#include "platform/notifications/ShownNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMultiHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

namespace Korvid {

/// The notifications of the desktop's notification service (org.freedesktop.Notifications). A button carries the
/// query text of its handler as its action, and a press goes through `HandleNotificationActionAsync` like any
/// activation. The desktop's numbers for the notifications are stored, so that one shown by an earlier run can still
/// be closed under its id and still answers its buttons while the same service runs. Without the service nothing is
/// shown, with a line in the log. UI thread.
class NotificationProvider final : public QObject,
                                   public NotificationProviderBase,
                                   public INotificationActionHandler,
                                   public LifetimeBound,
                                   public std::enable_shared_from_this<NotificationProvider> {
    Q_OBJECT

public:
    static constexpr int MaximumButtons = 5;

    NotificationProvider(Quillmark::DeferredAll<ISystemNotificationButtonHandler> getButtonHandlers,
                         Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers,
                         std::shared_ptr<ISettingsStorageProvider> settings,
                         const QDBusConnection& bus = QDBusConnection::sessionBus());

    Task<std::shared_ptr<ISystemNotification>> ShowSystemNotificationAsync(SystemNotificationContent content) override;
    void DisposeNotification(qint32 id) override;
    void DisposeNotification(const QString& tag) override;
    Task<> HandleNotificationActionAsync(QHash<QString, QString> query) override;

private Q_SLOTS:
    void OnActionInvoked(uint desktopId, const QString& action, const QDBusMessage& signal);
    void OnNotificationClosed(uint desktopId, uint reason, const QDBusMessage& signal);

private:
    /// Takes over the notifications of the earlier run that are still shown by the same service.
    Task<> RestoreAsync(Task<QString> busId);
    /// Hands the notification to the desktop, unless it was disposed meanwhile.
    void Send(qint32 id, const SystemNotificationContent& content, const std::shared_ptr<bool>& isDisposed);
    /// Asks the service that showed it to close it.
    void Close(const ShownNotification& shown);
    void Save();
    QList<ShownNotification>::iterator Find(uint desktopId, const QString& server);
    /// The id of a notification that was shown without one.
    qint32 NextOwnId();

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    QDBusConnection bus_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
    /// The oldest first.
    QList<ShownNotification> shown_;
    /// What the desktop's numbers are valid for.
    QString busId_;
    bool isRestoring_ = false;
    /// The ids disposed before the earlier run's notifications were known.
    QSet<qint32> disposedWhileRestoring_;
    /// What is shown once they are known.
    QList<std::function<void()>> waitingForRestore_;
    /// The notifications that the desktop has not numbered yet, with whether they were disposed meanwhile.
    QMultiHash<qint32, std::shared_ptr<bool>> unnumbered_;
    std::optional<qint32> lastOwnId_;
    /// Whether the desktop shows the body as it stands rather than as markup.
    bool isBodyPlainText_ = false;
};

} // namespace Korvid
