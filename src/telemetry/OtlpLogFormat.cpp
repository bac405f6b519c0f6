/*
 * Builds the JSON of OpenTelemetry log records in two stages. Record turns one telemetry record
 * into a finished JSON object, which the channel keeps in its disk queue; Batch later wraps any
 * number of these in the envelope of one request. The version is therefore the one passed when
 * sending, also for records queued by an earlier run.
 */
#include "telemetry/OtlpLogFormat.h"

#include "foundation/values/Json.h"

namespace Korvid::OtlpLogFormat {
namespace {

Value Attribute(const QString& key, const QString& value) {
    return ValueMap{{"key", key}, {"value", ValueMap{{"stringValue", value}}}};
}

struct Severity {
    int Number;
    const char* Text;
};

// The numbers are the lowest of the protocol's ranges for INFO, ERROR and FATAL.
Severity SeverityOf(TelemetryRecord::Kind kind) {
    switch (kind) {
    case TelemetryRecord::Kind::Event:
        return {9, "INFO"};
    case TelemetryRecord::Kind::Error:
        return {17, "ERROR"};
    case TelemetryRecord::Kind::Crash:
        return {21, "FATAL"};
    }
    // Reached only by a value outside the enumeration, which is sent as INFO.
    return {9, "INFO"};
}

} // namespace

QByteArray Record(const TelemetryRecord& record) {
    ValueList attributes;
    if (record.RecordKind == TelemetryRecord::Kind::Event) {
        attributes.append(Attribute(u"event.name"_s, record.Name));
    } else {
        attributes.append(Attribute(u"exception.type"_s, record.ExceptionType));
        attributes.append(Attribute(u"exception.message"_s, record.ExceptionMessage));
        attributes.append(Attribute(u"exception.stacktrace"_s, record.StackTrace));
        if (record.RecordKind == TelemetryRecord::Kind::Crash)
            attributes.append(Attribute(u"log.txt"_s, record.LogText));
    }
    // Added after the fixed attributes and without a check for equal keys, so a key such as
    // "event.name" in here would appear twice.
    for (auto entry = record.Attributes.begin(); entry != record.Attributes.end(); ++entry)
        attributes.append(Attribute(entry.key(), entry.value()));
    const Severity severity = SeverityOf(record.RecordKind);
    // 100 ns ticks since 1970; a time before that, as of a record that has none, counts as unknown: 0.
    const qint64 nanoseconds = std::max<qint64>(record.Time.UtcTicks() - DateTime::UnixEpochTicks, 0) * 100;
    // The protocol's JSON encoding writes 64-bit integers as strings. One millisecond after the
    // epoch is 10000 ticks and becomes "1000000".
    return ToJson(ValueMap{{"timeUnixNano", QString::number(nanoseconds)},
                           {"severityNumber", severity.Number},
                           {"severityText", severity.Text},
                           {"body", ValueMap{{"stringValue", record.Name}}},
                           {"attributes", std::move(attributes)}});
}

// The records are JSON already, so they are joined as text; passing them through ToJson as strings
// would quote them again. Each must be one complete object, as nothing here parses them.
QByteArray Batch(const QByteArrayList& records, const QString& version) {
    const QByteArray resource = ToJson(ValueMap{{"attributes", ValueList{Attribute(u"service.name"_s, u"Tambrel"_s),
                                                                         Attribute(u"service.version"_s, version)}}});
    return "{\"resourceLogs\":[{\"resource\":" + resource +
           ",\"scopeLogs\":[{\"scope\":{\"name\":\"Tambrel\"},\"logRecords\":[" + records.join(',') + "]}]}]}";
}

} // namespace Korvid::OtlpLogFormat
