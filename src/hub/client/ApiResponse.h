#pragma once

#include "platform/http/HttpHeaders.h"

#include <QUrl>

namespace Korvid {

template <class T = void>
struct ApiResponse;

/// What every answer of the hub server has, whatever its data. A plain value.
template <>
struct ApiResponse<void> {
    bool IsSuccess() const { return StatusCode >= 200 && StatusCode <= 299; }

    int StatusCode = 0;
    HttpHeaders Headers;
    /// The address that gave the answer, the last one after any redirects.
    QUrl Uri;
    /// The body of an answer that is no success.
    QString ErrorText;
};

template <class T>
struct ApiResponse : ApiResponse<> {
    /// Empty unless the answer is a success.
    T Data;
};

} // namespace Korvid
