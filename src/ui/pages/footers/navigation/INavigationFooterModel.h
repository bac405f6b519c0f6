#pragma once

#include "ui/pages/footers/primary/IPrimaryActionPageFooterModel.h"

namespace Korvid {

/// The footer that steps through the options that filter its page ("navigationFooter"): a menu of the script's on the
/// left, previous and next, a menu of every option, and the primary action. Each button is made by the first update
/// and kept. Belongs to the UI thread.
class INavigationFooterModel : public virtual IPrimaryActionPageFooterModel {
public:
    /// Opens the script's menu.
    virtual std::shared_ptr<ImageButtonExModel> LeftOuterButton() const = 0;
    /// The previous option.
    virtual std::shared_ptr<ImageButtonExModel> LeftInnerButton() const = 0;
    /// The next option.
    virtual std::shared_ptr<ImageButtonExModel> RightInnerButton() const = 0;
    /// Opens the menu of every option.
    virtual std::shared_ptr<ImageButtonExModel> RightOuterButton() const = 0;
};

} // namespace Korvid
