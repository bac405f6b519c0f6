#pragma once

#include "framework/tasks/Executor.h"
#include "hub/client/AsynchronousApiClient.h"
#include "hub/client/ExceptionFactory.h"

namespace Korvid {

/// What the hub server's API groups share: their configuration, how a call is composed, and how its answer is judged.
/// Cheap to make and usable on any thread; an asynchronous call outlives it.
///
/// The three texts that every operation takes name the user's data set. `scope` and `environment` may be null.
class ApiAccessor {
public:
    /// Lays `configuration` over the global one.
    ApiAccessor(AsynchronousApiClient client, const Configuration& configuration,
                ExceptionFactory exceptionFactory = DefaultExceptionFactory);

    const QString& GetBasePath() const { return configuration_.BasePath; }

protected:
    using Stream = AsynchronousApiClient::Stream;

    struct Operation {
        const char* Api;
        const char* Name;
        const char* Path;
    };

    /// Throws what the exception factory makes of the answer.
    Task<ApiResponse<Stream>> PostAsync(Operation operation, QString userInfoHash, QString scope, QString environment,
                                        Value body, CancellationToken token) const;

private:
    AsynchronousApiClient client_;
    Configuration configuration_;
    ExceptionFactory exceptionFactory_;
};

} // namespace Korvid
