#include "platform/http/HttpResponse.h"

#include "platform/http/HttpExceptions.h"
#include "platform/http/UriMasking.h"

namespace Korvid {
namespace {

// clang-format off
constexpr std::pair<int, const char*> StatusPhrases[] = {
    {100, "Continue"}, {101, "Switching Protocols"}, {102, "Processing"}, {103, "Early Hints"},
    {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "Non-Authoritative Information"}, {204, "No Content"},
    {205, "Reset Content"}, {206, "Partial Content"}, {207, "Multi-Status"}, {208, "Already Reported"},
    {226, "IM Used"},
    {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Found"}, {303, "See Other"}, {304, "Not Modified"},
    {305, "Use Proxy"}, {307, "Temporary Redirect"}, {308, "Permanent Redirect"},
    {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"}, {403, "Forbidden"}, {404, "Not Found"},
    {405, "Method Not Allowed"}, {406, "Not Acceptable"}, {407, "Proxy Authentication Required"},
    {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "Length Required"},
    {412, "Precondition Failed"}, {413, "Request Entity Too Large"}, {414, "Request-Uri Too Long"},
    {415, "Unsupported Media Type"}, {416, "Requested Range Not Satisfiable"}, {417, "Expectation Failed"},
    {421, "Misdirected Request"}, {422, "Unprocessable Entity"}, {423, "Locked"}, {424, "Failed Dependency"},
    {426, "Upgrade Required"}, {428, "Precondition Required"}, {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"}, {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
    {504, "Gateway Timeout"}, {505, "Http Version Not Supported"}, {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"}, {508, "Loop Detected"}, {510, "Not Extended"},
    {511, "Network Authentication Required"},
};
// clang-format on

} // namespace

void HttpResponse::EnsureSuccessStatusCode() const {
    if (!IsSuccessStatusCode())
        throw HttpRequestException(Format("The server answered with status {} ({}).", StatusCode, ReasonPhrase),
                                   StatusCode);
}

std::optional<qint64> HttpResponse::ContentLength() const {
    bool isNumber = false;
    const qint64 length = Headers.Get(u"Content-Length"_s).value_or(QString()).toLongLong(&isNumber);
    return isNumber ? std::optional(length) : std::nullopt;
}

Task<QByteArray> ReadBodyAsync(HttpResponse response, ReadLimit limit, CancellationToken token) {
    const QString what = Format("The answer from '{}'", MaskSecrets(response.RequestUri));
    if (const std::optional<qint64> length = response.ContentLength())
        limit.Check(what, *length);
    QByteArray all;
    while (true) {
        const QByteArray piece = co_await response.Content->ReadAsync(token);
        if (piece.isEmpty())
            co_return all;
        if (all.size() + piece.size() > limit.Bytes)
            limit.ThrowPassed(what);
        all += piece;
    }
}

QString HttpStatusPhrase(int statusCode) {
    const auto found = std::ranges::find(StatusPhrases, statusCode, &std::pair<int, const char*>::first);
    return found == std::end(StatusPhrases) ? QString() : QString::fromLatin1(found->second);
}

QString HttpStatusName(int statusCode) {
    const QString name = HttpStatusPhrase(statusCode).remove(u' ').remove(u'-');
    return name.isEmpty() ? QString::number(statusCode) : name;
}

} // namespace Korvid
