#pragma once

#include "framework/observables/ObservableObject.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"

namespace Korvid {

/// The base of every footer model. Belongs to the UI thread.
class BaseFooterModel : public ObservableObject, public virtual IBaseFooterModel {
    STORED_VALUE(std::shared_ptr<IInfoBarModel>, InfoBarModel)
    STORED_VALUE(std::shared_ptr<IContextActionsModel>, ContextActionModel)

public:
    std::shared_ptr<ICustomPageOwner> CustomPageOwner() const override { return owner_.lock(); }
    void SetCustomPageOwner(std::weak_ptr<ICustomPageOwner> owner) override { owner_ = std::move(owner); }

private:
    std::weak_ptr<ICustomPageOwner> owner_;
};

} // namespace Korvid
