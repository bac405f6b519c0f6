#pragma once

#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/footer/IFooterModel.h"

namespace Korvid {

/// An element whose card may end with a footer, given as the prop `footer`. Belongs to the UI thread.
class ElementWithFooterModelBase : public ElementModelBase {
    /// Null while the element has no footer.
    STORED_VALUE(std::shared_ptr<IFooterModel>, FooterModel)

public:
    /// What a derived model's Update calls. A `footer` of null removes the footer, one without `type` keeps it as it
    /// is, the same kind updates it in place and another kind replaces it.
    void UpdateFooter(const IJsObject& props);
};

} // namespace Korvid
