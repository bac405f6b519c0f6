#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "support/sync/NoSyncTelemetry.h"

#include <QStringList>

#include <mutex>

namespace Korvid {

/// Remembers the events and errors that the synchronization reports. Any thread.
class RecordedTelemetry final : public NoSyncTelemetry {
public:
    /// How the usage statistics answer.
    enum class Behaviour {
        Working,
        /// Every call throws, and storing a measurement fails, as with a damaged or unwritable file.
        Failing,
        /// Storing a measurement never ends.
        Hanging,
    };

    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& name) override {
        ThrowIfFailing();
        return NoSyncTelemetry::GetWatch(name);
    }
    void TrackEvent(const QString& name, const QMap<QString, QString>& properties) override {
        ThrowIfFailing();
        const std::scoped_lock lock(mutex_);
        events_[name].append(properties);
    }
    void TrackError(const std::exception_ptr&) override {
        ThrowIfFailing();
        ++Errors;
    }
    void StartReceiving() override { ThrowIfFailing(); }
    Task<> StopReceivingAsync() override {
        if (Answers == Behaviour::Failing)
            return Task<>::FromException(std::make_exception_ptr(IOException(u"The measurement is cut short"_s)));
        return Answers == Behaviour::Hanging ? never_.GetTask() : Task<>();
    }

    /// One property of each event of that name since the last call.
    QStringList Take(const QString& name, const QString& property) {
        const std::scoped_lock lock(mutex_);
        QStringList values;
        for (const auto& properties : events_.take(name))
            values.append(properties[property]);
        return values;
    }

    std::atomic<int> Errors = 0;
    std::atomic<Behaviour> Answers = Behaviour::Working;

private:
    void ThrowIfFailing() const {
        if (Answers == Behaviour::Failing)
            throw IOException(u"The usage statistics are broken"_s);
    }

    std::mutex mutex_;
    QMap<QString, QList<QMap<QString, QString>>> events_;
    TaskCompletionSource<> never_;
};

} // namespace Korvid
