#pragma once

#include "database/records/DatabaseRecord.h"

#include <span>

namespace Korvid {

/// The values of one record from its rows at several places, followed by "$uid" and "$type". Usable from any thread.
///
/// Each place stores only its own fields, so later rows fill what the first leaves empty. Where they contradict it, the
/// earlier value stays and a warning is logged. Throws when there are no rows or they are of different records.
ValueMap MergeDatabaseRecordsForOtherHashNumber(std::span<const DatabaseRecord> databaseRecords);

} // namespace Korvid
