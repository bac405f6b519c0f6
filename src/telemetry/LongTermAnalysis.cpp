/*
 * Gathers lists of times by watch name in the stored settings and turns each watch's list into one
 * event with minimum, maximum and average per column. Add checks its input before it returns and
 * leaves the storing to a detached coroutine; ProcessAsync sends what is stored once the rounded
 * clock time differs from the stored one. Both paths hold the same lock around load, change and
 * save, so neither overwrites the other's change. An exception between load and save ends in the
 * removal of the stored data, not at the caller.
 */
#include "telemetry/LongTermAnalysis.h"

#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/IDateTimeService.h"
#include "telemetry/LongTermAnalysisData.h"
#include "telemetry/TelemetryFormat.h"

#include <limits>

namespace Korvid {
namespace {

const QString ProcessingFailed =
    u"There was an issue processing long term analysis data. Clearing data to start from scratch."_s;

// A linear search, as the entries are a vector of pairs in order of arrival. The pointer goes into
// that vector, so it must not be used after an entry was added; null means that the name is
// absent.
template <class Entries>
auto* FindEntry(Entries& entries, const QString& name) {
    const auto found = std::ranges::find(entries, name, &Entries::value_type::first);
    return found == entries.end() ? nullptr : &*found;
}

// The label goes in last: each arg call replaces the lowest marker left, so a "%1" inside the
// label is not taken for a marker.
QString Summary(qint64 minimum, qint64 maximum, qint64 average, qsizetype count, const QString& label) {
    return u"%1|%2|%3|%4|%5"_s.arg(minimum).arg(maximum).arg(average).arg(count).arg(label);
}

} // namespace

LongTermAnalysis::LongTermAnalysis(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

void LongTermAnalysis::Add(QString watchName, QList<qint64> values, QStringList labels) {
    if (!IsTrackingEnabled())
        return;
    // Checked before the work is detached, so that the exception reaches the caller.
    if (values.size() > MaxValues)
        throw ArgumentException(u"Too many properties for the reporting service! (values)"_s);
    Detach(AddAsync(std::move(watchName), std::move(values), std::move(labels)));
}

Task<> LongTermAnalysis::AddAsync(QString watchName, QList<qint64> values, QStringList labels) {
    // The task is detached, so this reference keeps the object and its mutex alive until the
    // coroutine ends.
    const auto self = shared_from_this();
    const auto guard = co_await mutex_.LockAsync();
    // A catch block cannot contain co_await, so the exception is carried out of it and handled
    // below, still under the lock.
    std::exception_ptr failure;
    try {
        auto data = (co_await dependencies_.Settings->LoadSideSettingsAsync<LongTermAnalysisData>())
                        .value_or(LongTermAnalysisData());
        if (auto* watch = FindEntry(data.CurrentWatchData, watchName)) {
            // Flush works column by column, so a watch's measurements need one width. If those
            // stored hold two values and the new one three, the list is cleared, the labels are
            // replaced and the new measurement becomes the first. Other labels at the same width
            // reset nothing; the earlier ones stay.
            if (!watch->second.isEmpty() && watch->second.first().size() != values.size()) {
                Log::LogInfo("Lap structure changed for watch '{}'. Resetting data", watchName);
                if (auto* names = FindEntry(data.CurrentLapNames, watchName))
                    names->second = labels;
                watch->second.clear();
            }
            watch->second.append(values);
        } else {
            data.CurrentWatchData.emplace_back(watchName, QList<LongTermAnalysisData::Measurement>{values});
        }
        // Each watch needs an entry here too, as ProcessLockedAsync compares the sizes of the two
        // lists.
        if (!FindEntry(data.CurrentLapNames, watchName))
            data.CurrentLapNames.emplace_back(watchName, labels);
        co_await dependencies_.Settings->SaveSideSettingsAsync(std::move(data));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await DiscardAsync(failure, u"AddLongTermAnalysisMetricsAsync"_s);
}

Task<> LongTermAnalysis::ProcessAsync() {
    if (!IsTrackingEnabled())
        return {};
    return ProcessLockedAsync();
}

Task<> LongTermAnalysis::ProcessLockedAsync() {
    const auto self = shared_from_this();
    const auto guard = co_await mutex_.LockAsync();
    std::exception_ptr failure;
    try {
        auto data = (co_await dependencies_.Settings->LoadSideSettingsAsync<LongTermAnalysisData>())
                        .value_or(LongTermAnalysisData());
        // Only rounded times are compared, so measurements can go out sooner than one interval
        // after they were added, as soon as the rounded time changes.
        const DateTime now = DateTimeUtils::Round(dependencies_.Clock->Now(), AggregationInterval);
        if (data.CurrentLapNames.size() != data.CurrentWatchData.size()) {
            data.CurrentLapNames.clear();
            data.CurrentWatchData.clear();
            co_await dependencies_.Settings->SaveSettingsAsync(data);
            throw InvalidOperationException(u"Times and labels do not match up. Clearing data for next try!"_s);
        }
        if (data.CurrentWatchDataTimestamp != now && !data.CurrentWatchData.empty()) {
            // Flush puts the old timestamp into its events, so the new one is set afterwards. If
            // it throws, DiscardAsync removes the data of all watches, also of those whose events
            // have already gone out.
            Flush(data);
            data.CurrentWatchDataTimestamp = now;
            data.CurrentWatchData.clear();
            data.CurrentLapNames.clear();
        }
        co_await dependencies_.Settings->SaveSideSettingsAsync(std::move(data));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await DiscardAsync(failure, u"ProcessLongTermAnalysisMetricsAsync"_s);
}

// Measurements {100, 40} and {200, 60} with the labels Total and load give Total =
// "100|200|150|2|Total" and Split1 = "40|60|50|2|load".
void LongTermAnalysis::Flush(const LongTermAnalysisData& data) const {
    for (const auto& [name, measurements] : data.CurrentWatchData) {
        const auto* labels = FindEntry(data.CurrentLapNames, name);
        if (!labels)
            throw InvalidOperationException(u"No lap names for watch '%1'"_s.arg(name));
        // The first measurement sets the width and the count is a divisor below, so an empty list
        // cannot be processed.
        if (measurements.isEmpty())
            throw InvalidOperationException(u"No measurements for watch '%1'"_s.arg(name));
        const qsizetype width = measurements.first().size();
        // Each column takes its label by index; surplus labels are ignored.
        if (labels->second.size() < width)
            throw InvalidOperationException(u"Fewer lap names than times for watch '%1'"_s.arg(name));
        // The true minimum, also where a measurement is 0: a 0 is never taken for "no minimum yet".
        QList<qint64> minimum(width, std::numeric_limits<qint64>::max());
        QList<qint64> maximum(width, std::numeric_limits<qint64>::min());
        QList<qint64> sum(width, 0);
        for (const auto& measurement : measurements) {
            // The three lists have exactly this width, so a longer measurement would index past
            // their end.
            if (measurement.size() > width)
                throw InvalidOperationException(u"A measurement of watch '%1' has too many times"_s.arg(name));
            for (qsizetype index = 0; index < measurement.size(); ++index) {
                minimum[index] = std::min(minimum[index], measurement[index]);
                maximum[index] = std::max(maximum[index], measurement[index]);
                sum[index] += measurement[index];
            }
        }
        const qsizetype count = measurements.size();
        Properties properties{{u"Name"_s, name},
                              {u"Timestamp"_s, TelemetryFormat::Timestamp(data.CurrentWatchDataTimestamp)},
                              {u"Format"_s, u"ms"_s}};
        // The average is an integer division: a sum of 201 over 2 measurements gives 100.
        for (qsizetype index = 0; index < width; ++index)
            properties.insert(
                index == 0 ? u"Total"_s : u"Split%1"_s.arg(index),
                Summary(minimum[index], maximum[index], sum[index] / count, count, labels->second[index]));
        dependencies_.Send(u"Longtime Analysis"_s, properties);
    }
}

// Runs while the caller still holds the lock, so no other load or save of this object comes
// between the failure and the removal. If the removal fails too, that is only logged.
Task<> LongTermAnalysis::DiscardAsync(std::exception_ptr error, QString where) {
    Log::LogFatalException(error, ProcessingFailed + u" ("_s + where + u')');
    try {
        co_await dependencies_.Settings->RemoveSettingsAsync<LongTermAnalysisData>();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Could not remove the long-term usage data"_s);
    }
}

} // namespace Korvid
