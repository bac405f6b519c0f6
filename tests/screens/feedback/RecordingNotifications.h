/*
 * Records what is shown and disposed through the notification interface, so that a test can read
 * the lists afterwards without a real notification ever appearing.
 */
#pragma once

#include "platform/notifications/INotificationProvider.h"

#include <set>

namespace Korvid {

/// Keeps the notifications that are shown until they are disposed.
class RecordingNotifications final : public INotificationProvider {
public:
    Task<std::shared_ptr<ISystemNotification>> ShowSystemNotificationAsync(SystemNotificationContent content) override {
        Shown.append(content);
        // A notification without an id is kept under 0. A set holds an id once, so a single
        // disposal removes it even after two showings.
        Open.insert(content.Id.value_or(0));
        co_return nullptr;
    }
    void DisposeNotification(qint32 id) override {
        Disposed.push_back(id);
        Open.erase(id);
    }
    void DisposeNotification(const QString&) override {}
    Task<> HandleNotificationButtonClickAsync(QString, std::shared_ptr<IReattachedSystemNotification>,
                                              QString) override {
        co_return;
    }

    QList<SystemNotificationContent> Shown;
    std::set<qint32> Open;
    std::vector<qint32> Disposed;
};

} // namespace Korvid
