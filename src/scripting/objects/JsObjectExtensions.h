#pragma once

#include "scripting/objects/FromScript.h"
#include "scripting/objects/Layout.h"

namespace Korvid {

/// Reads an element's `layout`: one to three positions, of which the last also serves the wider classes. Anything but
/// an array is column 1, position 1. Throws JsApiInvalidUsageException for another number of positions.
Layout GetLayoutDataFromCustomizing(const JsObjectPtr& layoutFromJs);

/// Reads `[column, position]`, or a position alone. What cannot be read gives LayoutPosition::Empty().
LayoutPosition GetLayoutPosition(const Value& layoutInfo);

} // namespace Korvid
