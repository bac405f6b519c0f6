#include "foundation/time/DateTimeService.h"

namespace Korvid {

DateTime DateTimeService::Now() const {
    const TimeSpan sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return ToLocal(DateTime::FromUtcTicks(DateTime::UnixEpochTicks) + sinceEpoch);
}

QTimeZone DateTimeService::LocalZone() const {
    // Asked anew each time: a technician may cross a border while the client runs.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone(QDateTime::currentDateTime().offsetFromUtc());
}

} // namespace Korvid
