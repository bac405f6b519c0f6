#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

struct BaseObjectDefinition;

/// The sorts and the limit that follow a `RowSelection`. Stateless, so usable from any thread.
namespace Additions {

/// {"additionType": "sort", ...} for the sort of a view or relation, which is ascending unless it says otherwise.
Value MapToAdditionSort(const QString& sortBy, const QString& sort);

/// " ORDER BY ... LIMIT ..." in this order, whatever the order of the additions; empty for none. Each addition is
/// {"additionType": "sort", "field", "order"} or {"additionType": "limit", "limit", "offset"}.
QString ToSql(const BaseObjectDefinition& definition, const ValueList& additions);

} // namespace Additions
} // namespace Korvid
