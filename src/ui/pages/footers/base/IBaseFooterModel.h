#pragma once

#include "ui/pages/footers/base/IPageFooterModel.h"

#include <memory>

namespace Korvid {

class ICustomPageOwner;
class IContextActionsModel;
class IInfoBarModel;

/// What the page, not the script, puts into its footer: itself, and the info bar and context actions of its selected
/// tab. The page sets all three each time it sets its footer model. Belongs to the UI thread.
class IBaseFooterModel : public virtual IPageFooterModel {
public:
    /// The page that owns the footer; null before the page has taken it, and once the page is gone. Not observable.
    virtual std::shared_ptr<ICustomPageOwner> CustomPageOwner() const = 0;
    /// Kept weakly: the page owns its footer, not the other way round.
    virtual void SetCustomPageOwner(std::weak_ptr<ICustomPageOwner> owner) = 0;

    virtual std::shared_ptr<IInfoBarModel> InfoBarModel() const = 0;
    virtual bool SetInfoBarModel(std::shared_ptr<IInfoBarModel> model) = 0;

    virtual std::shared_ptr<IContextActionsModel> ContextActionModel() const = 0;
    virtual bool SetContextActionModel(std::shared_ptr<IContextActionsModel> model) = 0;
};

} // namespace Korvid
