#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// Lets a background job show how far it has got.
class IBackgroundTaskNotificationProvider {
public:
    virtual ~IBackgroundTaskNotificationProvider() = default;

    /// `ticker` is not shown on a desktop.
    virtual Task<> ShowOrUpdateNotificationAsync(QString icon, QString ticker, QString title, QString shortText,
                                                 QString longText) = 0;
};

/// A job that runs for as long as the application does. Register it under this interface.
class IBackgroundTask {
public:
    virtual ~IBackgroundTask() = default;

    virtual Task<> RunTaskAsync(std::shared_ptr<IBackgroundTaskNotificationProvider> notificationProvider,
                                CancellationToken token) = 0;
};

/// Starts the registered background jobs. UI thread.
class IBackgroundService {
public:
    virtual ~IBackgroundService() = default;

    virtual void Launch() = 0;
};

} // namespace Korvid
