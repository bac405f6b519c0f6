#pragma once

#include "foundation/values/Value.h"
#include "navigation/IEditService.h"

#include <optional>

namespace Korvid {

/// An edit's memory of its last validation.
struct ValidationResultStruct {
    /// Whether a validation stored the result since the last reset. A reset keeps a result that found fault on show.
    bool IsDefined = false;
    /// The value that was judged; null for an empty value.
    Korvid::Value Value;
    /// Nothing before the first reset or validation.
    std::optional<Korvid::ValidationResult> ValidationResult;
};

} // namespace Korvid
