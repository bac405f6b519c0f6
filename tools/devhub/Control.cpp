/*
 * Turns requests below /devhub/ into calls on a running Backend. The constructor registers the
 * routes, and Post wraps the staging handlers so that a wrong method becomes a 405 and an
 * exception a 400 with its message; handlers therefore report bad parameters by throwing. Fail and
 * the heal route share held_ under heldMutex_: failures of kind "held" get the current gate, which
 * a heal opens and replaces.
 */
#include "devhub/Control.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace DevHub {
namespace {

// Its message is written for whoever sent the request, as Post returns it as the body of the 400.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The fallback stands in only for an absent parameter. One that is present but empty, negative or
// not a whole number throws, so "times=" and "times=-1" are both refused instead of quietly
// counting as 1.
int NumberIn(const Parameters& query, const QString& name, int fallback) {
    if (!query.contains(name))
        return fallback;
    bool isNumber = false;
    const int number = query[name].toInt(&isNumber);
    if (!isNumber || number < 0)
        throw UsageError(fmt::format("'{}' takes a number.", name.toStdString()));
    return number;
}

/// Keeps the backend's own answers apart from the endpoints it stages.
std::function<Response(const Request&)> Post(std::function<Response(const Request&)> handler) {
    return [handler = std::move(handler)](const Request& request) {
        if (request.Method != "POST")
            return Response::Bytes(405, "Use POST.", "text/plain");
        // Catches every standard exception, so one thrown deeper in the backend also reaches the
        // caller as a 400.
        try {
            return handler(request);
        } catch (const std::exception& error) {
            return Response::Bytes(400, error.what(), "text/plain");
        }
    };
}

/// `held` is the gate that the next heal opens.
std::optional<Fault> FaultOf(const QString& kind, const Parameters& query, const Gate& held) {
    // Each kind reads just its own parameters and ignores the others, even malformed ones. With no
    // parameters, "status" gives a 503 with an empty body and the content type application/json.
    if (kind == "status")
        return Fault::Status(NumberIn(query, "status", 503), query.value("body").toUtf8(),
                             query.value("contentType", "application/json").toUtf8());
    if (kind == "errorpage")
        return Fault([](auto&&...) { return CrmErrorPage(); });
    if (kind == "hub")
        return Fault::HubError(NumberIn(query, "status", 400), NumberIn(query, "code", 0));
    if (kind == "garbled")
        return Fault::Garbled(NumberIn(query, "offset", 0));
    if (kind == "truncated")
        return Fault::Truncated(NumberIn(query, "bytes", 0));
    if (kind == "disconnect")
        return Fault::Disconnect();
    if (kind == "cutoff")
        return Fault::CutOff(NumberIn(query, "bytes", 0));
    if (kind == "slow")
        return Fault::Slow(NumberIn(query, "bytes", 256), std::chrono::milliseconds(200));
    // The presence of "bytes" decides, not its value: "bytes=0" still takes HeldAfter.
    if (kind == "held")
        return query.contains("bytes") ? Fault::HeldAfter(NumberIn(query, "bytes", 0), held) : Fault::Held(held);
    // An unknown kind, which Fail turns into a usage error before it stages anything.
    return std::nullopt;
}

} // namespace

Control::Control(Backend& backend, QString packageFolder)
    : backend_(backend), packageFolder_(std::move(packageFolder)) {
    backend_.Route("/devhub/publish", Post([this](const Request& request) { return Publish(request); }));
    backend_.Route("/devhub/fail", Post([this](const Request& request) { return Fail(request); }));
    backend_.Route("/devhub/tokens", Post([this](const Request& request) { return Tokens(request); }));
    backend_.Route("/devhub/forge", Post([this](const Request& request) { return Forge(request); }));
    backend_.Route("/devhub/blocks", Post([this](const Request& request) { return Blocks(request); }));
    backend_.Route("/devhub/change", Post([this](const Request& request) { return Change(request); }));
    backend_.Route("/devhub/add", Post([this](const Request& request) { return Add(request); }));
    // These two are not wrapped in Post, since they only read: they answer any method, such as a
    // GET from a browser.
    backend_.Route("/devhub/telemetry", [this](const Request&) { return TelemetryRecords(); });
    backend_.Route("/devhub/reports", [this](const Request&) { return DiagnosticReports(); });
    backend_.Route("/devhub/heal", Post([this](const Request&) {
                       // The faults go first, so that new requests are already answered normally
                       // when the waiting ones are let go.
                       backend_.Faults().Clear();
                       const std::scoped_lock lock(heldMutex_);
                       held_.Open();
                       // Failures staged after this heal need a gate that is still closed, for the
                       // next heal to open.
                       held_ = Gate();
                       return Response::Json(QJsonObject());
                   }));
}

