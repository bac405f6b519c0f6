#pragma once

#include "foundation/values/Value.h"
#include "ui/edits/utils/ValueChangedSource.h"

namespace Korvid {

/// What an edit committed, and who changed it.
struct ValueChangedEventArgs {
    /// The edit's value as the page sees it; null for an empty value.
    Korvid::Value Value;
    Korvid::ValueChangedSource ValueChangedSource = ValueChangedSource::User;
};

} // namespace Korvid
