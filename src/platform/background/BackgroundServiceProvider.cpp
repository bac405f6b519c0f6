#include "platform/background/BackgroundServiceProvider.h"

#include "foundation/async/CancellationExtensions.h"
#include "platform/notifications/INotificationProvider.h"

namespace Korvid {

BackgroundServiceProvider::BackgroundServiceProvider(std::vector<std::shared_ptr<IBackgroundTask>> tasks,
                                                     std::shared_ptr<INotificationProvider> notificationProvider)
    : tasks_(std::move(tasks)), notificationProvider_(std::move(notificationProvider)) {}

BackgroundServiceProvider::~BackgroundServiceProvider() {
    if (cancellation_)
        CancelWithStack(*cancellation_);
}

void BackgroundServiceProvider::Launch() {
    thread_.Check();
    cancellation_.emplace();
    registration_ = RegisterWithIdentifier(cancellation_->Token(), u"BackgroundServiceProvider"_s);
    for (const auto& task : tasks_)
        Detach(task->RunTaskAsync(shared_from_this(), cancellation_->Token()));
}

Task<> BackgroundServiceProvider::ShowOrUpdateNotificationAsync(QString icon, QString /*ticker*/, QString title,
                                                                QString shortText, QString longText) {
    thread_.Check();
    co_await notificationProvider_->ShowSystemNotificationAsync({.Title = std::move(title),
                                                                 .Icon = std::move(icon),
                                                                 .Text = std::move(shortText),
                                                                 .SubText = std::move(longText)});
}

} // namespace Korvid
