#include "hub/models/QueryHubDataResponseBody.h"

namespace Korvid {

ValueMap QueryHubDataResponseBody::ToValue() const {
    return {{"syncType", SyncType ? Value(SyncTypeNames[int(*SyncType) - 1]) : Value()},
            {"timestamp", Wire::OmitNull(Timestamp)},
            {"statusUpdates", Wire::List(StatusUpdates)},
            {"records", Wire::List(Records)},
            {"finished", Finished ? Value(*Finished) : Value()}};
}

} // namespace Korvid
