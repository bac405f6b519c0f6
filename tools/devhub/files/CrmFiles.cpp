/*
 * Plays the CRM's file endpoints: Handle chooses by path, and for others returns nothing.
 * Downloads and thumbnails share one method, which checks the session before it looks up the file.
 * An insert takes its two form parts, gives the file a new id and puts it into the store that
 * downloads read from. Once the sessions are revoked, both directions refuse before they look at
 * any credentials.
 */
#include "devhub/files/CrmFiles.h"

#include "devhub/Paths.h"
#include "devhub/auth/AuthService.h"
#include "devhub/auth/TokenIssuer.h"
#include "devhub/files/DocumentService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace DevHub {
namespace {

constexpr char UploadPrefix[] = "upload-";

Response RestError(int status, const QString& code, const QString& message) {
    return Response::Json(QJsonArray{QJsonObject{{"message", message}, {"errorCode", code}}}, status);
}

} // namespace

Response CrmErrorPage() {
    return Response::Bytes(
        200,
        R"({"message":"<script>if (window != top) { top.location = '/servlet/errorduringprocessing.jsp'; }</script>"})",
        "application/json; charset=UTF-8");
}

std::optional<Response> CrmFiles::Handle(const Request& request) {
    if (request.Path.startsWith(Paths::FileDownload))
        return Download(request, request.Path.sliced(Paths::FileDownload.size()), false);
    if (request.Path == Paths::Rendition) {
        if (request.Query.value("rendition") != "THUMB240BY180")
            return Response::Bytes(400, "Unknown rendition.", "text/plain");
        return Download(request, request.Query.value("versionId"), true);
    }
    // The login page comes with status 200, so a client that follows the redirect can tell it from
    // a file only by its content.
    if (request.Path == Paths::ContentSession) {
        return Response::Bytes(200,
                               "<!DOCTYPE html><html><body><h1>Login</h1><form method=\"post\"></form></body></html>",
                               "text/html; charset=UTF-8");
    }
    if (request.Path == Paths::ContentVersion)
        return request.Method == "POST" ? InsertVersion(request) : RestError(405, "METHOD_NOT_ALLOWED", "Use POST.");
    return std::nullopt;
}

bool CrmFiles::HasSession(const Request& request) const {
    if (isRevoked_)
        return false;
    // Either a signed-in session or a backend token in the `sid` cookie will do.
    return auth_.SessionOwner(request) || auth_.BackendTokenOwner(request.Cookie("sid"));
}

Response CrmFiles::Download(const Request& request, const QString& id, bool isRendition) const {
    // Comes before the lookup, so without a session even an unknown id leads to the login page.
    // The target is percent-encoded to keep its own "?" and "&" out of this query.
    if (!HasSession(request))
        return Response::Redirect(Paths::ContentSession.toUtf8() +
                                  "?startURL=" + QUrl::toPercentEncoding(request.Target));
    const std::optional<StoredFile> file = isRendition ? files_.RenditionOf(id) : files_.Find(id);
    if (!file)
        return Response::Bytes(404, "<html><body>File not found.</body></html>", "text/html");
    return {.ContentType = file->ContentType, .Body = file->Open(), .Length = file->Size};
}

Response CrmFiles::InsertVersion(const Request& request) {
    // Unlike a download, an insert accepts only the bearer token, not a cookie.
    if (isRevoked_ || !auth_.BackendTokenOwner(request.Credentials("Bearer")))
        return RestError(401, "INVALID_SESSION_ID", "Session expired or invalid");
    const std::optional<FormPart> entity = request.Part("entity_content");
    const std::optional<FormPart> data = request.Part("VersionData");
    // A missing or unreadable entity becomes an empty object, which then fails the check for
    // PathOnClient and gives a 400.
    const QJsonObject fields = entity ? QJsonDocument::fromJson(entity->Body).object() : QJsonObject();
    if (!data || fields["PathOnClient"].toString().isEmpty())
        return RestError(400, "REQUIRED_FIELD_MISSING", "Required fields are missing: [PathOnClient, VersionData]");

    // The upload's id is found by the prefix of the value, whatever the field is called:
    // "upload-42" gives "42". Without such a field it stays empty. The size of the prefix array
    // includes the terminating zero, hence the minus 1.
    QString uid;
    for (const QJsonValue value : fields) {
        if (value.toString().startsWith(UploadPrefix))
            uid = value.toString().sliced(sizeof(UploadPrefix) - 1);
    }
    // The counter is atomic, so concurrent inserts get different ids. It is padded to ten digits,
    // so the first id is "068Dv0000000001".
    const QString id = u"068Dv%1"_s.arg(++versions_, 10, 10, QChar(u'0'));
    files_.Put(id, uid, data->Body, ContentTypeOf(fields["PathOnClient"].toString()));
    return Response::Json(QJsonObject{{"id", id}, {"success", true}, {"errors", QJsonArray()}}, 201);
}

} // namespace DevHub
