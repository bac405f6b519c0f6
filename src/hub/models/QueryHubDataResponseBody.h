#pragma once

#include "hub/models/ObjectRecord.h"
#include "hub/models/StatusUpdate.h"

namespace Korvid {

/// The answer of the hub-data query. RecordEnumerator reads it.
struct QueryHubDataResponseBody : WireModel<QueryHubDataResponseBody> {
    static constexpr auto ModelName = "QueryHubDataResponseBody";

    enum class SyncTypeEnum { Delta = 1, Full = 2 };
    static constexpr const char* SyncTypeNames[] = {"delta", "full"};

    ValueMap ToValue() const;
    /// Lists the records before the mark and the status updates, though the answer may send them last.
    QString ToString() const;
    friend bool operator==(const QueryHubDataResponseBody&, const QueryHubDataResponseBody&) = default;

    std::optional<SyncTypeEnum> SyncType;
    /// The type's new high-water mark. It is opaque and goes back unchanged with the next query.
    QString Timestamp;
    QList<StatusUpdate> StatusUpdates;
    /// Empty while the records are streamed.
    QList<ObjectRecord> Records;
    /// Whether the hub server has sent everything that it has for the type; none if it did not say.
    std::optional<bool> Finished;
};

} // namespace Korvid
