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
    // A text without an offset, a calendar day alone too, is the device's clock time.
    static const QRegularExpression offsetAfterTime(u":.*[-+Zz]"_s);
    return text.contains(offsetAfterTime) ? *date : DateTime::FromClockTime(date->Date(), date->TimeOfDay(), zone);
}

} // namespace Korvid::DateFilterHelper
