/*
 * Turns two script objects into a menu button and an action button. Read checks and collects
 * everything without touching a button; Apply then makes the buttons once and refreshes them. The
 * buttons' actions hold shared cells and not the FooterSideButtons itself, so a tap finds the
 * latest menu or action, and Apply must write those cells on every update.
 */
#include "ui/pages/footers/side_buttons/FooterSideButtons.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {
namespace {

Task<> ShowMenuAsync(JsObjectPtr items, QQuickItem* anchor) {
    return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(std::move(items), anchor, {});
}

// Gives the object under the key or throws. With Owner "footer" and key "menu" the message is:
// footer: 'menu' is missing.
std::shared_ptr<IJsObject> Required(const FooterSideButtons::Keys& keys, const IJsObject& footer, const char* key) {
    JsObjectPtr value = footer.GetOr(key, JsObjectPtr());
    if (!value)
        throw JsApiInvalidUsageException(keys.Owner + u": '"_s + QLatin1StringView(key) + u"' is missing."_s);
    return value;
}

FooterSideButtons::Action ReadAction(const FooterSideButtons::Keys& keys, const IJsObject& object) {
    FooterSideButtons::Action action;
    object.GetProperties("caption", action.Caption, "icon", action.Icon, "actionAsync", action.ActionAsync, "menuItems",
                         action.MenuItems);
    // Having both is refused here, before anything is applied. Having neither passes, and Apply
    // logs it.
    if (action.ActionAsync && action.MenuItems)
        throw JsApiInvalidUsageException(keys.Owner + u" ("_s + keys.ActionName +
                                         u"): Only 'actionAsync' or 'menuItems can be defined at once."_s);
    return action;
}

} // namespace

FooterSideButtons::FooterSideButtons(Keys keys) : keys_(std::move(keys)) {}

FooterSideButtons::Definition FooterSideButtons::Read(const Keys& keys, const IJsObject& footer) {
    // The menu is looked up before the action, so a footer that lacks both keys is reported for
    // its menu key.
    const JsObjectPtr menu = Required(keys, footer, keys.MenuKey);
    Definition definition{.Action = ReadAction(keys, *Required(keys, footer, keys.ActionKey))};
    menu->GetProperties("caption", definition.MenuCaption, "items", definition.MenuItems);
    return definition;
}

// Works on its own copy of the action: the moves below empty that copy and leave the shared one
// intact for the next tap. An action with neither menu nor function ends in an empty task.
Task<> FooterSideButtons::RunAsync(Action action, QString failureMessage, QQuickItem* anchor) {
    if (action.MenuItems)
        return ShowMenuAsync(std::move(action.MenuItems), anchor);
    // Input stays free; a failure goes to the error page, and the button can be tapped again.
    if (action.ActionAsync)
        return JsActionsUtil::CallActionAsync(std::move(action.ActionAsync), std::move(failureMessage));
    return {};
}

void FooterSideButtons::Apply(const Definition& definition) {
    thread_.Check();
    const Action& action = definition.Action;
    const ChangeBatch batch;
    *menuItems_ = definition.MenuItems;
    if (!menuButton_) {
        menuButton_ = Make<ImageButtonExModel>();
        // Captures the cell and not `this`, so the button may outlive the footer that made it.
        menuButton_->SetActionAsync([items = menuItems_](QQuickItem* anchor) { return ShowMenuAsync(*items, anchor); });
    }
    menuButton_->SetCaption(definition.MenuCaption);

    // The warning does not stop the update: the button still gets its caption and icon, and a tap
    // on it runs nothing.
    if (!action.MenuItems && !action.ActionAsync)
        Log::LogWarn(
            [owner = keys_.Owner] { return u"Nor actionAsync or menuItems are defined in "_s + owner + u'!'; });
    *action_ = action;
    if (!actionButton_) {
        actionButton_ = Make<ImageButtonExModel>();
        // The message is built once, from keys that never change, while the action is read from
        // the cell at each tap.
        actionButton_->SetActionAsync(
            [latest = action_, message = JsActionsUtil::ThrownMessage(keys_.Owner + u'.' + keys_.ActionName)](
                QQuickItem* anchor) { return RunAsync(*latest, message, anchor); });
    }
    actionButton_->SetCaption(action.Caption);
    // An empty icon name is set as it is, without a lookup.
    actionButton_->SetSource(action.Icon.isEmpty() ? action.Icon : IconUtils::GetIcon(action.Icon));
}

} // namespace Korvid
