#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// What `write` gives; its failure becomes a `DataManagerException` as scripts see it. A `PermissionException` is
/// reported as "`operation` denied", any other error between `failureText` and `ending`.
Task<Value> ExplainFailureAsync(Task<Value> write, QString operation, QString failureText,
                                QString ending = QStringLiteral("."));

} // namespace Korvid
