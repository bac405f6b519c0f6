#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The download rates of the synchronizations since the last "Network Weather" event, kept across runs. A plain value.
struct BandwidthContainer {
    static constexpr auto SettingsName = "Korvid.Facades.Telemetry.BandwidthContainer";

    static BandwidthContainer FromValue(const Value& stored) {
        BandwidthContainer container;
        container.TimeStamp = DateTime::TryParse(stored["TimeStamp"].StringOr()).value_or(DateTime());
        for (const Value& rate : stored["BandwidthOverall"].ListOrEmpty())
            container.BandwidthOverall.append(rate.AsDouble());
        return container;
    }

    Value ToValue() const {
        ValueList rates;
        for (const double rate : BandwidthOverall)
            rates.append(rate);
        return ValueMap{{"TimeStamp", TimeStamp.ToIsoString()}, {"BandwidthOverall", std::move(rates)}};
    }

    /// The aggregation slot of the last event sent; the zero date before the first.
    DateTime TimeStamp;
    /// One average rate per measurement, in kB/s.
    QList<double> BandwidthOverall;
};

} // namespace Korvid
