#pragma once

#include "foundation/values/TimeSpan.h"
#include "framework/tasks/AsyncMutex.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

namespace Korvid {

class IDateTimeService;
class ISettingsStorageProvider;
struct LongTermAnalysisData;

/// Collects stopwatch measurements across runs and sends one "Longtime Analysis" event per watch name when the
/// aggregation window has passed. Any thread; every load-change-save of the stored data runs under one lock.
class LongTermAnalysis : public std::enable_shared_from_this<LongTermAnalysis> {
public:
    using Properties = QMap<QString, QString>;

    struct Dependencies {
        std::shared_ptr<ISettingsStorageProvider> Settings;
        std::shared_ptr<IDateTimeService> Clock;
        std::function<bool()> IsTrackingEnabled;
        std::function<void(const QString& name, const Properties& properties)> Send;
    };

    /// The reporting service takes at most 20 properties of an event; three are the watch's own.
    static constexpr qsizetype MaxValues = 17;
    static constexpr TimeSpan AggregationInterval = TimeSpan::FromTicks(3 * 60 * TimeSpan::TicksPerSecond);

    explicit LongTermAnalysis(Dependencies dependencies);

    bool IsTrackingEnabled() const { return dependencies_.IsTrackingEnabled(); }

    /// Records one measurement in the background; nothing while tracking is off. Throws `ArgumentException` for more
    /// than `MaxValues` values.
    void Add(QString watchName, QList<qint64> values, QStringList labels);
    /// Sends and clears what was collected once the window has passed. A failure discards the stored data.
    Task<> ProcessAsync();

private:
    Task<> AddAsync(QString watchName, QList<qint64> values, QStringList labels);
    Task<> ProcessLockedAsync();
    void Flush(const LongTermAnalysisData& data) const;
    Task<> DiscardAsync(std::exception_ptr error, QString where);

    const Dependencies dependencies_;
    AsyncMutex mutex_;
};

} // namespace Korvid
