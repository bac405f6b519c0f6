#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/elements/item/BaseItemElementModel.h"

namespace Korvid {

/// The item of the keyword "itemElement": a record line whose right-hand side shows at most one of the quantity with
/// its unit, a round button for the script's `iconAction`, or a round "more" button that opens `menuItems`. Belongs to
/// the UI thread.
class ItemElementModel : public BaseItemElementModel {
    /// The round button at the right; null while there is neither `iconAction` nor `menuItems`. Each kind of button is
    /// kept across updates and runs what the latest update gave it.
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, IconAction)

public:
    static constexpr QLatin1StringView MoreIcon{"Korvid.svg.icons.More.svg"};

    /// Throws JsApiInvalidUsageException for props that ask for two right-hand sides at once, after applying the rest.
    void Update(const IJsObject& props, const IJsObject& children) override;

private:
    std::shared_ptr<ImageButtonExModel> ActionButtonFor(const IJsObject& iconAction);
    std::shared_ptr<ImageButtonExModel> MenuButtonFor(JsObjectPtr menuItems);

    std::shared_ptr<ImageButtonExModel> actionButton_;
    std::shared_ptr<JsObjectPtr> latestFunction_ = std::make_shared<JsObjectPtr>();
    std::shared_ptr<ImageButtonExModel> menuButton_;
    std::shared_ptr<JsObjectPtr> latestMenu_ = std::make_shared<JsObjectPtr>();
};

} // namespace Korvid
