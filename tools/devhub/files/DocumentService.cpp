/*
 * Serves the document collection over HTTP: a POST creates an entity, a PUT fills its content, and
 * a GET reads either back. Handle() sorts a request by its path, then checks the token, then picks
 * the function for the method. The content lives in the FileStore and the file names live here;
 * the mutex keeps creating and storing in step across the two. Content can be put only under an id
 * that the store already knows.
 */
#include "devhub/files/DocumentService.h"

#include "devhub/Paths.h"
#include "devhub/auth/AuthService.h"

namespace DevHub {
namespace {

Response Error(int status, const QString& message, const QByteArray& contentType = ODataJson) {
    return Response::Bytes(
        status, ToJson(QJsonObject{{"error", QJsonObject{{"code", QString::number(status)}, {"message", message}}}}),
        contentType);
}

/// The key in "Document(<id>)" followed by `suffix`, or nothing.
std::optional<QString> KeyOf(const QString& path, const QString& suffix) {
    const QString prefix = Paths::Documents + u'(';
    // The length check leaves at least one character for the key, so that empty brackets name no
    // document.
    if (!path.startsWith(prefix) || !path.endsWith(suffix) || path.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    return path.sliced(prefix.size(), path.size() - prefix.size() - suffix.size());
}

} // namespace

QByteArray ContentTypeOf(const QString& fileName) {
    static const QMap<QString, QByteArray> types{
        {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"png", "image/png"},  {"pdf", "application/pdf"},
        {"txt", "text/plain"}, {"log", "text/plain"},  {"html", "text/html"}, {"zip", "application/zip"}};
    // Only the text after the last dot counts, in any case: "scan.old.PDF" gives "pdf" and so
    // "application/pdf".
    return types.value(fileName.section(u'.', -1).toLower(), "application/octet-stream");
}

std::optional<Response> DocumentService::Handle(const Request& request) {
    const std::optional<QString> key = KeyOf(request.Path, u")/content"_s);
    const std::optional<QString> entity = key ? std::nullopt : KeyOf(request.Path, u")"_s);
    if (request.Path != Paths::Documents && !key && !entity)
        return std::nullopt;
    // Checked only after the path, so that a path of another service gets nothing here rather than
    // a 401.
    if (!auth_.Authenticate(request))
        return Error(401, "The access token is missing, expired or not ours.", "application/json");
    if (entity)
        return request.Method == "GET" ? ReadEntity(*entity) : Error(405, "Use GET.");
    if (!key)
        return request.Method == "POST" ? Create(request) : Error(405, "Use POST.");
    if (request.Method == "PUT")
        return Store(*key, request);
    return request.Method == "GET" ? Read(*key) : Error(405, "Use GET or PUT.");
}

Response DocumentService::Create(const Request& request) {
    const QJsonObject entity = request.Json();
    const QString id = entity["ID"].toString();
    const QString fileName = entity["fileName"].toString();
    if (id.isEmpty() || fileName.isEmpty())
        return Error(400, "The entity needs an ID and a fileName.");
    // Held from the check to both insertions, so that of two requests with the same id only one
    // creates it. The check has to come first, as Reserve() replaces whatever the key holds.
    const std::scoped_lock lock(mutex_);
    if (files_.Contains(id))
        return Error(400, "Entity already exists");
    files_.Reserve(id);
    fileNames_.insert(id, fileName);
    return Response::Bytes(201, ToJson(entity), ODataJson);
}

Response DocumentService::Store(const QString& id, const Request& request) {
    const std::scoped_lock lock(mutex_);
    if (!files_.Contains(id))
        return Error(404, "There is no document '" + id + "'.");
    files_.Put(id, id, request.Body, ContentTypeOf(fileNames_.value(id)));
    return Response::Empty(204);
}

Response DocumentService::ReadEntity(const QString& id) {
    const std::scoped_lock lock(mutex_);
    if (!fileNames_.contains(id))
        return Error(404, "There is no document '" + id + "'.");
    return Response::Bytes(200, ToJson(QJsonObject{{"ID", id}, {"fileName", fileNames_.value(id)}}), ODataJson);
}

// Takes no lock here, since it uses only the store, which locks itself. An entity still waiting
// for its content gives 404, although ReadEntity() finds it.
Response DocumentService::Read(const QString& id) const {
    const std::optional<StoredFile> file = files_.Find(id);
    if (!file)
        return Error(404, "There is no content for the document '" + id + "'.");
    return {.ContentType = file->ContentType, .Body = file->Open(), .Length = file->Size};
}

} // namespace DevHub
