/*
 * Composes the POST request that the API groups share and judges its answer. PostAsync checks the
 * user hash, adds the headers and the user's query keys, and sends the body with the merged
 * configuration. The exception factory then sees the response first, and the caller gets it only
 * if the factory finds no error.
 */
#include "hub/api/ApiAccessor.h"

#include "hub/client/ApiException.h"
#include "hub/client/ClientUtils.h"

namespace Korvid {

ApiAccessor::ApiAccessor(AsynchronousApiClient client, const Configuration& configuration,
                         ExceptionFactory exceptionFactory)
    : client_(std::move(client)),
      configuration_(Configuration::MergeConfigurations(GlobalConfiguration::Instance(), configuration)),
      exceptionFactory_(std::move(exceptionFactory)) {}

Task<ApiResponse<ApiAccessor::Stream>> ApiAccessor::PostAsync(Operation operation, QString userInfoHash, QString scope,
                                                              QString environment, Value body,
                                                              CancellationToken token) const {
    // Fails with code 400 before anything is sent. Only a null hash is refused here; an empty one
    // passes.
    if (userInfoHash.isNull()) {
        throw ApiException(400, Format("Missing required parameter 'userInfoHash' when calling {}->{}", operation.Api,
                                       operation.Name));
    }
    RequestOptions options{.Data = std::move(body)};
    options.HeaderParameters.Add(u"Content-Type"_s, u"application/json"_s);
    options.HeaderParameters.Add(u"Accept"_s, u"application/json"_s);
    if (!configuration_.AccessToken.isEmpty())
        options.HeaderParameters.Add(u"Authorization"_s, u"Bearer "_s + configuration_.AccessToken);
    ClientUtils::AddUserSpecificKeys(options.QueryParameters, userInfoHash, scope, environment);

    // Copied before the wait, because the accessor may be gone by the time the answer arrives.
    const ExceptionFactory errorOf = exceptionFactory_;
    const ApiResponse<Stream> response =
        co_await client_.SendAsync(HttpMethod::Post, operation.Path, std::move(options), configuration_, token);
    // With an empty factory the response is returned whatever its status.
    if (const std::exception_ptr error = errorOf ? errorOf(operation.Name, response) : nullptr)
        std::rethrow_exception(error);
    co_return response;
}

} // namespace Korvid
