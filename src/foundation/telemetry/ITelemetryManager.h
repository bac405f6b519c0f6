#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"
#include "foundation/telemetry/ITelemetryNetworkExtension.h"
#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

#include <QMap>
#include <QString>

#include <exception>
#include <memory>

namespace Korvid {

/// The user's answer to the question whether a crash report of an earlier run may be sent.
enum class UserConfirmation { DontSend = 0, Send = 1, AlwaysSend = 2 };

/// Crash and usage reports, sent only with the user's consent. Any thread.
///
/// Usage events carry two maps: `properties` are sent, `privacyRelatedProperties` only reach the local log line and
/// never leave the device.
class ITelemetryManager {
public:
    using Properties = QMap<QString, QString>;

    virtual ~ITelemetryManager() = default;

    /// Crash reports of earlier runs go out without asking. Saved at once.
    virtual bool AutomaticallySendCrashReports() const = 0;
    virtual void SetAutomaticallySendCrashReports(bool value) = 0;
    /// Usage events are sent.
    virtual bool IsTrackingEnabled() const = 0;
    /// Raised, on any thread, after either consent changed.
    Quillmark::Event<> ConsentsChanged;

    virtual ITelemetryNetworkExtension& NetworkExtension() = 0;

    /// Returns at once; the event is completed and sent in the background, and dropped while tracking is off.
    virtual void TrackEvent(const QString& name, const Properties& properties,
                            const Properties& privacyRelatedProperties) = 0;
    void TrackEvent(const QString& name, const Properties& properties) { TrackEvent(name, properties, {}); }
    /// A handled error. It goes out only while crash reports are sent automatically; otherwise it is only logged.
    virtual void TrackError(const std::exception_ptr& error, const Properties& properties = {}) = 0;

    /// The answer of the crash-report popup.
    virtual void NotifyUserCrashConfirmation(UserConfirmation confirmation) = 0;
    /// The answer of the usage-statistics popup; ends when it is stored.
    virtual Task<> NotifyUserAnalyticsConfirmationAsync(bool choice) = 0;
    /// Shows the crash-report popup at once, without a report waiting.
    virtual void TestShowCrashReport() = 0;
    /// Sends the crashes of earlier runs with "Always Send", or else asks about them unless the question is open
    /// already; ends once that is done. Start-up and the sign-in screen call it, as a screen that covers the window
    /// closes the question unanswered.
    virtual Task<> AskAboutPendingCrashesAsync() = 0;

    /// Uses of controls. `id` may hold record data and only reaches the local log; `obfuscatedId` is sent.
    virtual void TrackButton(const QString& id, const QString& obfuscatedId) = 0;
    virtual void TrackTab(const QString& id, const QString& obfuscatedId, const QString& tabName) = 0;
    virtual void TrackSwitch(const QString& id, const QString& obfuscatedId, const QString& toggled) = 0;
    virtual void TrackCheckBox(const QString& id, const QString& obfuscatedId, const QString& checkedStatus) = 0;
    virtual void TrackCard(const QString& id, const QString& obfuscatedId) = 0;
    /// Another application was started, such as "Phone" or "Map".
    virtual void TrackExternalApp(const QString& name) = 0;

    /// Not started yet. Destroying it hands its times to the long-term usage metrics.
    virtual std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) = 0;

    /// Hands on the start-up time, once per run, when the stored consents are known and tracking is on; it never turns
    /// tracking on.
    virtual void SendStartUpData() = 0;
    /// The settings page's switch. Choices take effect one at a time, the last one winning; each task ends when its
    /// choice has been applied and stored, or was overtaken by a later one.
    virtual Task<> StopTrackingAsync() = 0;
    virtual Task<> ResumeTrackingAsync() = 0;
};

} // namespace Korvid
