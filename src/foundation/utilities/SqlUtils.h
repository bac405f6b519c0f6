#pragma once

#include "foundation/values/Value.h"

/// Literals for SQL that is written out rather than bound.
namespace Korvid::SqlUtils {

/// A text becomes a quoted literal with its quotes doubled ("O'Brien" gives 'O''Brien'), and a double its invariant
/// text with a decimal point ("3.0", "1.5E-05"), which reads back as the same double. Any other value comes back as it
/// is, for the caller to bind. Throws ArgumentException for NaN and the infinities, which SQL cannot write.
Value EscapeForSql(const Value& value);

} // namespace Korvid::SqlUtils
