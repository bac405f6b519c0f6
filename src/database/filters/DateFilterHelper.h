#pragma once

#include "foundation/values/DateTime.h"

/// The points in time that filters compare with. Stateless, so usable from any thread.
namespace Korvid::DateFilterHelper {

enum class Unit { None = 0, Months = 1, Days = 2, IsoString = 3 };

/// `now` plus a number of days or calendar months. Months count on the calendar at the offset of `now`.
DateTime GetDate(Unit unit, int count, DateTime now);

/// An ISO 8601 text; one without an offset, a day alone too, is a clock time in `zone`. Throws `ArgumentException`.
DateTime GetDate(const QString& text, const QTimeZone& zone);

} // namespace Korvid::DateFilterHelper
