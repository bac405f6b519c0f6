#pragma once

#include "hub/models/WireModel.h"

namespace Korvid {

/// One record of a hub-data answer.
struct ObjectRecord : WireModel<ObjectRecord> {
    static constexpr auto ModelName = "ObjectRecord";

    static ObjectRecord FromValue(const Value& json);
    ValueMap ToValue() const;
    friend bool operator==(const ObjectRecord&, const ObjectRecord&) = default;

    QString Type;
    QString Uid;
    /// Names the record's definition in the business model.
    QString HashId;
    bool IsDeleted = false;
    /// The record has left the user's scope.
    bool OutOfScope = false;
    /// Plain JSON values. A date is still a text here: only the field's type can tell that it is one.
    ValueMap Fields;
    /// The uids of the referenced records, or null.
    ValueMap Lookups;
};

} // namespace Korvid
