#pragma once

#include "framework/components/ComponentConstructor.h"
#include "platform/notifications/INotificationProvider.h"

namespace Korvid {

/// What every notification provider shares: it routes the user's answers to a notification to the first handler of
/// the name that the notification gave. The handlers are asked for anew at every answer, so that those registered
/// later are found. UI thread.
class NotificationProviderBase : public INotificationProvider {
public:
    NotificationProviderBase(Quillmark::DeferredAll<ISystemNotificationButtonHandler> getButtonHandlers,
                             Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers);

    Task<> HandleNotificationButtonClickAsync(QString handlerName,
                                              std::shared_ptr<IReattachedSystemNotification> notification,
                                              QString data) override;
    /// A handler's failure fails the task; no handler of the name does nothing.
    Task<> HandleNotificationButtonClickAsync(QString handlerName,
                                              std::shared_ptr<IReattachedSystemNotification> notification, QString data,
                                              std::optional<ConversationDataContainer> conversation);
    void HandleConversationRead(const QString& handlerName,
                                const std::shared_ptr<IReattachedSystemNotification>& notification,
                                const QString& data);
    /// Starts the handler's answer without waiting for it; its failure is logged.
    void HandleConversationReply(const QString& handlerName,
                                 const std::shared_ptr<IReattachedSystemNotification>& notification, QString data,
                                 QString reply);

private:
    std::shared_ptr<ISystemNotificationConversationHandler> ConversationHandler(const QString& name) const;

    const Quillmark::DeferredAll<ISystemNotificationButtonHandler> getButtonHandlers_;
    const Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers_;
};

} // namespace Korvid
