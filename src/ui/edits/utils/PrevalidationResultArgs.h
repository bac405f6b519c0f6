#pragma once

#include "navigation/IEditService.h"

namespace Korvid {

/// What a composite edit reports when one of its children took a validation result of its own.
struct PrevalidationResultArgs {
    Korvid::ValidationResult ValidationResult;
};

} // namespace Korvid
