/*
 * Writes an answer's members as a value map, and from that map a description in another order.
 */
#include "hub/models/QueryHubDataResponseBody.h"

namespace Korvid {

ValueMap QueryHubDataResponseBody::ToValue() const {
    // The enumerators count from 1 but the names from 0: Full is 2 and takes SyncTypeNames[1],
    // "full".
    return {{"syncType", SyncType ? Value(SyncTypeNames[int(*SyncType) - 1]) : Value()},
            {"timestamp", Wire::OmitNull(Timestamp)},
            {"statusUpdates", Wire::List(StatusUpdates)},
            {"records", Wire::List(Records)},
            {"finished", Finished ? Value(*Finished) : Value()}};
}

QString QueryHubDataResponseBody::ToString() const {
    const ValueMap members = ToValue();
    ValueMap described;
    for (const char* name : {"syncType", "records", "timestamp", "statusUpdates", "finished"})
        described.Set(QString::fromLatin1(name), members[name]);
    return Wire::Describe(ModelName, described);
}

} // namespace Korvid
