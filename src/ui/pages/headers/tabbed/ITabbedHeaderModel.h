#pragma once

#include "ui/pages/headers/abstract/IPageHeaderModel.h"

namespace Korvid {

class IBasePageModel;

/// A header that also carries its page's tab strip. UI thread.
class ITabbedHeaderModel : public virtual IPageHeaderModel {
public:
    /// The page whose tabs the header shows; null once the page is gone, since the page owns its header.
    virtual std::shared_ptr<IBasePageModel> Page() const = 0;
};

} // namespace Korvid
