#include "hub/client/ExceptionFactory.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "hub/client/ApiException.h"

namespace Korvid {
namespace {

std::optional<ErrorResponseBody> ReadErrorBody(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    try {
        QStringList unreadable;
        ErrorResponseBody body = ErrorResponseBody::FromValue(ParseJson(text), unreadable);
        if (!unreadable.isEmpty())
            Log::LogWarn("Could not parse all of the error content; its other members are kept. Raw: {}. Parsing "
                         "error: {}",
                         Excerpt(text), unreadable.join(u' '));
        return body;
    } catch (const JsonException& error) {
        Log::LogWarn("Could not parse error content. Raw: {}. Parsing error: {}", Excerpt(text), error.Message());
        return ErrorResponseBody{.RawContent = text};
    }
}

std::exception_ptr Failure(const QString& operation, int status, const std::optional<ErrorResponseBody>& content) {
    const QString message = Format("Error calling {}: {}", operation, content ? content->ToString() : QString());
    return std::make_exception_ptr(ApiException(status, message, content));
}

} // namespace

std::exception_ptr DefaultExceptionFactory(const QString& operation, const ApiResponse<>& response) {
    if (response.StatusCode < 400)
        return nullptr;
    std::optional<ErrorResponseBody> content;
    if (!response.ErrorText.isEmpty())
        content = {.RawContent = response.ErrorText};
    return Failure(operation, response.StatusCode, content);
}

std::exception_ptr HubApiExceptionFactory(const QString& operation, const ApiResponse<>& response) {
    return response.IsSuccess() ? nullptr : Failure(operation, response.StatusCode, ReadErrorBody(response.ErrorText));
}

} // namespace Korvid
