#pragma once

#include "scripting/objects/IJsObject.h"

namespace Korvid {

/// What a script registered for one page name: the generator that builds the page, and what it was registered with.
/// Immutable.
struct JsPageDescription {
    JsObjectPtr CustomPageGenerator;
    /// Null when none was given.
    JsObjectPtr Preprocessing;
    /// Null when none were given.
    JsObjectPtr Options;
};

} // namespace Korvid
