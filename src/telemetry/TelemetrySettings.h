#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The user's two consents as the telemetry manager stores them. A plain value.
struct TelemetrySettings {
    static constexpr auto SettingsName = "Korvid.Components.Telemetry.TelemetrySettings";

    static TelemetrySettings FromValue(const Value& stored) {
        return {stored["AutomaticallySendCrashReports"].BoolOr(false), stored["IsTrackingEnabled"].BoolOr(false)};
    }
    Value ToValue() const {
        return ValueMap{{"AutomaticallySendCrashReports", AutomaticallySendCrashReports},
                        {"IsTrackingEnabled", IsTrackingEnabled}};
    }

    bool AutomaticallySendCrashReports = false;
    bool IsTrackingEnabled = false;
};

/// The usage switch that earlier versions kept beside the consents. Read once at start, folded into the consents and
/// removed. A plain value.
struct AnalyticsSwitch {
    static constexpr auto SettingsName = "Korvid.Components.Telemetry.AnalyticsSwitch";

    static AnalyticsSwitch FromValue(const Value& stored) { return {stored["Enabled"].BoolOr(false)}; }
    Value ToValue() const { return ValueMap{{"Enabled", Enabled}}; }

    bool Enabled = false;
};

/// Whether the user was asked about usage statistics, and the answer; decides the question at each sign-in. A plain
/// value.
struct TelemetryFlag {
    static constexpr auto SettingsName = "Korvid.Components.Telemetry.TelemetryFlag";

    enum class TelemetryStates { Accepted = 0, Disabled = 1, New = 2 };

    static TelemetryFlag FromValue(const Value& stored) {
        const qint64 state = stored["TelemetryState"].IsInteger() ? stored["TelemetryState"].AsInt64() : 2;
        return {state >= 0 && state <= 2 ? TelemetryStates(state) : TelemetryStates::New};
    }
    Value ToValue() const { return ValueMap{{"TelemetryState", static_cast<int>(TelemetryState)}}; }

    TelemetryStates TelemetryState = TelemetryStates::New;
};

} // namespace Korvid
