/*
 * Turns instants and figures into text and rounds figures, without any shared state.
 */
#include "telemetry/TelemetryFormat.h"

#include <QDateTime>

#include <cmath>

namespace Korvid::TelemetryFormat {

QString Timestamp(DateTime instant) {
    return instant.ToUtc().ToQDateTime().toUTC().toString(u"yyyy-MM-ddTHH:mm:ss'Z'"_s);
}

QString Number(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// 0.125 scales to 12.5, rounds to 13 and returns 0.13.
double RoundTo2(double value) {
    return std::round(value * 100.0) / 100.0;
}

} // namespace Korvid::TelemetryFormat
