#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/background/IBackgroundService.h"

#include <optional>

namespace Korvid {

class INotificationProvider;

/// Starts every registered background job under one cancellation, which ends with the provider, and shows their
/// progress as system notifications. The jobs run on the UI thread, between their awaits. UI thread.
class BackgroundServiceProvider final : public IBackgroundService,
                                        public IBackgroundTaskNotificationProvider,
                                        public std::enable_shared_from_this<BackgroundServiceProvider> {
public:
    BackgroundServiceProvider(std::vector<std::shared_ptr<IBackgroundTask>> tasks,
                              std::shared_ptr<INotificationProvider> notificationProvider);
    ~BackgroundServiceProvider() override;

    /// A second launch starts the jobs again under a new cancellation; the earlier ones keep theirs.
    void Launch() override;

    Task<> ShowOrUpdateNotificationAsync(QString icon, QString ticker, QString title, QString shortText,
                                         QString longText) override;

private:
    const std::vector<std::shared_ptr<IBackgroundTask>> tasks_;
    const std::shared_ptr<INotificationProvider> notificationProvider_;
    std::optional<CancellationSource> cancellation_;
    CancellationRegistration registration_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
