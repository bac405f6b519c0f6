#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/notifications/INotificationProvider.h"

namespace Korvid {

/// The "Send Report" button of the extended-logging notification: it opens the diagnostic report page, which asks for
/// no description. The notification stays. Stateless; UI thread.
class SendLogActionHandler final : public ISystemNotificationButtonHandler {
public:
    static constexpr auto HandlerName = "sendLog";

    QString Name() const override { return QString::fromLatin1(HandlerName); }
    Task<> HandleAsync(std::shared_ptr<IReattachedSystemNotification> notification, QString data,
                       std::optional<ConversationDataContainer> conversation) override;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
