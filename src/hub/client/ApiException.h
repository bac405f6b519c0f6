#pragma once

#include "framework/errors/Exception.h"
#include "hub/models/ErrorResponseBody.h"

namespace Korvid {

/// The hub server refused a call, or the call lacked something that it would have been refused for.
class ApiException : public Exception {
public:
    ApiException(int errorCode, QString message, std::optional<ErrorResponseBody> errorContent = std::nullopt)
        : Exception(std::move(message)), errorCode_(errorCode), errorContent_(std::move(errorContent)) {}

    /// The HTTP status.
    int ErrorCode() const { return errorCode_; }
    /// None if the answer had no body.
    const std::optional<ErrorResponseBody>& ErrorContent() const { return errorContent_; }

private:
    int errorCode_;
    std::optional<ErrorResponseBody> errorContent_;
};

} // namespace Korvid
