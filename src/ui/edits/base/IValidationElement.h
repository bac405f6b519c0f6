#pragma once

#include "ui/edits/base/IEditAsPageElement.h"

namespace Korvid {

/// An element of a page that takes part in the page's validation through its edit. Belongs to the UI thread.
class IValidationElement {
public:
    virtual ~IValidationElement() = default;

    virtual std::shared_ptr<IEditAsPageElement> GetEdit() = 0;
};

} // namespace Korvid
