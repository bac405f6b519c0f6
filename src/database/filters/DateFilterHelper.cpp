#include "database/filters/DateFilterHelper.h"

#include "framework/errors/Exception.h"

#include <QRegularExpression>

namespace Korvid::DateFilterHelper {

namespace {

// A count beyond these leaves the years 1 to 9999 from any day in them. Below them no arithmetic can overflow.
constexpr qint64 DaysOfTheCalendar = 3'652'059;
constexpr qint64 MonthsOfTheCalendar = 12 * 9'999;

/// Later or earlier than every date and time that a row can hold, so that comparing with it still gives the answer.
DateTime Beyond(qint64 count) {
    return count > 0 ? DateTime::MaxValue() : DateTime::MinValue();
}

} // namespace

DateTime GetDate(Unit unit, int count, DateTime now) {
    if (unit != Unit::Days && unit != Unit::Months)
        throw ArgumentException(u"A relative date counts days or months."_s);
    if (std::abs(qint64(count)) > (unit == Unit::Days ? DaysOfTheCalendar : MonthsOfTheCalendar))
        return Beyond(count);
    try {
        if (unit == Unit::Days)
            return now + TimeSpan::FromDays(count);
        return DateTime::FromClockTime(now.Date().addMonths(count), QTime(0, 0), now.Offset()) + now.TimeOfDay();
    } catch (const ArgumentOutOfRangeException&) {
        return Beyond(count);
    }
}

DateTime GetDate(const QString& text, const QTimeZone& zone) {
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date)
        throw ArgumentException(u"Not a valid date: "_s + text);
    // A text without an offset, a calendar day alone too, is the device's clock time.
    static const QRegularExpression offsetAfterTime(u":.*[-+Zz]"_s);
    return text.contains(offsetAfterTime) ? *date : DateTime::FromClockTime(date->Date(), date->TimeOfDay(), zone);
}

} // namespace Korvid::DateFilterHelper
