#include "script_api/network/CustomizingNetworkService.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/Executor.h"
#include "script_api/network/IWebServiceProvider.h"
#include "script_api/network/WebServiceClient.h"
#include "scripting/errors/ScriptCallFailures.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid {
namespace {

WebServiceRequestOptions ReadOptions(const JsSnapshot& options) {
    WebServiceRequestOptions read;
    if (!options)
        return read;
    JsSnapshot headers;
    options->GetProperties("timeout", read.Timeout, "headers", headers);
    // Beyond what the HTTP client counts in milliseconds the time-out would turn negative, and be refused in its words.
    if (read.Timeout && !(*read.Timeout > 0 && *read.Timeout <= CustomizingNetworkService::MaximumTimeoutSeconds))
        throw ScriptOptionException(
            u"timeout"_s,
            Format("a number of seconds above 0 and at most {}", CustomizingNetworkService::MaximumTimeoutSeconds),
            QString::number(*read.Timeout), u"callWebServiceAsync"_s);
    if (!headers)
        return read;
    try {
        for (const auto& [name, value] : headers->ToDictionary()) {
            if (value.IsNull())
                continue;
            read.Headers.append({name, FromScript<QString>(value, name)});
        }
    } catch (...) {
        // The error that replaces the cause does not carry it, so the cause is written here.
        LogScriptCallFailure(std::current_exception(), u"callWebServiceAsync"_s);
        throw JsApiInvalidUsageException(u"The Header is invalid!"_s);
    }
    return read;
}

/// An absolute address that is no file, else a relative one; an empty one addresses the backend itself.
QUrl ParseAddress(const QString& text) {
    if (text.isEmpty())
        return {};
    const QUrl absolute(text, QUrl::StrictMode);
    if (absolute.isValid() && !absolute.isRelative() && !absolute.isLocalFile())
        return absolute;
    const QUrl relative(text, QUrl::TolerantMode);
    if (!relative.isValid() || !relative.isRelative())
        throw FormatException(Excerpt(text) + u" is not a valid uri!"_s);
    return relative;
}

} // namespace

CustomizingNetworkService::CustomizingNetworkService(std::shared_ptr<IAuthenticationManager> authentication,
                                                     std::shared_ptr<IHttpClientProvider> http,
                                                     std::shared_ptr<IWebServiceProvider> overlay,
                                                     std::shared_ptr<ITelemetryManager> telemetry, Options options)
    : authentication_(std::move(authentication)),
      http_(std::move(http)),
      overlay_(std::move(overlay)),
      telemetry_(std::move(telemetry)),
      options_(std::move(options)) {}

std::vector<ScriptModule> CustomizingNetworkService::ProvidedInterfaces() {
    return {{.Name = u"network"_s,
             .Wrapper = u":/script_api/network/network.js"_s,
             .Methods = {{"CallWebServiceAsync", this, &CustomizingNetworkService::CallWebServiceAsync}}}};
}

QString CustomizingNetworkService::Prefix(int call) const {
    return Format("[WebService C{}/S{}]", call, sessionOpen_ ? 1 : 0);
}

Task<Value> CustomizingNetworkService::CallWebServiceAsync(QString url, QString method, std::optional<QString> body,
                                                           JsSnapshot options) {
    thread_.Check();
    if (url.startsWith(u"//"))
        throw JsApiInvalidUsageException(u"Relative path as network-path is not supported!"_s);
    const int call = ++startedCalls_;
    Log::LogInfo("[WebService C{}] call WebService", call);
    // Its laps are recorded when the call has ended, whichever way.
    const std::unique_ptr<ITelemetryAnalyticsWatch> watch =
        telemetry_ ? telemetry_->GetWatch(u"CallWebService"_s) : std::make_unique<NoAnalyticsWatch>();
    watch->Start();
    if (session_.IsCancellationRequested()) {
        watch->Lap(u"wait until the current session is finished"_s);
        Log::LogDebug("[WebService C{}] New request, wait until the current session is finished", call);
        // Released by the end of the session that this call then belongs to.
        blockedBySession_ = co_await blocker_.AcquireAsync();
    }
    ++runningCalls_;
    if (!sessionOpen_) {
        sessionOpen_ = true;
        Log::LogDebug("{} New session started", Prefix(call));
    }
    Log::LogDebug("{} Running call", Prefix(call));
    co_return co_await RunCallAsync(call, session_, std::move(url), std::move(method), body.value_or(QString()),
                                    std::move(options), *watch);
}

