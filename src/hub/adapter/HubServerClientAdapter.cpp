/*
 * Turns the calls of the synchronization into requests to the hub server. Each call has
 * CreateApiAsync ask the URI handler for an address and token, builds an API object from them and
 * sends one request through it. Queries and uploads pass their errors on to the caller, while the
 * availability check turns a failed query into a result.
 */
#include "hub/adapter/HubServerClientAdapter.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "hub/adapter/IHubServerUriHandler.h"
#include "hub/api/BusinessObjectsApi.h"
#include "hub/api/ModificationApi.h"
#include "hub/client/ApiException.h"
#include "hub/client/ClientUtils.h"
#include "platform/http/HttpResponse.h"

namespace Korvid {
namespace {

// Keeps the status code only if HttpStatusPhrase has a text for it. An ApiException with code 503
// thus gives IsAvailable false and StatusCode 503; one with a code that has no phrase, or an error
// of another type, gives IsAvailable false and no code.
HubServerAvailability ReportUnavailable(const std::exception_ptr& error) {
    const auto* refusal = ExceptionAs<ApiException>(error);
    if (refusal && !HttpStatusPhrase(refusal->ErrorCode()).isEmpty()) {
        Log::LogError("Hub server is busy and cannot answer requests right now ({})", refusal->ErrorCode());
        return {.StatusCode = refusal->ErrorCode()};
    }
    Log::LogError("Cannot reach hub server or something went wrong. Exception: {}", MessageOf(error));
    return {};
}

} // namespace

HubServerClientAdapter::HubServerClientAdapter(std::shared_ptr<IHubServerUriHandler> uriHandler,
                                               std::shared_ptr<IBackgroundDownloadProvider> downloads,
                                               std::shared_ptr<ISettingsStorageProvider> settings)
    : uriHandler_(std::move(uriHandler)), downloads_(std::move(downloads)), settings_(std::move(settings)) {}

template <class Api>
Task<Api> HubServerClientAdapter::CreateApiAsync() {
    // Keeps the adapter and its members alive across the wait, since downloads_ is read after it.
    const auto self = shared_from_this();
    const SignedInEndpoint hub = co_await uriHandler_->GetHubServerUriAsync();
    Configuration configuration;
    configuration.BasePath = hub.Address.toString();
    // A missing token becomes an empty one; ApiAccessor leaves out the Authorization header if the
    // token is still empty after merging with the global configuration.
    configuration.AccessToken = hub.Token.value_or(QString());
    co_return Api(AsynchronousApiClient(downloads_), configuration, HubApiExceptionFactory);
}

// Uses no member after its first wait, so it needs no reference to the adapter of its own:
// CreateApiAsync holds one for as long as it runs.
Task<std::shared_ptr<HttpBody>> HubServerClientAdapter::RequestBusinessObjectAsync(
    QString businessModelVersion, QString businessObject, QHash<QString, QString> highWaterMarks, QString userInfoHash,
    CancellationToken token, QString scope, QString environment, std::optional<QStringList> statusUpdateRequests) {
    // The sign-in may hold its answer back while it waits for this very call to be cancelled.
    const auto api = co_await WithCancellation(CreateApiAsync<BusinessObjectsApi>(), token);
    // Only the mark of the requested type is sent; a type that is not in the hash gets a null
    // string, which means no mark.
    const QueryHubDataRequestBody body({BusinessObjectQuery(businessObject)}, businessModelVersion,
                                       highWaterMarks.value(businessObject), statusUpdateRequests);
    Log::LogDebug("Fetching data for business object: {}", businessObject);
    co_return co_await api.QueryHubDataAsync(userInfoHash, scope, environment, token, body);
}

Task<> HubServerClientAdapter::SendModificationsAsync(QList<ModificationBlock> modificationBlocks, QString userInfoHash,
                                                      QString clientVersion, QString scope, QString environment,
                                                      CancellationToken token) {
    // settings_ is read after the first wait, when the caller may have let go of the adapter.
    const auto self = shared_from_this();
    Log::LogDebug("Sending modifications.");
    const auto api = co_await WithCancellation(CreateApiAsync<ModificationApi>(), token);
    const auto body =
        co_await ClientUtils::GetModificationsRequestBodyAsync(modificationBlocks, clientVersion, settings_);
    co_await api.SendModificationsAsync(body, userInfoHash, scope, environment, token);
}

Task<HubServerAvailability> HubServerClientAdapter::IsHubServerAvailableAsync(QString userInfoHash,
                                                                              QString dataModelVersion, QString scope,
                                                                              QString environment) {
    Log::LogDebug("Checking status of hub server.");
    // Stays outside the try block, so that a missing address or a failed sign-in reaches the
    // caller as an exception and is not reported as an unavailable server.
    const auto api = co_await CreateApiAsync<BusinessObjectsApi>();
    try {
        // Names no business object and an empty list of status requests; only success or failure
        // counts, and the answer's body is dropped.
        const QueryHubDataRequestBody nothing({}, dataModelVersion, {}, QStringList());
        co_await api.QueryHubDataAsync(userInfoHash, scope, environment, {}, nothing);
    } catch (...) {
        co_return ReportUnavailable(std::current_exception());
    }
    Log::LogDebug("Hub server is available.");
    co_return {.IsAvailable = true};
}

} // namespace Korvid
