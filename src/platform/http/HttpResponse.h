#pragma once

#include "platform/files/ReadLimit.h"
#include "platform/http/HttpBody.h"
#include "platform/http/HttpHeaders.h"

#include <QUrl>

namespace Korvid {

/// An answer. Copies share the one body.
struct HttpResponse {
    int StatusCode = 0;
    /// The server's phrase, or the standard one where it sent none.
    QString ReasonPhrase = {};
    /// Response and content headers. Once a body is decompressed, its encoding and length are no longer listed.
    HttpHeaders Headers = {};
    /// The address that gave this answer: the last one after any redirects.
    QUrl RequestUri = {};
    /// The method that it answers. After a 301 or 302 that is GET, and the body never got here.
    QByteArray RequestMethod = {};
    /// Never null.
    std::shared_ptr<HttpBody> Content = HttpBody::FromBytes({});

    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
    /// Throws HttpRequestException with the status unless it is a success.
    void EnsureSuccessStatusCode() const;
    std::optional<qint64> ContentLength() const;
};

/// The whole body of `response`, within `limit`: refused (TooLargeException) before anything is read when its
/// Content-Length is above the limit, and as soon as it passes the limit when it has none. Dropping the body then ends
/// the transfer, so memory stays bounded whatever the server sends.
Task<QByteArray> ReadBodyAsync(HttpResponse response, ReadLimit limit, CancellationToken token = {});

/// "NotFound" for 404; the number for a status without a name.
QString HttpStatusName(int statusCode);
/// "Not Found" for 404; empty for a status without a name.
QString HttpStatusPhrase(int statusCode);

} // namespace Korvid
