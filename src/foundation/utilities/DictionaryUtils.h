#pragma once

#include "foundation/values/Value.h"
#include "framework/support/FunctionRef.h"

/// Operations that make a new map from others.
namespace Korvid::DictionaryUtils {

/// The keys that only `first` has, then all of `second`. Shallow: a nested map is replaced, not merged.
ValueMap Merge(const ValueMap& first, const ValueMap& second);

// A one-level copy of a map is the map itself, copied: its lists and nested maps are shared until either side
// changes them, which then changes only that side.

ValueMap ProcessValues(const ValueMap& source, FunctionRef<Value(const QString& key, const Value& value)> processor);

/// Replaces the value of `key`, if there is one.
ValueMap ProcessSpecificValue(ValueMap source, const QString& key, FunctionRef<Value(const Value&)> processor);

} // namespace Korvid::DictionaryUtils
