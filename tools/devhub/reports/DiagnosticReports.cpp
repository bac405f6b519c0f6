/*
 * Takes a posted diagnostic report, checks it and keeps it in memory for Received. The checks run
 * from cheap to costly: path, method, token, form parts, and only then the JSON and the archive. A
 * report is stored only after all of them have passed, so a refused one leaves no trace in the
 * list.
 */
#include "devhub/reports/DiagnosticReports.h"

#include "devhub/Paths.h"
#include "devhub/auth/AuthService.h"

#include <QDebug>
#include <QJsonDocument>

#include <zip.h>

namespace DevHub {
namespace {

/// Nothing when the bytes are no archive.
std::optional<QStringList> EntriesOf(const QByteArray& archive) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive is read in place, not copied, so the bytes must outlive `zip`.
    zip_source_t* source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        // Opening takes over the source only on success; after a failure it is still ours to free.
        // Later zip_close frees both.
        if (source)
            zip_source_free(source);
        return std::nullopt;
    }
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index)
        names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(index), 0));
    zip_close(zip);
    return names;
}

} // namespace

std::optional<Response> DiagnosticReports::Handle(const Request& request) {
    if (request.Path != Paths::Report)
        return std::nullopt;
    if (request.Method != u"POST")
        return Response::Bytes(405, "Reports are posted.", "text/plain");
    const QString token = request.Credentials(u"Bearer"_s);
    // Goes by the header, not by the token: another scheme yields an empty token but must still
    // authenticate.
    if (!request.Header(u"Authorization"_s).isEmpty() && !auth_.Authenticate(request))
        return Response::Bytes(401, "The token is not valid.", "text/plain");

    const std::optional<FormPart> message = request.Part(u"message"_s);
    const std::optional<FormPart> attachment = request.Part(u"attachment"_s);
    // The start is enough, since "; charset=utf-8" may follow.
    if (!message || !message->ContentType.startsWith("application/json"))
        return Response::Bytes(400, "The part \"message\" with application/json is missing.", "text/plain");
    if (!attachment || attachment->FileName != u"logs.zip" || attachment->ContentType != "application/zip")
        return Response::Bytes(400, "The part \"attachment\" with logs.zip is missing.", "text/plain");
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(message->Body, &error);
    const std::optional<QStringList> entries = EntriesOf(attachment->Body);
    // Valid JSON that is an array is refused too.
    if (!json.isObject() || !entries)
        return Response::Bytes(400, "The report cannot be read.", "text/plain");
    qInfo().noquote() << "Diagnostic report:" << json.object().value(u"Source"_s).toString()
                      << (token.isEmpty() ? u"without a token"_s : u"with a token"_s)
                      << "logs.zip:" << entries->join(u", "_s);

    // Parsing is done by now, so other threads wait only for the append.
    const std::scoped_lock lock(mutex_);
    received_ << ReceivedReport{json.object(), *entries, token};
    return Response::Json(QJsonObject());
}

QList<ReceivedReport> DiagnosticReports::Received() const {
    const std::scoped_lock lock(mutex_);
    return received_;
}

} // namespace DevHub
