#include "database/filters/DateFilterHelper.h"

#include "framework/errors/Exception.h"

#include <QRegularExpression>

namespace Korvid::DateFilterHelper {

DateTime GetDate(Unit unit, int count, DateTime now) {
    if (unit == Unit::Days)
        return now + TimeSpan::FromDays(count);
    if (unit != Unit::Months)
        throw ArgumentException(u"A relative date counts days or months."_s);
    return DateTime::FromClockTime(now.Date().addMonths(count), QTime(0, 0), now.Offset()) + now.TimeOfDay();
}

DateTime GetDate(const QString& text, const QTimeZone& zone) {
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date)
        throw ArgumentException(u"Not a valid date: "_s + text);
    // A calendar day alone stands for its midnight at offset zero, as scripts and the date edit keep a day; only a
    // time of day without an offset is the device's local time.
    static const QRegularExpression offsetAfterTime(u":.*[-+Zz]"_s);
    const bool localTime = text.contains(u':') && !text.contains(offsetAfterTime);
    return localTime ? DateTime::FromClockTime(date->Date(), date->TimeOfDay(), zone) : *date;
}

} // namespace Korvid::DateFilterHelper
