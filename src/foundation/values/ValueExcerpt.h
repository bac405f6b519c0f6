#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// How many characters of a value a log line or a message quotes: a script may hand over a text of a hundred million
/// characters, and a refusal that quoted it whole would write all of it to the log at every call.
inline constexpr qsizetype ExcerptLength = 300;
/// How much of a message or a stack trace is quoted: more than any message that the client writes holds (each value
/// in it is bounded), and some thirty frames of a stack.
inline constexpr qsizetype MessageExcerptLength = 2'000;

/// The text itself when it is no longer than `length`, else its start and its length: "Lorem ipsum… (100000000
/// characters)".
QString Excerpt(const QString& text, qsizetype length = ExcerptLength);
/// The value as `ToString` gives it, bounded alike; a list or map is the start of its JSON and how many entries it has:
/// "[1,2,3,… (an array of 1000000 entries)". Only the part that is quoted is looked at.
QString Excerpt(const Value& value);

} // namespace Korvid
