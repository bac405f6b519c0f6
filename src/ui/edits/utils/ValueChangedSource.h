#pragma once

#include "framework/support/Prelude.h"

#include <QString>

namespace Korvid {

/// Who changed an edit's value.
enum class ValueChangedSource {
    /// The user typed, picked or cleared it; also every commit that is no push of the page script.
    User,
    /// The page script pushed it with `updateData`.
    UpdateData,
};

/// The name that scripts receive: "user" or "updateData".
QString ScriptNameOf(ValueChangedSource source);

} // namespace Korvid