Response Control::TelemetryRecords() const {
    QJsonArray records;
    for (const TelemetryReceiver::Record& record : backend_.Telemetry().Records()) {
        QJsonObject fields;
        for (auto field = record.begin(); field != record.end(); ++field)
            fields.insert(field.key(), field.value());
        records.append(fields);
    }
    return Response::Json(records);
}

Response Control::DiagnosticReports() const {
    QJsonArray reports;
    // Tells only whether a token came with the report, so the answer does not show the token
    // itself.
    for (const ReceivedReport& report : backend_.Reports().Received())
        reports.append(QJsonObject{{u"message"_s, report.Message},
                                   {u"entries"_s, QJsonArray::fromStringList(report.ArchiveEntries)},
                                   {u"withToken"_s, !report.BearerToken.isEmpty()}});
    return Response::Json(reports);
}

// Edits only the copy in memory. The folder stays as it is, so a minimumClientVersion or
// modelVersion given for one publication is gone at the next unless the request repeats it.
Response Control::Publish(const Request& request) {
    PackageFiles files = ReadPackageFolder(packageFolder_);
    // Without valid JSON in metadata.json this is an empty object, and the publication carries
    // only the fields set below. The counter below rises even when the request names a version,
    // because the default is built before the lookup: after a first publication with
    // "version=2.0", the next one without a version is 1.0.2.
    QJsonObject metadata = QJsonDocument::fromJson(files.value("metadata.json")).object();
    // Each publication is a new version, even of unchanged files, so that a client sees an update.
    metadata["version"] = request.Query.value("version", u"1.0.%1"_s.arg(++publications_));
    if (request.Query.contains("minimumClientVersion"))
        metadata["minimumClientVersion"] = request.Query["minimumClientVersion"];
    files.insert("metadata.json", QJsonDocument(metadata).toJson());
    if (request.Query.contains("modelVersion")) {
        // In the text: the model numbers its nodes in document order, which a JSON object would not keep.
        static const QRegularExpression version(uR"("metadata"\s*:\s*\{\s*"version"\s*:\s*"[^"]*"\s*\})"_s);
        QString model = QString::fromUtf8(files.value("generated/businessmodel.json"));
        // Matches only where "version" is the sole field of "metadata", whatever the spacing: with
        // "modelVersion=8", "metadata" : { "version" : "7" } becomes "metadata": {"version": "8"}.
        // If nothing matches, the model is published unchanged and no error is reported.
        model.replace(version, uR"("metadata": {"version": "%1"})"_s.arg(request.Query["modelVersion"]));
        files.insert("generated/businessmodel.json", model.toUtf8());
    }
    backend_.Hub().Publish(files);
    return Response::Json(QJsonObject{{"dataModelVersion", backend_.Hub().PackageVersion()}, {"metadata", metadata}});
}

// Stages a failure for later requests. With "path=/hub/api/v1/hubdata&times=2", for example, the
// kind defaults to "status", and a 503 is set up for the next two requests that match.
Response Control::Fail(const Request& request) {
    const Parameters& query = request.Query;
    const QString path = query.value("path");
    // A missing path is empty, so it is refused here as well.
    if (!path.startsWith(u'/'))
        throw UsageError("'path' must name an address of the backend, such as /hub/api/v1/hubdata.");
    const int times = NumberIn(query, "times", 1);
    const QString kind = query.value("kind", "status");
    // Copies the gate under the lock, because a heal on another connection may be replacing it at
    // the same moment. The copy is made for every kind, though only "held" uses it.
    const std::optional<Fault> fault = FaultOf(kind, query, [this] {
        const std::scoped_lock lock(heldMutex_);
        return held_;
    }());
    if (!fault)
        throw UsageError(
            "'kind' is one of status, hub, garbled, truncated, cutoff, disconnect, slow, held and errorpage.");
    const RequestFilter filter(path, query.value("type"));
    // Zero means no limit: the fault is then staged without a count and is left for a heal to
    // clear.
    if (times == 0)
        backend_.Faults().Always(filter, *fault);
    else
        backend_.Faults().Next(filter, *fault, times);
    return Response::Json(QJsonObject{{"path", path}, {"kind", kind}, {"times", times}});
}

