#pragma once

#include "foundation/values/Value.h"

#include <QStringList>

#include <vector>

namespace Korvid {

/// The field values of one row by column name. A value that may cross threads.
///
/// The rows of one query share their list of names, so a row costs one allocation rather than a map.
class RecordFields {
public:
    RecordFields() = default;
    RecordFields(QStringList names, std::vector<Value> values) : names_(std::move(names)), values_(std::move(values)) {}

    const QStringList& Names() const { return names_; }
    /// In the order of `Names`.
    const std::vector<Value>& Values() const { return values_; }

    /// Null when the row has no such column.
    const Value* Find(QStringView name) const;
    /// Throws when the row has no such column.
    const Value& At(QStringView name) const;

private:
    QStringList names_;
    std::vector<Value> values_;
};

} // namespace Korvid
