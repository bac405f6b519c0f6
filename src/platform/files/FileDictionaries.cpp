#include "platform/files/FileDictionaries.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/http/IHttpClient.h"

namespace Korvid {
namespace {

void Add(StreamDictionary& dictionary, const QString& name, std::shared_ptr<QIODevice> stream) {
    if (!dictionary.emplace(name, std::move(stream)).second)
        throw ArgumentException(Format("The name '{}' occurs twice.", name));
}

Task<QString> ReadIndexPageAsync(std::shared_ptr<IHttpClient> client, QUrl uri) {
    HttpResponse response;
    try {
        response = co_await client->GetAsync(uri);
        response.EnsureSuccessStatusCode();
    } catch (...) {
        throw Exception(u"The website to download from is not available"_s, std::current_exception());
    }
    if (response.StatusCode != 200)
        throw Exception(u"Request successful, HTTP response: "_s + HttpStatusName(response.StatusCode));
    co_return co_await response.Content->ReadTextAsync();
}

QStringList ListedNames(const QString& page, const QString& tag, const QString& wildcard) {
    static const QRegularExpression anyTag(u"<[^>]*>"_s);
    const QRegularExpression element(Format(R"(<{0}[\s\S]*?</{0}>)", QRegularExpression::escape(tag.toLower())));
    const QRegularExpression fileName(uR"(^.*\.)"_s + (wildcard.isEmpty() ? uR"([^\\$])"_s : wildcard));
    if (!fileName.isValid())
        throw ArgumentException(Format("'{}' is not a valid pattern.", wildcard));

    QStringList names;
    for (const QRegularExpressionMatch& match : element.globalMatch(page)) {
        const QString name = match.captured().remove(anyTag);
        if (fileName.match(name).hasMatch() && name != u"." && name != u"..")
            names.append(name);
    }
    return names;
}

} // namespace

Task<QByteArray> DownloadAsync(std::shared_ptr<IHttpClient> client, QUrl uri, std::optional<ReadLimit> limit) {
    if (!limit) {
        const HttpResponse response = co_await client->GetAsync(uri);
        response.EnsureSuccessStatusCode();
        co_return co_await response.Content->ReadAllAsync();
    }
    const HttpResponse response = co_await client->GetAsync(uri, HttpCompletionOption::ResponseHeadersRead);
    response.EnsureSuccessStatusCode();
    co_return co_await ReadBodyAsync(response, *limit);
}

StreamDictionary OpenLocalDictionary(const QString& path, const QString& wildcard) {
    StreamDictionary dictionary;
    for (const FileInfo& file : FileSystem::ListFiles(path)) {
        if (wildcard.isEmpty() || file.Extension().contains(wildcard))
            Add(dictionary, file.DisplayName(),
                OpenFileStream(file.FullName(), FileMode::Open, FileAccess::Read, FileShare::Read));
    }
    return dictionary;
}

Task<StreamDictionary> DownloadDictionaryAsync(std::shared_ptr<IHttpClient> client, QUrl uri, QString tagToFilter,
                                               QString wildcard) {
    const QString page = co_await ReadIndexPageAsync(client, uri);
    StreamDictionary dictionary;
    for (const QString& name : ListedNames(page, tagToFilter, wildcard)) {
        // Each name is one path segment under the page's own address: no doubled "/" after an address that ends in
        // one, and a "?" or "#" in a name is a character of it, never the start of a query that the server would drop.
        QUrl address = uri;
        address.setPath(uri.path() + (uri.path().endsWith(u'/') ? name : u'/' + name));
        Add(dictionary, name, OpenMemoryStream(co_await DownloadAsync(client, address)));
    }
    co_return dictionary;
}

} // namespace Korvid
