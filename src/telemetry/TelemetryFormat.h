#pragma once

#include "foundation/values/DateTime.h"

namespace Korvid::TelemetryFormat {

/// "2025-04-13T10:33:00Z": the instant in universal time, as the summary events carry it.
QString Timestamp(DateTime instant);
/// Shortest round-trip form with a point, never with digit grouping or an exponent for ordinary rates.
QString Number(double value);
/// To two decimal places, halves away from zero.
double RoundTo2(double value);

} // namespace Korvid::TelemetryFormat
