/*
 * Measures a total time and named laps, and passes them to the long-term analysis when the watch
 * is disposed, at the latest in the destructor. Laps hold the time since the start, not since the
 * lap before, and the total is put in front of them at the end. Failures in Lap and Dispose are
 * logged instead of thrown, so measuring does not disturb the measured code.
 */
#include "telemetry/TelemetryAnalyticsWatch.h"

#include "foundation/logging/Log.h"
#include "telemetry/LongTermAnalysis.h"

namespace Korvid {

TelemetryAnalyticsWatch::TelemetryAnalyticsWatch(QString eventName, std::weak_ptr<LongTermAnalysis> metrics)
    : eventName_(std::move(eventName)), metrics_(std::move(metrics)) {}

TelemetryAnalyticsWatch::~TelemetryAnalyticsWatch() {
    if (!isDisposed_)
        Dispose();
}

// A second call while the watch runs changes nothing, so the first start counts.
void TelemetryAnalyticsWatch::Start() {
    if (!startedAt_)
        startedAt_ = SteadyNow();
}

qint64 TelemetryAnalyticsWatch::ElapsedMilliseconds() const {
    auto elapsed = stoppedElapsed_;
    if (startedAt_)
        elapsed += std::chrono::duration_cast<std::chrono::milliseconds>(SteadyNow() - *startedAt_);
    return elapsed.count();
}

void TelemetryAnalyticsWatch::Lap(const QString& lapName) {
    try {
        if (lapName.isEmpty())
            throw ArgumentException(u"Lap must have a name! Can not be empty string!"_s);
        // Both checks come before the first append, so a refused lap leaves times and labels
        // paired.
        if (watchTimes_.size() >= MaxLaps)
            throw ArgumentException(u"Too many laps for the reporting service! Please reduce lap calls!"_s);
        watchTimes_.append(ElapsedMilliseconds());
        lapLabels_.append(lapName);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Lap"_s);
    }
}

void TelemetryAnalyticsWatch::Dispose() {
    // Set before the work, so that the destructor does not repeat a Dispose that failed.
    isDisposed_ = true;
    try {
        // The elapsed time is taken before startedAt_ is cleared; with both set,
        // ElapsedMilliseconds would count the run twice.
        stoppedElapsed_ = std::chrono::milliseconds(ElapsedMilliseconds());
        startedAt_.reset();
        // The total must be at index 0: Flush names that column "Total", and GetTimes prints it
        // without a split.
        watchTimes_.prepend(stoppedElapsed_.count());
        lapLabels_.prepend(u"Total"_s);
        Export();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Dispose"_s);
    }
}

void TelemetryAnalyticsWatch::Export() {
    // The watch does not keep the analysis alive; if that is gone, the times are dropped.
    const auto metrics = metrics_.lock();
    if (!metrics || !metrics->IsTrackingEnabled())
        return;
    metrics->Add(eventName_, watchTimes_, lapLabels_);
    Log::LogInfo("Telemetry stopwatch '{}': {}", eventName_,
                 [this] { return GetTimes(lapLabels_, watchTimes_).join(u" | "_s); });
}

// Times 100, 30 and 70 labelled Total, a and b give "Total: 100ms", "a: +30ms (=30ms)" and "b:
// +40ms (=70ms)".
QStringList TelemetryAnalyticsWatch::GetTimes(const QStringList& lapLabels, const QList<qint64>& watchTimes) {
    QStringList texts;
    const qsizetype count = std::min(lapLabels.size(), watchTimes.size());
    for (qsizetype index = 0; index < count; ++index) {
        // Joined, not formatted: a label is the caller's text and may hold "%1".
        const QString time = QString::number(watchTimes[index]);
        if (index == 0) {
            texts.append(lapLabels[0] + u": "_s + time + u"ms"_s);
        } else {
            // The first lap has the total before it, not an earlier lap, so nothing is subtracted.
            const qint64 split = index == 1 ? watchTimes[1] : watchTimes[index] - watchTimes[index - 1];
            texts.append(lapLabels[index] + u": +"_s + QString::number(split) + u"ms (="_s + time + u"ms)"_s);
        }
    }
    return texts;
}

} // namespace Korvid
