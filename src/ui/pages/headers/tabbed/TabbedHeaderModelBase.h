#pragma once

#include "ui/pages/headers/abstract/HeaderModelBase.h"
#include "ui/pages/headers/tabbed/ITabbedHeaderModel.h"

namespace Korvid {

/// A header model that knows the page whose tabs it shows. The page is fixed at construction. UI thread.
class TabbedHeaderModelBase : public HeaderModelBase, public virtual ITabbedHeaderModel {
public:
    std::shared_ptr<IBasePageModel> Page() const override { return page_.lock(); }

protected:
    explicit TabbedHeaderModelBase(const std::shared_ptr<IBasePageModel>& page) : page_(page) {}

private:
    // The page owns its header.
    std::weak_ptr<IBasePageModel> page_;
};

} // namespace Korvid
