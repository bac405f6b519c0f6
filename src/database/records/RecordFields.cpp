/*
 * Finds a value by searching the names in turn and using the position found in the parallel list
 * of values; a pointer or reference returned points into the record itself.
 */
#include "database/records/RecordFields.h"

#include "framework/errors/Exception.h"

namespace Korvid {

const Value* RecordFields::Find(QStringView name) const {
    const qsizetype index = names_.indexOf(name);
    return index < 0 ? nullptr : &values_[static_cast<size_t>(index)];
}

const Value& RecordFields::At(QStringView name) const {
    if (const Value* value = Find(name))
        return *value;
    throw ArgumentException(Format("The record has no column '{}'.", name));
}

} // namespace Korvid
