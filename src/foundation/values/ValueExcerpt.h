#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// How many characters of a value a log line or a message quotes: a script may hand over a text of a hundred million
/// characters, and a refusal that quoted it whole would write all of it to the log at every call.
inline constexpr qsizetype ExcerptLength = 300;

/// The text itself when it is short, else its start and its length: "Lorem ipsum… (100000000 characters)".
QString Excerpt(const QString& text);
/// The value as `ToString` gives it, bounded alike; a list or map is the start of its JSON and how many entries it has:
/// "[1,2,3,… (an array of 1000000 entries)". Only the part that is quoted is looked at.
QString Excerpt(const Value& value);

} // namespace Korvid
