#pragma once

#include "hub/client/ApiResponse.h"

#include <exception>
#include <functional>

namespace Korvid {

/// Gives the error that an answer stands for, or null if it is acceptable.
using ExceptionFactory = std::function<std::exception_ptr(const QString& operation, const ApiResponse<>& response)>;

/// An ApiException with the raw body for every status from 400.
std::exception_ptr DefaultExceptionFactory(const QString& operation, const ApiResponse<>& response);

/// An ApiException with the hub server's error body for every answer that is no success. That includes a redirect that
/// was not followed: an upload that ends there has not arrived.
std::exception_ptr HubApiExceptionFactory(const QString& operation, const ApiResponse<>& response);

} // namespace Korvid
