#include "screens/settings/SettingsPageViewModel.h"

#include "foundation/telemetry/ITelemetryManager.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/OwnerThread.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SettingsPageViewModel, "Tambrel.Screens", "SettingsPageView");

SettingsPageViewModel::SettingsPageViewModel(std::shared_ptr<ITelemetryManager> telemetry)
    : telemetry_(std::move(telemetry)) {
    SetTrackingShown(telemetry_->IsTrackingEnabled());
    SetCrashConsentShown(telemetry_->AutomaticallySendCrashReports());
    // "Always Send" in the crash question moves the switch while the page is open.
    consentsChanged_ = telemetry_->ConsentsChanged.Subscribe(
        OwnerThread(*this).Handler([this] { SetCrashConsentShown(telemetry_->AutomaticallySendCrashReports()); }));
}

void SettingsPageViewModel::ChangeUsageTracking(bool value) {
    // Compared with what the switch showed, not with the manager: an "off" still on its way leaves tracking on, and
    // the "on" after it must follow all the same.
    if (TrackingShown() == value)
        return;
    SetTrackingShown(value);
    Detach(value ? telemetry_->ResumeTrackingAsync() : telemetry_->StopTrackingAsync());
}

void SettingsPageViewModel::ChangeCrashConsent(bool value) {
    SetCrashConsentShown(value);
    if (telemetry_->AutomaticallySendCrashReports() != value)
        telemetry_->SetAutomaticallySendCrashReports(value);
}

QString SettingsPageViewModel::StatusText(bool isOn, bool isUsage) {
    if (isUsage)
        return Texts::General(isOn ? u"UsageStatisticsSent"_s : u"UsageStatisticsNotSent"_s);
    return Texts::General(isOn ? u"CrashReportSent"_s : u"CrashReportNotSent"_s);
}

} // namespace Korvid
