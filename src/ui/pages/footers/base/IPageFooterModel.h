#pragma once

#include "scripting/objects/FromScript.h"

namespace Korvid {

class IJsObject;

/// The model of a page's footer, as a page holds it. Belongs to the UI thread, and its getters are observable.
class IPageFooterModel {
public:
    virtual ~IPageFooterModel() = default;

    /// Applies a newer version of the script's footer object, a snapshot of the same kind as the one this was built
    /// from. Throws JsApiInvalidUsageException for a footer object that cannot be applied; what this changed before
    /// stays.
    virtual void Update(const IJsObject& footer) = 0;
};

} // namespace Korvid
