/*
 * Answers the telemetry interface with fixed values and empty bodies. One object plays both the
 * manager and its network extension, and it has no fields of its own, so no call changes what a
 * later one returns.
 */
#pragma once

#include "foundation/telemetry/ITelemetryManager.h"

namespace Korvid {

/// Reports nothing and never asks: for tests of a host without crash and usage reports. Any thread.
class QuietTelemetryManager : public ITelemetryManager, private ITelemetryNetworkExtension {
public:
    using ITelemetryManager::TrackEvent;

    bool AutomaticallySendCrashReports() const override { return false; }
    // The value is dropped: after a call with true, AutomaticallySendCrashReports still returns
    // false.
    void SetAutomaticallySendCrashReports(bool) override {}
    bool IsTrackingEnabled() const override { return false; }
    // The private base converts only inside this class, so callers get the extension through this
    // method and reach the private overrides below by virtual dispatch.
    ITelemetryNetworkExtension& NetworkExtension() override { return *this; }
    // Declaring this override would hide the base's other overloads of the name; the
    // using-declaration above keeps them callable.
    void TrackEvent(const QString&, const Properties&, const Properties&) override {}
    void TrackError(const std::exception_ptr&, const Properties&) override {}
    void NotifyUserCrashConfirmation(UserConfirmation) override {}
    Task<> NotifyUserAnalyticsConfirmationAsync(bool) override { return {}; }
    void TestShowCrashReport() override {}
    Task<> AskAboutPendingCrashesAsync() override { return {}; }
    void TrackButton(const QString&, const QString&) override {}
    void TrackTab(const QString&, const QString&, const QString&) override {}
    void TrackSwitch(const QString&, const QString&, const QString&) override {}
    void TrackCheckBox(const QString&, const QString&, const QString&) override {}
    void TrackCard(const QString&, const QString&) override {}
    void TrackExternalApp(const QString&) override {}
    // Hands out a new watch object on each call, never null, so callers can use it without a
    // check.
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString&) override {
        return std::make_unique<NoAnalyticsWatch>();
    }
    void SendStartUpData() override {}
    Task<> StopTrackingAsync() override { return {}; }
    Task<> ResumeTrackingAsync() override { return {}; }

private:
    void StartReceiving() override {}
    void CompletedUpload(qint64) override {}
    void CompletedDownload(qint64, qint64) override {}
    Task<> StopReceivingAsync() override { return {}; }
    Task<> SendFiguresAsync() override { return {}; }
    // Stays false even after SetIsOffline(true), which ignores its argument.
    bool IsOffline() const override { return false; }
    void SetIsOffline(bool) override {}
};

} // namespace Korvid
