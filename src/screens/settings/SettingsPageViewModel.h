#pragma once

#include "framework/observables/ObservableObject.h"

#include <qqmlregistration.h>

namespace Korvid {

class ITelemetryManager;

/// The settings page: the two consents of the crash and usage reports as switches, each with a line that says what
/// happens now. The crash switch follows the telemetry manager also when the consent changes elsewhere. UI thread.
class SettingsPageViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(bool, TrackingShown)
    STORED_VALUE(bool, CrashConsentShown)
    TWO_WAY_PROPERTY(bool, UsageTrackingActivated, TrackingShown(), ChangeUsageTracking(value))
    TWO_WAY_PROPERTY(bool, AutomaticallySendCrashReports, CrashConsentShown(), ChangeCrashConsent(value))
    DERIVED_PROPERTY(QString, UsageButtonText, StatusText(UsageTrackingActivated(), true))
    DERIVED_PROPERTY(QString, CrashButtonText, StatusText(AutomaticallySendCrashReports(), false))

public:
    explicit SettingsPageViewModel(std::shared_ptr<ITelemetryManager> telemetry);

    /// The page's caption; the view does not show it.
    QString Caption;

private:
    void ChangeUsageTracking(bool value);
    void ChangeCrashConsent(bool value);
    static QString StatusText(bool isOn, bool isUsage);

    const std::shared_ptr<ITelemetryManager> telemetry_;
    Subscription consentsChanged_;
};

} // namespace Korvid
