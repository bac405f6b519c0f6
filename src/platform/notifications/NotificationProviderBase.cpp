/*
 * Finds the handler that a notification names and passes the user's answer on to it. Names are
 * compared exactly, in the order in which the getter yields the handlers. A button click is
 * awaited, a read conversation is reported by a plain call, and a reply is started and detached. A
 * name without a handler ends the answer without an error or a log line.
 */
#include "platform/notifications/NotificationProviderBase.h"

namespace Korvid {

NotificationProviderBase::NotificationProviderBase(
    Quillmark::DeferredAll<ISystemNotificationButtonHandler> getButtonHandlers,
    Quillmark::DeferredAll<ISystemNotificationConversationHandler> getConversationHandlers)
    : getButtonHandlers_(std::move(getButtonHandlers)), getConversationHandlers_(std::move(getConversationHandlers)) {}

// Not a coroutine itself: it hands on the other overload's task, with no conversation data.
Task<> NotificationProviderBase::HandleNotificationButtonClickAsync(
    QString handlerName, std::shared_ptr<IReattachedSystemNotification> notification, QString data) {
    return HandleNotificationButtonClickAsync(std::move(handlerName), std::move(notification), std::move(data),
                                              std::nullopt);
}

// The parameters are taken by value because the coroutine may outlive the caller's own copies
// while it waits.
Task<> NotificationProviderBase::HandleNotificationButtonClickAsync(
    QString handlerName, std::shared_ptr<IReattachedSystemNotification> notification, QString data,
    std::optional<ConversationDataContainer> conversation) {
    for (const auto& handler : getButtonHandlers_()) {
        if (handler->Name() == handlerName) {
            // The arguments are moved away here, so the loop has to end after this call: a second
            // handler of the same name would get emptied ones.
            co_await handler->HandleAsync(std::move(notification), std::move(data), std::move(conversation));
            co_return;
        }
    }
}

void NotificationProviderBase::HandleConversationRead(
    const QString& handlerName, const std::shared_ptr<IReattachedSystemNotification>& notification,
    const QString& data) {
    if (const auto handler = ConversationHandler(handlerName))
        handler->HandleVoiceReadNotification(data, notification);
}

void NotificationProviderBase::HandleConversationReply(
    const QString& handlerName, const std::shared_ptr<IReattachedSystemNotification>& notification, QString data,
    QString reply) {
    if (const auto handler = ConversationHandler(handlerName))
        Detach(handler->HandleVoiceReplyAsync(std::move(data), std::move(reply), notification));
}

std::shared_ptr<ISystemNotificationConversationHandler>
NotificationProviderBase::ConversationHandler(const QString& name) const {
    // Gives null when no name matches, which both callers test before use.
    for (const auto& handler : getConversationHandlers_()) {
        if (handler->Name() == name)
            return handler;
    }
    return nullptr;
}

} // namespace Korvid
