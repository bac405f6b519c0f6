#pragma once

#include "platform/http/HttpContent.h"
#include "platform/http/HttpHeaders.h"

#include <QUrl>

#include <optional>

namespace Korvid {

/// One request. A plain value that can be copied and sent any number of times.
struct HttpRequest {
    QByteArray Method = "GET";
    /// Absolute, or relative to the client's base address.
    QUrl Uri = {};
    HttpHeaders Headers = {};
    std::optional<HttpContent> Content = {};
    bool FollowRedirects = true;
};

} // namespace Korvid
