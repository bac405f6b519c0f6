#include "hub/client/AsynchronousApiClient.h"

#include "foundation/uris/UriUtils.h"
#include "foundation/values/Json.h"
#include "hub/client/ClientUtils.h"
#include "platform/files/FileStream.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/IBackgroundDownloadProvider.h"

namespace Korvid {
namespace {

constexpr int NoContent = 204;
constexpr int ServiceUnavailable = 503;

void Refuse(bool isUsed, const char* feature) {
    if (isUsed)
        throw NotSupportedException(
            Format("{} are currently not supported in our own ApiClient implementation", feature));
}

QByteArray VerbOf(HttpMethod method) {
    constexpr const char* Verbs[] = {"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS"};
    if (method == HttpMethod::Patch)
        throw NotSupportedException(u"patch call not supported"_s);
    return Verbs[int(method)];
}

QUrl AddressOf(const QString& basePath, const QString& path, const Multimap& query) {
    // Escaped, though the hub server's interface adds nothing: a scope with "&" or "#" would end its own key, or the
    // address, and the call would go out for another data set.
    UriUtils::QueryParameters escaped;
    for (const auto& [key, values] : query)
        escaped.append({ClientUtils::UrlEncode(key), ClientUtils::UrlEncode(values.first())});
    return UriUtils::GetUri(QUrl(basePath), path, escaped);
}

HttpHeaders HeadersOf(const Configuration::TextMap& defaults, Multimap parameters) {
    // The body brings its own.
    parameters.Remove(u"Content-Type"_s);
    HttpHeaders headers;
    for (const auto& [name, value] : defaults.asKeyValueRange())
        headers.Add(name, value);
    for (const auto& [name, values] : parameters) {
        for (const QString& value : values)
            headers.Add(name, value);
    }
    return headers;
}

std::optional<HttpContent> ContentOf(const RequestOptions& options) {
    if (options.Data.IsUndefined())
        return std::nullopt;
    const QString json = u"application/json"_s;
    const QStringList types = options.HeaderParameters[u"Content-Type"_s];
    Refuse(!types.isEmpty() && types.filter(json).isEmpty(), "data other than JSON");
    return HttpContent::FromText(ToJsonString(options.Data), json);
}

HttpRequest CreateRequest(HttpMethod method, const QString& path, const RequestOptions& options,
                          const Configuration& configuration) {
    Refuse(!options.PathParameters.isEmpty(), "path parameters");
    Refuse(!options.FormParameters.isEmpty(), "form parameters");
    Refuse(!options.FileParameters.isEmpty(), "file parameters");
    Refuse(!options.Cookies.isEmpty(), "cookies");
    Refuse(!configuration.ClientCertificates.isEmpty(), "client certificates");
    return {.Method = VerbOf(method),
            .Uri = AddressOf(configuration.BasePath, path, options.QueryParameters),
            .Headers = HeadersOf(configuration.DefaultHeaders, options.HeaderParameters),
            .Content = ContentOf(options)};
}

} // namespace

AsynchronousApiClient::AsynchronousApiClient(std::shared_ptr<IBackgroundDownloadProvider> backgroundDownloadProvider)
    : backgroundDownloadProvider_(std::move(backgroundDownloadProvider)) {
    if (!backgroundDownloadProvider_)
        throw InvalidOperationException(
            u"Service.BackgroundDownloadProvider is not set! Make sure it is initialized in "
            u"the Service class before it is used."_s);
}

Task<ApiResponse<AsynchronousApiClient::Stream>> AsynchronousApiClient::SendAsync(HttpMethod method, QString path,
                                                                                  RequestOptions options,
                                                                                  Configuration configuration,
                                                                                  CancellationToken token) const {
    const auto provider = backgroundDownloadProvider_;
    token.ThrowIfCancellationRequested();
    const HttpResponse answer = co_await provider->SendAsync(CreateRequest(method, path, options, configuration),
                                                             HttpCompletionOption::ResponseHeadersRead, token);
    // Whoever answers a call that a redirect turned into a GET has not seen its body: that is no receipt.
    if (answer.IsSuccessStatusCode() && answer.RequestMethod != VerbOf(method))
        throw HttpRequestException(Format("The call was redirected to {} without its body.", answer.RequestUri.host()));

    ApiResponse<Stream> response;
    response.StatusCode = answer.StatusCode == NoContent ? ServiceUnavailable : answer.StatusCode;
    response.Headers = answer.Headers;
    response.Uri = answer.RequestUri;
    if (response.IsSuccess()) {
        response.Data = answer.Content;
        co_return response;
    }
    try {
        response.ErrorText = DecodeText(co_await ReadBodyAsync(answer, WholeAnswerLimit(), token));
    } catch (const TooLargeException& tooLarge) {
        // Its status says what went wrong; the refusal stands in for the page that came with it.
        response.ErrorText = tooLarge.Message();
    }
    co_return response;
}

Task<ApiResponse<Value>> AsynchronousApiClient::ReadJsonAsync(Task<ApiResponse<Stream>> call, CancellationToken token) {
    const ApiResponse<Stream> response = co_await call;
    QByteArray text;
    if (response.Data) {
        const HttpResponse answer{.StatusCode = response.StatusCode,
                                  .Headers = response.Headers,
                                  .RequestUri = response.Uri,
                                  .Content = response.Data};
        text = (co_await ReadBodyAsync(answer, WholeAnswerLimit(), token)).trimmed();
    }
    co_return {response, text.isEmpty() ? Value::Null() : ParseJson(text)};
}

} // namespace Korvid
