#pragma once

#include "foundation/values/Decimal.h"
#include "navigation/IEditService.h"

#include <QString>

#include <optional>

namespace Korvid {

/// What a duration text box makes of typed digits: hours and minutes "hh:mm", the value in minutes. Pure functions,
/// usable on any thread.
namespace DurationTextInput {

inline constexpr int MinutesPerDay = 1440;

struct Reading {
    QString Text;
    std::optional<Decimal> Minutes;
    ValidationResultOption Status = ValidationResultOption::Valid;
    friend bool operator==(const Reading&, const Reading&) = default;
};

/// "hh:mm" of the part within a day, and "24:00" for exactly a day.
QString DurationText(const Decimal& minutes);

/// Typed digits without separators or leading zeros, at most four of them; nothing for anything else.
std::optional<QString> Digits(const QString& typed);

/// The last four digits read as hhmm, right-aligned: "123" is 01:23. Minutes of 60 or more stay as typed: below ten
/// hours a further digit can still make them valid; with no hours they count as minutes.
Reading Read(const QString& digits);

/// Whole minutes aligned to a step: below one step up to the step, else to the nearest multiple, halves away from zero.
Decimal AlignToStep(const Decimal& minutes, int step);

} // namespace DurationTextInput
} // namespace Korvid
