#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/AsyncSemaphore.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/files/ReadLimit.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/FromScript.h"

namespace Korvid {

class IAuthenticationManager;
class IHttpClientProvider;
class ITelemetryAnalyticsWatch;
class ITelemetryManager;
class IWebServiceProvider;

/// The script module `network/v1`: calls of the backend's custom web services, and of any absolute address, under
/// the loading overlay. Belongs to the script thread, where its calls start and go on.
///
/// Calls that overlap form one session: they share the overlay and one cancellation, so that the overlay's Cancel
/// ends them all, each with null. A call that starts while a cancelled session winds down waits for its end, unless
/// no running call has noticed the cancellation yet; it then joins the session and ends as cancelled too.
class CustomizingNetworkService final : public ICustomizationInterfaceProvider {
public:
    struct Options {
        /// What an answer may take into memory.
        ReadLimit MaximumAnswer = ReadLimits().ScriptAnswer;
    };

    /// The longest `timeout` that a call takes, in seconds: what the HTTP client counts in milliseconds.
    static constexpr int MaximumTimeoutSeconds = std::numeric_limits<int>::max() / 1000;

    CustomizingNetworkService(std::shared_ptr<IAuthenticationManager> authentication,
                              std::shared_ptr<IHttpClientProvider> http, std::shared_ptr<IWebServiceProvider> overlay,
                              std::shared_ptr<ITelemetryManager> telemetry, Options options);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// `{status, body}`, or null when the call was cancelled or timed out. An error status is an answer.
    Task<Value> CallWebServiceAsync(QString url, QString method, std::optional<QString> body, JsSnapshot options);

private:
    QString Prefix(int call) const;
    /// Throws OperationCanceledException once the session is cancelled; the first to notice takes the blocker.
    void ThrowIfCancelled(int call);
    Task<> EndCallAsync(int call);
    Task<Value> RunCallAsync(int call, CancellationSource session, QString url, QString method, QString body,
                             JsSnapshot options, ITelemetryAnalyticsWatch& watch);

    const std::shared_ptr<IAuthenticationManager> authentication_;
    const std::shared_ptr<IHttpClientProvider> http_;
    const std::shared_ptr<IWebServiceProvider> overlay_;
    /// Null where the application keeps no usage statistics.
    const std::shared_ptr<ITelemetryManager> telemetry_;
    const Options options_;

    bool sessionOpen_ = false;
    int startedCalls_ = 0;
    int runningCalls_ = 0;
    CancellationSource session_;
    /// Held from the moment a cancellation of the session is noticed until that session has ended.
    AsyncSemaphore blocker_{1};
    AsyncLockGuard blockedBySession_;
    /// Built on the UI thread with the other modules; the first call binds it to the script thread.
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
