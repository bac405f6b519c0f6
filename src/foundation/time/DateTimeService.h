#pragma once

#include "foundation/time/IDateTimeService.h"

namespace Korvid {

/// The system's clock and time zone. Any thread.
class DateTimeService final : public IDateTimeService {
public:
    DateTime Now() const override;
    QTimeZone LocalZone() const override;
};

} // namespace Korvid
