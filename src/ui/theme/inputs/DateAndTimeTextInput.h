#pragma once

#include "foundation/culture/Culture.h"
#include "foundation/values/TimeSpan.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Korvid {

/// What a date or time text box does with typed text: pure functions, usable on any thread.
///
/// A pattern is split at its separator into fields; "d" and "M" fields ("h" and "m" for times) hold two digits and
/// "y" fields four. Invalid text is never changed into some other value: it parses to nothing and stays as typed.
namespace DateAndTimeTextInput {

/// The pattern and separator a time box uses in every culture.
inline constexpr QStringView TimePattern = u"hh:mm";
inline constexpr QChar TimeSeparator = u':';

/// The date pattern of a culture, and its one separator character (a longer separator keeps its first character).
QString DatePattern(const Culture& culture);
QChar DateSeparator(const Culture& culture);
/// The time pattern as hints and input-format messages show it: the culture's own where the box takes that form, and
/// "HH:mm" where it would ask for what the box refuses, such as "h:mm AP" or "H.mm".
QString TimeHint(const Culture& culture);

/// Cleans typed text: every non-digit becomes the separator, fields are cut to their length and the separator is put
/// after a full field. While the user deletes (the text is shorter than `previousText`) the text stays as it is, so a
/// removed separator does not come back.
QString HandleInput(const QString& typed, const std::optional<QString>& previousText, QStringView pattern,
                    QChar separator);

/// A complete date in the culture's field order; nothing for incomplete or impossible text. A two-digit year means
/// 1950 to 2049. Days are what a user types and sees: the owner of an instant reads it in the local zone.
std::optional<QDate> ParseDate(const QString& text, const Culture& culture);
/// "9:30" or "09:30" within a day; nothing for "9:3", "24:00" or anything else.
std::optional<TimeSpan> ParseTime(const QString& text);

/// The day in the culture's pattern, with four-digit years; empty for no value.
QString DateText(const std::optional<QDate>& value, const Culture& culture);
/// Hours and minutes of the day, two digits each; empty for no value.
QString TimeText(const std::optional<TimeSpan>& value);

} // namespace DateAndTimeTextInput
} // namespace Korvid