Response Control::Forge(const Request& request) {
    const QString what = request.Query.value("what");
    // The assignments below would treat an unknown word like "nothing", so a typing error would
    // silently end the current forgery.
    if (!QStringList{"signature", "audience", "state", "nothing"}.contains(what))
        throw UsageError("'what' is signature, audience, state or nothing.");
    backend_.Auth().Configure([&](AuthSettings& settings) {
        // All three settings are written each time, so a new choice replaces the last one: "state"
        // after "signature" leaves only the forged state, and "nothing" resets them all.
        settings.ForgesSignature = what == "signature";
        settings.IdentityTokenClaims =
            what == "audience" ? QJsonObject{{"aud", "someone-else"}, {"azp", "someone-else"}} : QJsonObject();
        settings.ForgedState = what == "state" ? u"forged"_s : QString();
    });
    return Response::Json(QJsonObject{{"what", what}});
}

Response Control::Blocks(const Request& request) {
    const QString what = request.Query.value("what");
    if (what == "hold")
        backend_.Hub().HoldBlocks();
    else if (what == "release")
        backend_.Hub().ReleaseBlocks();
    else
        throw UsageError("'what' is hold (uploads are taken but not applied) or release (they are applied).");
    return Response::Json(QJsonObject{{"what", what}});
}

// What a colleague or the office changes on the hub while the client runs; the client sees it at its next delta.
Response Control::Change(const Request& request) {
    const QString type = request.Query.value("type");
    const QString uid = request.Query.value("uid");
    const QJsonObject fields = request.Json();
    // An empty object is refused too, as it names no field to change.
    if (type.isEmpty() || uid.isEmpty() || fields.isEmpty())
        throw UsageError("'type' and 'uid' name a record, and the body is a JSON object of the fields to change.");
    backend_.Hub().Update(type, uid, fields);
    // Reads the record back, so the answer shows its fields as the hub holds them after the update
    // and does not just repeat the body.
    return Response::Json(backend_.Hub().Find(type, uid)->Fields);
}

Response Control::Add(const Request& request) {
    const QJsonObject body = request.Json();
    const QString type = body.value("type").toString();
    const QString uid = body.value("uid").toString();
    // Unlike in Change, "fields" may be an empty object, but it has to be there. Missing "lookups"
    // become an empty object.
    if (type.isEmpty() || uid.isEmpty() || !body.value("fields").isObject())
        throw UsageError(
            "The body is a JSON object with the record's \"type\", \"uid\", \"fields\" and, if it has any, "
            "\"lookups\".");
    backend_.Hub().Put({type, uid, body.value("fields").toObject(), body.value("lookups").toObject()});
    return Response::Json(QJsonObject{{"type", type}, {"uid", uid}});
}

Response Control::Tokens(const Request& request) {
    const QString what = request.Query.value("what");
    // The first three words act on the authentication service, "revoke-backend" on the CRM's files
    // and "end-portal-sessions" on the portal. An unknown word throws before anything is changed,
    // so the echo at the end confirms that a call was made.
    if (what == "expire")
        backend_.Auth().ExpireAccessTokens();
    else if (what == "revoke")
        backend_.Auth().RevokeAllTokens();
    else if (what == "refuse-refresh")
        backend_.Auth().RevokeGrants();
    else if (what == "revoke-backend")
        backend_.Crm().RevokeSessions();
    else if (what == "end-portal-sessions")
        backend_.Portal().EndSessions();
    else
        throw UsageError("'what' is expire (the access tokens), refuse-refresh (the refresh and access tokens), "
                         "revoke (every token, code and session), revoke-backend (the CRM's sessions) or "
                         "end-portal-sessions (the portal's, which its front door gives again).");
    return Response::Json(QJsonObject{{"what", what}});
}

} // namespace DevHub
