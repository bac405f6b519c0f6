/*
 * Converts the collected measurements to and from the generic value tree in which they are stored.
 * FromValue and ToValue use the same three keys and the same nesting, watch name to measurements
 * to times, so a change to one needs the same change in the other.
 */
#include "telemetry/LongTermAnalysisData.h"

namespace Korvid {

// Missing maps and lists are read as empty and a timestamp that does not parse as a default
// DateTime, so a first run starts with no data. The two maps are read independently; whether they
// match is left to the user of the data.
LongTermAnalysisData LongTermAnalysisData::FromValue(const Value& stored) {
    LongTermAnalysisData data;
    for (const auto& [name, measurements] : stored["CurrentWatchData"].MapOrEmpty()) {
        QList<Measurement> list;
        for (const Value& measurement : measurements.ListOrEmpty()) {
            // The reference stays valid while the times are filled in, because the list itself
            // grows only in the next round.
            Measurement& times = list.emplace_back();
            for (const Value& time : measurement.ListOrEmpty())
                times.append(time.AsInt64());
        }
        data.CurrentWatchData.emplace_back(name, std::move(list));
    }
    for (const auto& [name, labels] : stored["CurrentLapNames"].MapOrEmpty()) {
        QStringList texts;
        for (const Value& label : labels.ListOrEmpty())
            texts.append(label.AsString());
        data.CurrentLapNames.emplace_back(name, std::move(texts));
    }
    data.CurrentWatchDataTimestamp =
        DateTime::TryParse(stored["CurrentWatchDataTimestamp"].StringOr()).value_or(DateTime());
    return data;
}

Value LongTermAnalysisData::ToValue() const {
    ValueMap watchData;
    for (const auto& [name, measurements] : CurrentWatchData) {
        ValueList list;
        for (const Measurement& measurement : measurements) {
            ValueList times;
            for (const qint64 time : measurement)
                times.append(Value(static_cast<long long>(time)));
            list.append(Value(std::move(times)));
        }
        watchData.Set(name, std::move(list));
    }
    ValueMap lapNames;
    for (const auto& [name, labels] : CurrentLapNames)
        lapNames.Set(name, labels);
    return ValueMap{{"CurrentWatchData", std::move(watchData)},
                    {"CurrentLapNames", std::move(lapNames)},
                    {"CurrentWatchDataTimestamp", CurrentWatchDataTimestamp.ToIsoString()}};
}

} // namespace Korvid
