/*
 * Reads an item's props, applies the parts shared with the base model and then picks the
 * right-hand side: a quantity with its unit, or one of two buttons. The tap target is worked out
 * first, because a target from `actionUri` keeps `actionAsync` from being applied. Both buttons
 * are made on first need and then reused; their tap handlers read the latest function or menu from
 * a shared holder that the button builders refill.
 */
#include "ui/elements/item/ItemElementModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

void ItemElementModel::Update(const IJsObject& props, const IJsObject&) {
    Texts texts;
    QString icon, quantity, unit, actionUri;
    JsObjectPtr menuItems, iconAction;
    JsFunctionPtr actionAsync;
    props.GetProperties("title", texts.Title, "subTitle", texts.SubTitle, "heading", texts.Heading, "icon", icon,
                        "description", texts.Description, "quantity", quantity, "unit", unit, "actionAsync",
                        actionAsync, "actionUri", actionUri, "menuItems", menuItems, "iconAction", iconAction);
    const ChangeBatch batch;
    auto target = NavigationUri::WrapOption(actionUri, u"actionUri"_s);
    const bool leadsElsewhere = target.has_value();
    SetActionUri(std::move(target));
    InitBaseModelProperties(props, texts, icon, leadsElsewhere ? nullptr : std::move(actionAsync),
                            Service::DeviceConfiguration->Body1());

    // An empty quantity counts as given here: the script asked for the box.
    const bool hasQuantity = !quantity.isNull() || !unit.isNull();
    // Either text alone makes a quantity, so a unit of "pcs" beside `menuItems` throws too. The
    // base keys are applied by now, while the button, the quantity and the unit keep their earlier
    // values.
    if ((iconAction && (menuItems || hasQuantity)) || (menuItems && hasQuantity))
        throw JsApiInvalidUsageException(u"Should contain either 'Quantity and Unit' or MenuItems or Action"_s);
    if (iconAction || menuItems) {
        SetIconAction(iconAction ? ActionButtonFor(*iconAction) : MenuButtonFor(std::move(menuItems)));
        // Clears what an earlier update may have left, so the quantity box does not show beside a
        // button.
        SetQuantity({});
        SetUnit({});
        return;
    }
    SetIconAction(nullptr);
    SetQuantity(quantity);
    SetUnit(unit);
}

std::shared_ptr<ImageButtonExModel> ItemElementModel::ActionButtonFor(const IJsObject& iconAction) {
    QString source;
    JsFunctionPtr function;
    iconAction.GetProperties("icon", source, "actionAsync", function);
    // A colour style that names no style is the primary one.
    const ColorStyle style = ParseColorStyle(iconAction.GetOr("colorStyle", QString()), ColorStyle::Primary);
    if (!actionButton_) {
        actionButton_ = Make<ImageButtonExModel>();
        actionButton_->SetIsVisible(true);
    }
    // Taken before the next line moves the function out.
    const bool canRun = function != nullptr;
    *latestFunction_ = std::move(function);
    if (!canRun) {
        // Nothing to run: the button shows, but cannot be tapped.
        actionButton_->SetActionAsync({});
    } else if (!actionButton_->ActionAsync()) {
        // Captures the holder and not the function, so later updates change what a tap runs
        // without a new handler. It is set again only after an update without a function has
        // removed it.
        actionButton_->SetActionAsync([function = latestFunction_](QQuickItem*) {
            return JsActionsUtil::CallActionAndBlockInputAsync(*function, u"ItemElementModel.IconActionAction"_s);
        });
    }
    // An empty name goes through as it is, without an icon lookup.
    actionButton_->SetSource(source.isEmpty() ? source : IconUtils::GetIcon(source));
    actionButton_->SetApplicationStyle(
        Service::ApplicationStyleManager->GetApplicationStyle(style, ColorIntensity::Intensity600));
    return actionButton_;
}

std::shared_ptr<ImageButtonExModel> ItemElementModel::MenuButtonFor(JsObjectPtr menuItems) {
    *latestMenu_ = std::move(menuItems);
    if (!menuButton_) {
        menuButton_ = Make<ImageButtonExModel>();
        menuButton_->SetSource(MoreIcon);
        menuButton_->SetIsVisible(true);
        // The menu too is read from its holder at the time of the tap.
        menuButton_->SetActionAsync([menu = latestMenu_](QQuickItem* anchor) {
            return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(*menu, anchor, {});
        });
    }
    return menuButton_;
}

} // namespace Korvid
