#pragma once

#include "foundation/values/Value.h"

#include <QList>
#include <QStringList>

#include <utility>
#include <vector>

namespace Korvid {

/// The stopwatch measurements of one aggregation window, kept across runs until they are sent. A plain value.
struct LongTermAnalysisData {
    static constexpr auto SettingsName = "Korvid.Components.Telemetry.LongTermAnalysisData";

    /// The total first, then the cumulative time of each lap, in milliseconds.
    using Measurement = QList<qint64>;

    static LongTermAnalysisData FromValue(const Value& stored);
    Value ToValue() const;

    /// In the order the names were first measured.
    std::vector<std::pair<QString, QList<Measurement>>> CurrentWatchData;
    std::vector<std::pair<QString, QStringList>> CurrentLapNames;
    /// The rounded time of the last flush; the start of the current window.
    DateTime CurrentWatchDataTimestamp;
};

} // namespace Korvid
