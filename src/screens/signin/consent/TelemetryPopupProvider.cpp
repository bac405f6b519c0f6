#include "screens/signin/consent/TelemetryPopupProvider.h"

#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "screens/signin/consent/TelemetryConsentViewModel.h"
#include "telemetry/TelemetrySettings.h"

namespace Korvid {

TelemetryPopupProvider::TelemetryPopupProvider(std::shared_ptr<ITelemetryManager> telemetry,
                                               std::shared_ptr<ISettingsStorageProvider> settings)
    : telemetry_(std::move(telemetry)), settings_(std::move(settings)) {}

Task<> TelemetryPopupProvider::ShowCrashReportAsync() {
    thread_.Check();
    co_await TelemetryConsentViewModel::CrashReport(telemetry_)->ShowAsync(true);
}

Task<> TelemetryPopupProvider::ShowDataAnalyticsConsentAsync() {
    thread_.Check();
    co_await TelemetryConsentViewModel::UsageStatistics(telemetry_)->ShowAsync(true);
}

Task<> TelemetryPopupProvider::ShowTelemetryPopupAsync() {
    thread_.Check();
    using States = TelemetryFlag::TelemetryStates;
    // The manager's consent is the one switch of usage statistics: this flow never turns it off for its own run nor on
    // for a stored "Accepted", so that nothing it does can outvote a stored refusal.
    const auto telemetry = telemetry_;
    const auto settings = settings_;
    // A question about a crash that the sign-in screen closed comes again, before the one about usage statistics.
    co_await telemetry->AskAboutPendingCrashesAsync();
    // A damaged flag asks the question again rather than keeping the user from signing in.
    const TelemetryFlag flag =
        (co_await settings->LoadSettingsOrStartAfreshAsync<TelemetryFlag>()).value_or(TelemetryFlag());
    switch (flag.TelemetryState) {
    case States::Accepted:
        // The manager has read this answer with its own consents and tracks only where no stored record refuses: a
        // switch to off that a stop cut short before it reached this flag stays off.
        telemetry->SendStartUpData();
        break;
    case States::New: {
        co_await ShowDataAnalyticsConsentAsync();
        // Closed without an answer, the popup passes none on, and the consent as it stands decides. A "Disabled" is
        // told to the manager as well: a load of its stored consents still under way would otherwise switch usage on
        // for this run against the answer stored here.
        const bool accepted = telemetry->IsTrackingEnabled();
        if (accepted)
            telemetry->SendStartUpData();
        else
            co_await telemetry->NotifyUserAnalyticsConfirmationAsync(false);
        co_await settings->SaveSettingsAsync(TelemetryFlag{accepted ? States::Accepted : States::Disabled});
        break;
    }
    case States::Disabled:
        break;
    }
}

} // namespace Korvid
