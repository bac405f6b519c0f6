/*
 * Runs a request through checks of path, method, secret, content type and JSON, where the first
 * that fails decides the answer. What passes is flattened, logged and appended under the mutex,
 * and readers work on copies.
 */
#include "devhub/telemetry/TelemetryReceiver.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace DevHub {
namespace {

const QString LogsPath = QStringLiteral("/v1/logs");

// Attributes go in last, and insert replaces, so one with the key "body" would win over the
// record's own. A value without a "stringValue", such as an "intValue", is stored as empty text.
TelemetryReceiver::Record Flatten(const QJsonObject& record) {
    TelemetryReceiver::Record flat;
    flat.insert(QStringLiteral("severityText"), record.value(QLatin1String("severityText")).toString());
    flat.insert(QStringLiteral("body"), record.value(QLatin1String("body"))[QLatin1String("stringValue")].toString());
    for (const QJsonValue attribute : record.value(QLatin1String("attributes")).toArray())
        flat.insert(attribute[QLatin1String("key")].toString(),
                    attribute[QLatin1String("value")][QLatin1String("stringValue")].toString());
    return flat;
}

} // namespace

std::optional<Response> TelemetryReceiver::Handle(const Request& request) {
    if (request.Path != LogsPath)
        return std::nullopt;
    if (request.Method != QLatin1String("POST"))
        return Response::Bytes(405, "Only POST is accepted here.", "text/plain");
    if (request.Credentials(QStringLiteral("Bearer")) != appSecret_)
        return Response::Bytes(401, R"({"error":"unknown app secret"})");
    // Compares only the start, so "application/json; charset=utf-8" passes.
    if (!request.Header(QStringLiteral("Content-Type")).startsWith(QLatin1String("application/json")))
        return Response::Bytes(415, "Logs come as application/json.", "text/plain");
    const QJsonDocument document = QJsonDocument::fromJson(request.Body);
    if (!document.isObject())
        return Response::Bytes(400, R"({"error":"not a JSON object"})");
    QList<Record> received;
    // A missing level reads as an empty array, so "{}" adds nothing and still gets 200.
    for (const QJsonValue resource : document[QLatin1String("resourceLogs")].toArray())
        for (const QJsonValue scope : resource[QLatin1String("scopeLogs")].toArray())
            for (const QJsonValue record : scope[QLatin1String("logRecords")].toArray())
                received.append(Flatten(record.toObject()));
    for (const Record& record : received)
        qInfo().noquote() << "Telemetry record:" << record.value(QStringLiteral("severityText"))
                          << record.value(QStringLiteral("body"));
    // Locked only now, so parsing and logging hold up no other thread, and one request's records
    // stay together.
    const std::scoped_lock lock(mutex_);
    records_ += received;
    return Response::Bytes(200, "{}");
}

QList<TelemetryReceiver::Record> TelemetryReceiver::Records() const {
    const std::scoped_lock lock(mutex_);
    return records_;
}

QList<TelemetryReceiver::Record> TelemetryReceiver::Events(const QString& eventName) const {
    QList<Record> events;
    // Records() locks and returns a copy, which lives through the loop. Locking here as well would
    // deadlock, as the mutex is not recursive.
    for (const Record& record : Records())
        if (record.value(QStringLiteral("event.name")) == eventName)
            events.append(record);
    return events;
}

void TelemetryReceiver::Forget() {
    const std::scoped_lock lock(mutex_);
    records_.clear();
}

} // namespace DevHub