Task<Value> CustomizingNetworkService::RunCallAsync(int call, CancellationSource session, QString url, QString method,
                                                    QString body, JsSnapshot options, ITelemetryAnalyticsWatch& watch) {
    std::exception_ptr error;
    Value answer;
    Subscription closing;
    try {
        WebServiceRequestOptions requestOptions = ReadOptions(options);
        requestOptions.MaximumAnswer = options_.MaximumAnswer;
        co_await overlay_->ShowLoadingScreenAsync(session);
        // For the call's whole run: a close of the overlay, wherever it comes from, ends every call of the session.
        closing = overlay_->OnClosing.Subscribe([session] { session.Cancel(); });
        ThrowIfCancelled(call);
        Log::LogDebug("{} Call WebServiceClient", Prefix(call));
        const QUrl address = ParseAddress(url);
        const auto authentication = authentication_;
        const std::optional<SignedInEndpoint> backend = co_await Executor::Ui()->InvokeAsync([authentication] {
            return authentication->GetSignedInEndpointAsync(SignedInService::BackendCustomWebService);
        });
        WebServiceClient client(authentication_, http_, address, backend, method, body, requestOptions);
        watch.Lap(u"Call WebServiceClient"_s);
        const WebServiceResponse response = co_await client.SendRequestAsync(session.Token());
        watch.Lap(u"Call WebServiceClient - done"_s);
        Log::LogDebug("{} WebServiceClient called", Prefix(call));
        // An answer that arrives after the user closed the overlay is no longer wanted.
        ThrowIfCancelled(call);
        answer = response.ToValue();
    } catch (...) {
        error = std::current_exception();
    }
    if (closing) {
        closing.Reset();
        Log::LogDebug("{} Event removed", Prefix(call));
    }
    if (IsCancellation(error)) {
        Log::LogDebug("{} OperationCanceledException thrown", Prefix(call));
        answer = Value::Null();
        error = nullptr;
    } else if (error) {
        // A call that the script got wrong is its author's mistake, not the client's.
        if (IsScriptMistake(error))
            LogScriptCallFailure(error, u"callWebServiceAsync"_s);
        else
            Log::LogErrorException(error, Prefix(call));
        watch.Lap(u"Unexpected Exception"_s);
    }
    watch.Lap(u"Call WebServiceClient Finished"_s);
    // Once for each call, whichever way it went: the session counts its running calls to close the overlay.
    co_await EndCallAsync(call);
    if (error)
        std::rethrow_exception(error);
    co_return answer;
}

void CustomizingNetworkService::ThrowIfCancelled(int call) {
    thread_.Check();
    if (!session_.IsCancellationRequested())
        return;
    if (blocker_.AvailablePermits() == 1) {
        Log::LogDebug("{} turn on the blocker for new request", Prefix(call));
        blockedBySession_ = blocker_.TryAcquire();
    }
    throw OperationCanceledException();
}

Task<> CustomizingNetworkService::EndCallAsync(int call) {
    thread_.Check();
    if (--runningCalls_ != 0)
        co_return;
    Log::LogDebug("{} Clear provider", Prefix(call));
    const QString prefix = Prefix(call);
    // The next call starts a new session at once, with an overlay of its own, even while this one is still closing.
    sessionOpen_ = false;
    startedCalls_ = 0;
    session_ = CancellationSource();
    AsyncLockGuard blocked = std::move(blockedBySession_);
    try {
        co_await overlay_->CloseLoadingScreenAsync();
    } catch (...) {
        // The calls have their answers; an overlay that stays must not turn them into failures.
        Log::LogErrorException(std::current_exception(), u"The loading overlay could not be closed."_s);
    }
    if (blocked) {
        Log::LogDebug("{} Close session", prefix);
        blocked.Release();
    }
}

} // namespace Korvid
