#pragma once

#include "foundation/records/NotificationContent.h"
#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace Korvid {

struct SystemNotificationContent {
    QString Title;
    /// Not shown on a desktop.
    QString Icon;
    QString Text;
    /// Not a number for none; not shown on a desktop.
    double Progress = std::nan("");
    /// A third line, if not null.
    QString SubText;
    QString LargeIcon;
    bool Urgent = false;
    /// One derived from the time when there is none.
    std::optional<qint32> Id;
    std::optional<NotificationTapActionContainer> TapAction;
    /// Shown only when there are one to five of them.
    QList<NotificationButton> Buttons;
    /// A notification that takes a typed or spoken reply. A desktop notification takes none, so it is not shown.
    std::optional<ConversationDataContainer> Conversation;
};

/// A notification that this run has shown.
class ISystemNotification {
public:
    virtual ~ISystemNotification() = default;

    virtual qint32 Id() const = 0;
    /// A desktop notification cannot be changed in place: does nothing.
    virtual Task<> UpdateAsync(std::function<void(SystemNotificationContent&)> doUpdateAction) = 0;
};

/// The notification whose button was pressed, as its handler gets it. Disposing it removes the notification.
class IReattachedSystemNotification {
public:
    virtual ~IReattachedSystemNotification() = default;

    virtual qint32 Id() const = 0;
    virtual void Dispose() = 0;
};

/// Handles the presses of the buttons that name it. Register it under this interface. UI thread.
class ISystemNotificationButtonHandler {
public:
    virtual ~ISystemNotificationButtonHandler() = default;

    virtual QString Name() const = 0;
    /// `conversation` is there for a button of a conversation.
    virtual Task<> HandleAsync(std::shared_ptr<IReattachedSystemNotification> notification, QString data,
                               std::optional<ConversationDataContainer> conversation) = 0;
};

/// Handles the answers to the conversations that name it. Register it under this interface. UI thread.
class ISystemNotificationConversationHandler {
public:
    virtual ~ISystemNotificationConversationHandler() = default;

    virtual QString Name() const = 0;
    virtual Task<> HandleVoiceReplyAsync(QString data, QString reply,
                                         std::shared_ptr<IReattachedSystemNotification> conversation) = 0;
    virtual void HandleVoiceReadNotification(const QString& data,
                                             const std::shared_ptr<IReattachedSystemNotification>& conversation) = 0;
};

/// The desktop's notifications. UI thread.
class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    /// Completes at once; the desktop shows the notification when it has answered.
    virtual Task<std::shared_ptr<ISystemNotification>>
    ShowSystemNotificationAsync(SystemNotificationContent content) = 0;
    /// Removes the notification, if it is still shown.
    virtual void DisposeNotification(qint32 id) = 0;
    virtual void DisposeNotification(const QString& tag) = 0;
    /// Runs the first handler named `handlerName`; nothing when there is none.
    virtual Task<> HandleNotificationButtonClickAsync(QString handlerName,
                                                      std::shared_ptr<IReattachedSystemNotification> notification,
                                                      QString data) = 0;
};

/// Turns the arguments of a pressed notification back into a button press. UI thread.
class INotificationActionHandler {
public:
    virtual ~INotificationActionHandler() = default;

    /// Does nothing unless all of "data", "handlerName" and "notificationId" are there.
    virtual Task<> HandleNotificationActionAsync(QHash<QString, QString> query) = 0;

    /// The user has pressed a notification of the application or one of its buttons, so the window comes forward.
    Event<> ActionInvoked;
};

} // namespace Korvid
