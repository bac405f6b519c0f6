#pragma once

#include "telemetry/TelemetryRecord.h"

#include <QByteArrayList>

namespace Korvid::OtlpLogFormat {

/// One log record of the OpenTelemetry protocol's JSON encoding: an event as INFO with "event.name", a handled error
/// as ERROR and a crash as FATAL, both with the semantic conventions' exception attributes.
QByteArray Record(const TelemetryRecord& record);
/// The body of `POST /v1/logs`: the records of one resource, the application of `version`.
QByteArray Batch(const QByteArrayList& records, const QString& version);

} // namespace Korvid::OtlpLogFormat
