/*
 * Builds new maps entry by entry, leaving the maps that are passed by reference unchanged.
 */
#include "foundation/utilities/DictionaryUtils.h"

namespace Korvid::DictionaryUtils {

ValueMap Merge(const ValueMap& first, const ValueMap& second) {
    ValueMap merged;
    merged.Reserve(first.Size() + second.Size());
    // Keys that both maps have are left to the second loop: merging {a: 1, b: 2} with {b: 3}
    // stores a: 1 and then b: 3.
    for (const auto& [key, value] : first) {
        if (!second.Contains(key))
            merged.Set(key, value);
    }
    for (const auto& [key, value] : second)
        merged.Set(key, value);
    return merged;
}

ValueMap ProcessValues(const ValueMap& source, FunctionRef<Value(const QString&, const Value&)> processor) {
    ValueMap processed;
    processed.Reserve(source.Size());
    for (const auto& [key, value] : source)
        processed.Set(key, processor(key, value));
    return processed;
}

ValueMap ProcessSpecificValue(ValueMap source, const QString& key, FunctionRef<Value(const Value&)> processor) {
    // An absent key is not added, and the processor is not called for it.
    if (const Value* value = source.Find(key))
        source.Set(key, processor(*value));
    return source;
}

} // namespace Korvid::DictionaryUtils
