#pragma once

#include "foundation/values/DateTime.h"

#include <QTimeZone>

namespace Korvid {

/// The wall clock and the device's time zone. Nothing else asks the system for either, so that tests can set both.
/// Any thread.
class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;

    /// The current time, with the device's offset.
    virtual DateTime Now() const = 0;
    virtual QTimeZone LocalZone() const = 0;

    /// The instant as the device's clock shows it.
    DateTime ToLocal(DateTime instant) const { return instant.ToZone(LocalZone()); }
    /// The instant at which the device's clock shows that time.
    DateTime FromLocal(QDate date, TimeSpan timeOfDay = {}) const {
        return DateTime::FromClockTime(date, timeOfDay, LocalZone());
    }
};

} // namespace Korvid
