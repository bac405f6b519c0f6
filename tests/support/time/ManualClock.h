#pragma once

#include "foundation/time/IDateTimeService.h"

#include <atomic>

namespace Korvid {

/// A clock that moves only when the test says so. Any thread.
class ManualClock final : public IDateTimeService {
public:
    explicit ManualClock(QStringView now = u"2024-03-02T09:05:07Z", const QByteArray& zone = "UTC")
        : utcTicks_(DateTime::Parse(now).UtcTicks()), zone_(zone) {}

    DateTime Now() const override { return ToLocal(DateTime::FromUtcTicks(utcTicks_)); }
    QTimeZone LocalZone() const override { return zone_; }

    void Set(DateTime now) { utcTicks_ = now.UtcTicks(); }
    void Advance(TimeSpan span) { utcTicks_ += span.Ticks(); }

private:
    std::atomic<qint64> utcTicks_;
    const QTimeZone zone_;
};

} // namespace Korvid
