#pragma once

#include "support/sync/NoSyncTelemetry.h"

#include <QStringList>

#include <mutex>

namespace Korvid {

/// Remembers the events and errors that the synchronization reports. Any thread.
class RecordedTelemetry final : public NoSyncTelemetry {
public:
    void TrackEvent(const QString& name, const QMap<QString, QString>& properties) override {
        const std::scoped_lock lock(mutex_);
        events_[name].append(properties);
    }
    void TrackError(const std::exception_ptr&) override { ++Errors; }

    /// One property of each event of that name since the last call.
    QStringList Take(const QString& name, const QString& property) {
        const std::scoped_lock lock(mutex_);
        QStringList values;
        for (const auto& properties : events_.take(name))
            values.append(properties[property]);
        return values;
    }

    std::atomic<int> Errors = 0;

private:
    std::mutex mutex_;
    QMap<QString, QList<QMap<QString, QString>>> events_;
};

} // namespace Korvid
