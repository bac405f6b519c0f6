#pragma once

#include "foundation/values/Value.h"

#include <QVariant>

namespace Korvid {

/// The value as QML understands it. For display only, since it loses what QML has no type for: a decimal becomes a
/// double, an instant is cut to milliseconds and a map is sorted by key. Handles and functions travel as opaque values.
QVariant ToVariant(const Value& value);

/// The way back; throws InvalidCastException for a type that Value has no kind for.
Value FromVariant(const QVariant& variant);

} // namespace Korvid
